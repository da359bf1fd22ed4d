#include "HexNumber.h"

#include "HexBytes.h"

namespace {

// The value of one hexadecimal digit, already checked to be one.
quint32 nibble(QChar p_cDigit)
{
    const ushort u = p_cDigit.unicode();
    if (u <= '9')
        return u - '0';
    return (u | 0x20u) - 'a' + 10u;
}

} // namespace

namespace HexNumber {

std::optional<QString> digits(const QString& p_sText)
{
    QString digits;
    digits.reserve(p_sText.size());
    for (const QChar c : p_sText) {
        if (!c.isSpace())
            digits.append(c);
    }
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits.remove(0, 2);
    if (digits.isEmpty() || !HexBytes::isHexDigits(digits))
        return std::nullopt;
    return digits;
}

std::optional<quint32> read(const QString& p_sText)
{
    const std::optional<QString> found = digits(p_sText);
    if (!found)
        return std::nullopt;
    int first = 0;
    while (first < found->size() - 1 && found->at(first) == QLatin1Char('0'))
        ++first;
    const QString significant = found->mid(first);
    if (significant.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : significant)
        value = (value << 4) | nibble(c);
    return value;
}

} // namespace HexNumber
