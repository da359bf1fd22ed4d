#include "PolicyFlagsField.h"

#include "HexBytes.h"
#include "KeptValues.h"
#include "TokenValue.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace PolicyFlagsField {

namespace {

constexpr int kDigits = 32;

// Up to 32 digits of either case: the whole text, or all of it but a line
// end that closes it.
const QRegularExpression kDigitsText(QStringLiteral("^([0-9a-fA-F]{0,32})$"));

} // namespace

bool show(QLineEdit* p_pkField, const QString& p_sStored, Reading p_eReading, Keep p_eKeep)
{
    QString digits;
    bool whole = false;
    if (p_eReading == Reading::Digits) {
        const QRegularExpressionMatch match = kDigitsText.match(TokenValue::hexadecimalDigits(p_sStored));
        if (match.hasMatch()) {
            const QString read = match.captured(1);
            digits = read.toLower();
            whole = digits == read;
        }
    } else {
        const TokenValue value = TokenValue::parse(p_sStored);
        if (value.is(TokenValue::Hexadecimal)) {
            digits = value.body();
            whole = HexBytes::isHexDigits(digits);
        }
    }
    if (whole && p_eKeep == Keep::NotOwnNotation)
        whole = !digits.isEmpty() && digits.size() <= kDigits && digits == digits.toLower();
    p_pkField->setText(QStringLiteral("%1").arg(digits, kDigits, QLatin1Char('0')));
    return whole;
}

void load(QLineEdit* p_pkField, const QVariant& p_kStored, KeptValues& p_kKept, Reading p_eReading, Keep p_eKeep)
{
    const bool whole = show(p_pkField, p_kStored.toString(), p_eReading, p_eKeep);
    p_kKept.record(p_pkField, p_kStored, p_pkField->text(), whole);
}

QString written(const QLineEdit* p_pkField)
{
    return TokenValue::hexadecimal(p_pkField->text());
}

QVariant toSave(const QLineEdit* p_pkField, const KeptValues& p_kKept)
{
    return p_kKept.toSave(p_pkField, p_pkField->text(), written(p_pkField));
}

} // namespace PolicyFlagsField
