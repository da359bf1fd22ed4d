#ifndef VRLMAGICVALIDATOR_H
#define VRLMAGICVALIDATOR_H

#include "tavrin_export.h"

#include <QValidator>

/**
 * Guards the four-character identifier of a boot target, typed either as
 * text (string mode, the state after construction) or as the hexadecimal
 * digits of its character codes (hexadecimal mode).
 *
 * Acceptable means exactly four printable characters (0x21 to 0x7E).
 * Intermediate covers blanks alone, fewer than four characters and, in
 * hexadecimal mode, digits that spell a non-printable code. Invalid refuses
 * the edit: more than four characters or a non-printable one in string mode
 * (any character above 0x7E among them, whatever the local encoding makes
 * of it), anything but hexadecimal digits in hexadecimal mode.
 */
class TAVRIN_AUTOTEST_EXPORT VRLMagicValidator : public QValidator
{
public:
    explicit VRLMagicValidator(QObject* parent = nullptr);
    ~VRLMagicValidator() override;

    void setModeHexa(bool p_bHexa);

    /**
     * The characters whose codes are the bytes of @p p_nNumber, from its most
     * significant non-zero byte down (0 gives the empty text).
     */
    static QString charactersOf(unsigned int p_nNumber);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool m_hexa;
};

#endif // VRLMAGICVALIDATOR_H
