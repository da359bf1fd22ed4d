#include "TokenValue.h"

TokenValue::TokenValue(Form p_eForm, const QString& p_sBody)
    : m_form(p_eForm)
    , m_body(p_sBody)
{
}

TokenValue TokenValue::parse(const QString& p_sStored)
{
    for (const Form form : {Hexadecimal, Text, Decimal}) {
        const QString formPrefix = prefix(form);
        if (p_sStored.startsWith(formPrefix))
            return TokenValue(form, p_sStored.mid(formPrefix.size()));
    }
    return TokenValue(Plain, p_sStored);
}

QString TokenValue::prefix(Form p_eForm)
{
    switch (p_eForm) {
    case Hexadecimal: return QStringLiteral("(h)");
    case Text: return QStringLiteral("(s)");
    case Decimal: return QStringLiteral("(d)");
    case Plain: break;
    }
    return QString();
}

QString TokenValue::hexadecimal(const QString& p_sDigits)
{
    return TokenValue(Hexadecimal, p_sDigits).toString();
}

QString TokenValue::text(const QString& p_sText)
{
    return TokenValue(Text, p_sText).toString();
}

QString TokenValue::decimal(const QString& p_sDigits)
{
    return TokenValue(Decimal, p_sDigits).toString();
}

QString TokenValue::hexadecimalDigits(const QString& p_sStored)
{
    const TokenValue value = parse(p_sStored);
    return value.is(Hexadecimal) ? value.body() : p_sStored;
}

TokenValue::Form TokenValue::form() const
{
    return m_form;
}

const QString& TokenValue::body() const
{
    return m_body;
}

bool TokenValue::is(Form p_eForm) const
{
    return m_form == p_eForm;
}

QString TokenValue::toString() const
{
    return prefix(m_form) + m_body;
}
