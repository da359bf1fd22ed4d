#include "DebugFieldText.h"

#include "HexNumber.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>

#include <algorithm>

namespace {

constexpr quint64 kMaxUnsigned = 0xffffffffULL;

bool allDecimalDigits(const QString& p_sText)
{
    if (p_sText.isEmpty())
        return false;
    for (const QChar c : p_sText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Digits only, never above 4294967295; the empty text is allowed while typing.
class DecimalUInt32Validator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& p_sInput, int& /*p_nPos*/) const override
    {
        if (p_sInput.isEmpty())
            return Intermediate;
        return DebugFieldText::readDecimal(p_sInput).has_value() ? Acceptable : Invalid;
    }
};

void replaceValidator(QLineEdit* p_pkField, QValidator* p_pkValidator)
{
    const QValidator* previous = p_pkField->validator();
    p_pkField->setValidator(p_pkValidator);
    delete previous;
}

} // namespace

namespace DebugFieldText {

std::optional<quint32> readDecimal(const QString& p_sText)
{
    // At most ten digits, so the 64-bit reading below cannot overflow.
    if (!allDecimalDigits(p_sText) || p_sText.size() > 10)
        return std::nullopt;
    const quint64 value = p_sText.toULongLong();
    if (value > kMaxUnsigned)
        return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<quint32> readPattern(const QString& p_sText)
{
    if (p_sText.startsWith(QLatin1Char('-'))) {
        const std::optional<quint32> magnitude = readDecimal(p_sText.mid(1));
        if (!magnitude || *magnitude == 0 || *magnitude > 0x80000000U)
            return std::nullopt;
        return static_cast<quint32>(0x100000000ULL - *magnitude);
    }
    return readDecimal(p_sText);
}

std::optional<QString> paddedHexadecimal(const QString& p_sText, int p_nDigits)
{
    const std::optional<QString> digits = HexNumber::digits(p_sText);
    if (!digits || digits->size() > p_nDigits)
        return std::nullopt;
    return digits->rightJustified(p_nDigits, QLatin1Char('0'));
}

void restrictToHexadecimal(QLineEdit* p_pkField, int p_nDigits)
{
    const QRegularExpression pattern(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(p_nDigits));
    replaceValidator(p_pkField, new QRegularExpressionValidator(pattern, p_pkField));
}

void restrictToDecimal(QLineEdit* p_pkField)
{
    replaceValidator(p_pkField, new DecimalUInt32Validator(p_pkField));
}

} // namespace DebugFieldText
