#include "Converter.h"

#include <QByteArray>


namespace {

int hexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads hexadecimal text into bytes, first byte first. Returns false (and an
// empty array) when the text breaks the reading rule of the class.
bool parseHex(const QString& text, QByteArray& bytes)
{
    bytes.clear();
    QString digits;
    digits.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (!c.isSpace())
            digits.append(c);
    }
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits.remove(0, 2);
    if (digits.isEmpty())
        return false;
    if (digits.size() % 2 != 0)
        digits.prepend(QLatin1Char('0'));

    bytes.resize(digits.size() / 2);
    for (int i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(digits.at(2 * i));
        const int low = hexDigitValue(digits.at(2 * i + 1));
        if (high < 0 || low < 0) {
            bytes.clear();
            return false;
        }
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    return true;
}

} // namespace

bool Converter::convertStringToByteArray(unsigned char*& data, const QString& text, unsigned int& length, bool reverse)
{
    QByteArray bytes;
    if (!parseHex(text, bytes))
        return false;

    const auto size = static_cast<unsigned int>(bytes.size());
    auto* out = new unsigned char[size];
    for (unsigned int i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(bytes.at(static_cast<int>(reverse ? size - 1 - i : i)));
    data = out;
    length = size;
    return true;
}

unsigned int Converter::convertStringToByteArray2(unsigned char*& data, const QString& text, unsigned int length,
                                                  bool reverse)
{
    QByteArray bytes;
    if (!parseHex(text, bytes))
        return 0;

    const auto size = static_cast<unsigned int>(bytes.size());
    if (data != nullptr) {
        const unsigned int count = size < length ? size : length;
        for (unsigned int i = 0; i < count; ++i)
            data[i] = static_cast<unsigned char>(bytes.at(static_cast<int>(reverse ? size - 1 - i : i)));
    }
    return size;
}

QString Converter::convertByteArrayToHexString(unsigned char* data, unsigned int length, bool withPrefix,
                                               bool lowerCase, bool littleEndian)
{
    QString result = withPrefix ? QStringLiteral("(h)") : QString();
    if (data == nullptr || length == 0)
        return result;

    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    result.reserve(result.size() + static_cast<int>(2 * length));
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char byte = data[littleEndian ? length - 1 - i : i];
        result.append(QLatin1Char(digits[byte >> 4]));
        result.append(QLatin1Char(digits[byte & 0x0f]));
    }
    return result;
}

unsigned int Converter::convertStringToUInt32(const QString& text, unsigned int base, bool* ok)
{
    QString number = text.trimmed();
    int numberBase = base == 0 ? 10 : static_cast<int>(base);
    bool decimal = false;
    if (number.startsWith(QLatin1String("(h)"))) {
        number.remove(0, 3);
        numberBase = 16;
    } else if (number.startsWith(QLatin1String("(d)"))) {
        number.remove(0, 3);
        numberBase = 10;
        decimal = true;
    }
    number = number.trimmed();
    if (!decimal && number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        number.remove(0, 2);
        numberBase = 16;
    }

    bool converted = false;
    unsigned int value = 0;
    if (numberBase >= 2 && numberBase <= 36 && !number.isEmpty() && !number.startsWith(QLatin1Char('-'))
        && !number.startsWith(QLatin1Char('+'))) {
        value = number.toUInt(&converted, numberBase);
    }
    if (!converted)
        value = 0;
    if (ok != nullptr)
        *ok = converted;
    return value;
}
