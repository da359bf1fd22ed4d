#ifndef TOKENVALUE_H
#define TOKENVALUE_H

#include "tavrin_export.h"

#include <QString>

/**
 * A value text of a token model split into its form and its body.
 *
 * A stored value starts with the prefix of its form: "(h)" for hexadecimal
 * bytes, "(s)" for plain text, "(d)" for a decimal number. A text without
 * one of these prefixes is a plain value and is kept whole as the body.
 * The prefixes are part of the stored format and are never translated.
 */
class TAVRIN_EXPORT TokenValue
{
public:
    enum Form : int {
        Plain,       ///< no prefix: the whole text is the body
        Hexadecimal, ///< "(h)" and hexadecimal digits
        Text,        ///< "(s)" and characters
        Decimal,     ///< "(d)" and decimal digits
    };

    TokenValue() = default;
    TokenValue(Form p_eForm, const QString& p_sBody);

    /** Reads the form from the prefix of @p p_sStored; the rest is the body. */
    static TokenValue parse(const QString& p_sStored);

    /** The prefix of @p p_eForm; empty for a plain value. */
    static QString prefix(Form p_eForm);

    /** "(h)" and @p p_sDigits. */
    static QString hexadecimal(const QString& p_sDigits);
    /** "(s)" and @p p_sText. */
    static QString text(const QString& p_sText);
    /** "(d)" and @p p_sDigits. */
    static QString decimal(const QString& p_sDigits);

    /** The hexadecimal digits of @p p_sStored: the text after "(h)", or the whole text without that prefix. */
    static QString hexadecimalDigits(const QString& p_sStored);

    Form form() const;
    const QString& body() const;
    bool is(Form p_eForm) const;

    /** The stored text: the form's prefix and the body. */
    QString toString() const;

private:
    Form m_form = Plain;
    QString m_body;
};

#endif // TOKENVALUE_H
