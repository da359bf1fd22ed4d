#ifndef STOREDTEXT_H
#define STOREDTEXT_H

#include <QLineEdit>
#include <QString>
#include <QValidator>

/** Stored values shown in fields whose validators may refuse them. */
namespace StoredText {

/**
 * Shows @p p_sText in @p p_pkField as it is, also when the field's
 * validator refuses it. QLineEdit checks a key only when the text before it
 * passed the validator in place when that text was set; a text set under a
 * validator that refuses it would let every later key through unchecked.
 * Set without one, the text shows whole and the next key is checked again.
 */
inline void show(QLineEdit* p_pkField, const QString& p_sText)
{
    const QValidator* const validator = p_pkField->validator();
    p_pkField->setValidator(nullptr);
    p_pkField->setText(p_sText);
    p_pkField->setValidator(validator);
}

} // namespace StoredText

#endif // STOREDTEXT_H
