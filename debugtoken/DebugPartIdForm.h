#ifndef DEBUGPARTIDFORM_H
#define DEBUGPARTIDFORM_H

#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

/**
 * The form of a part-ID page of either debug family: the part ID (12 bytes,
 * always hexadecimal), the nonce and the time base (4 bytes each, shown as
 * hexadecimal digits or as a decimal number as their combo says).
 *
 * Each field and its combo stay in agreement: loading shows hexadecimal
 * texts and puts every combo back to "Hexa" without converting, and a
 * switch that cannot convert the text puts the combo back as well. Each
 * field accepts only what its bytes can hold in the format shown.
 */
class DebugPartIdForm
{
public:
    enum Field { PartIdField = 0, NonceField = 1, TimeBaseField = 2 };
    enum Format { Hexadecimal = 0, Decimal = 1 };

    static constexpr int PartIdSize = 12;
    static constexpr int NumberSize = 4;

    /** The setter of one byte field of the part-ID object. */
    using Setter = std::function<void(unsigned char*, int)>;

    template <typename Ui>
    DebugPartIdForm(QWidget* p_pkPage, Ui* p_pkUi)
        : DebugPartIdForm(p_pkPage,
                          {p_pkUi->lineEdit_PartId, p_pkUi->lineEdit_Nonce, p_pkUi->lineEdit_TimeBase},
                          {p_pkUi->comboBox_PartIDFormat, p_pkUi->comboBox_NonceFormat,
                           p_pkUi->comboBox_TimeBaseFormat})
    {
    }

    /**
     * Hides the part-ID combo and ties each combo to its conversion slot on
     * the page (convertPartId, convertNonce, convertTimeBase), starting at "Hexa".
     */
    void setUp();

    /** Shows the three texts, with every combo at "Hexa". */
    void show(const QString& p_sPartId, const QString& p_sNonce, const QString& p_sTimeBase);

    /** Converts the text of @p p_eField to @p p_nFormat, the slot of its combo. */
    void convert(Field p_eField, int p_nFormat);

    /**
     * Hands the bytes of @p p_eField to @p p_kSetter, exactly the field's
     * size of them, so that no byte of the former value survives. A text
     * that cannot be stored whole is not handed over and the object keeps
     * its bytes; a decimal text of the nonce or time base that is no 32-bit
     * number says so in a warning first.
     */
    void save(Field p_eField, const Setter& p_kSetter);

    /**
     * Turns @p p_sText into @p p_nFormat in place: to hexadecimal, an
     * unsigned decimal 32-bit number becomes 2 x @p p_nSize lower-case
     * digits; to decimal, hexadecimal digits of at most 32 bits become their
     * number. Returns false, with the text unchanged, when there is nothing
     * to convert or the text is no number of the other format; for
     * hexadecimal digits that fail, the user may still choose to go on with 0.
     */
    static bool convertValue(int p_nFormat, int p_nSize, QString& p_sText);

private:
    DebugPartIdForm(QWidget* p_pkPage, const std::array<QLineEdit*, 3>& p_kFields,
                    const std::array<QComboBox*, 3>& p_kCombos);

    static int sizeOf(Field p_eField);
    void restrict(Field p_eField);
    void setFormat(Field p_eField, int p_nFormat);

    QWidget* m_page;
    std::array<QLineEdit*, 3> m_fields;
    std::array<QComboBox*, 3> m_combos;
    std::array<int, 3> m_formats = {{-1, -1, -1}};
};

#endif // DEBUGPARTIDFORM_H
