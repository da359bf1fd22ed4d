#include "VRLMagicValidator.h"

#include "HexBytes.h"
#include "HexNumber.h"

#include <QByteArray>
#include <QString>

namespace {

constexpr int kMagicSize = 4;

} // namespace

VRLMagicValidator::VRLMagicValidator(QObject* parent)
    : QValidator(parent)
    , m_hexa(false)
{
}

VRLMagicValidator::~VRLMagicValidator() = default;

void VRLMagicValidator::setModeHexa(bool p_bHexa)
{
    m_hexa = p_bHexa;
}

QString VRLMagicValidator::charactersOf(unsigned int p_nNumber)
{
    QString characters;
    for (; p_nNumber != 0; p_nNumber >>= 8)
        characters.prepend(QChar(static_cast<ushort>(p_nNumber & 0xFFu)));
    return characters;
}

QValidator::State VRLMagicValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty())
        return Intermediate;

    QByteArray bytes;
    if (!m_hexa) {
        // No character above 0x7E gives a printable byte, though the local
        // encoding may stand a '?' for it (one it cannot encode, or half of
        // a character outside the Basic Multilingual Plane).
        for (const QChar c : input) {
            if (c.unicode() > 0x7E)
                return Invalid;
        }
        bytes = input.toLocal8Bit();
        if (bytes.size() > kMagicSize)
            return Invalid;
    } else {
        // Digits only: HexNumber would also take a "0x" prefix or blanks,
        // neither of which the stored value can hold.
        if (!HexBytes::isHexDigits(input))
            return Invalid;
        const std::optional<quint32> number = HexNumber::read(input);
        if (!number)
            return Invalid;
        bytes = charactersOf(*number).toLocal8Bit();
    }

    if (bytes.isEmpty())
        return Intermediate;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x21 || code > 0x7E)
            return m_hexa ? Intermediate : Invalid;
    }
    return bytes.size() == kMagicSize ? Acceptable : Intermediate;
}

void VRLMagicValidator::fixup(QString& input) const
{
    Q_UNUSED(input)
}
