#include "DebugPartIdForm.h"

#include "DebugFieldText.h"
#include "HexBytes.h"
#include "HexNumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>

namespace {

const char* const kSlots[3] = {SLOT(convertPartId(int)), SLOT(convertNonce(int)), SLOT(convertTimeBase(int))};

} // namespace

DebugPartIdForm::DebugPartIdForm(QWidget* p_pkPage, const std::array<QLineEdit*, 3>& p_kFields,
                                 const std::array<QComboBox*, 3>& p_kCombos)
    : m_page(p_pkPage)
    , m_fields(p_kFields)
    , m_combos(p_kCombos)
{
}

void DebugPartIdForm::setUp()
{
    m_combos[PartIdField]->hide();
    for (int field = PartIdField; field <= TimeBaseField; ++field) {
        QComboBox* combo = m_combos[field];
        combo->setCurrentIndex(-1);
        QObject::connect(combo, SIGNAL(currentIndexChanged(int)), m_page, kSlots[field]);
        // Runs the slot on the still empty field: only the format is taken.
        combo->setCurrentIndex(Hexadecimal);
    }
}

void DebugPartIdForm::show(const QString& p_sPartId, const QString& p_sNonce, const QString& p_sTimeBase)
{
    const QString texts[3] = {p_sPartId, p_sNonce, p_sTimeBase};
    for (int field = PartIdField; field <= TimeBaseField; ++field) {
        setFormat(static_cast<Field>(field), Hexadecimal);
        m_fields[field]->setText(texts[field]);
    }
}

void DebugPartIdForm::convert(Field p_eField, int p_nFormat)
{
    const int previous = m_formats[p_eField];
    if (p_nFormat == previous || (p_nFormat != Hexadecimal && p_nFormat != Decimal))
        return;
    QString text = m_fields[p_eField]->text();
    // The question box runs its own event loop; the page may go meanwhile.
    const QPointer<QWidget> page(m_page);
    const bool converted = convertValue(p_nFormat, sizeOf(p_eField), text);
    if (page.isNull())
        return;
    if (!converted && !text.isEmpty() && previous >= 0) {
        // The text stays in its former format, and so does its combo.
        setFormat(p_eField, previous);
        return;
    }
    // Also when the host calls the slot itself: the combo follows the text.
    // The validator of the new format goes in before the converted text:
    // QLineEdit checks a key only when the text before it passed the
    // validator installed when it was set, so a text set under the former
    // validator would let the next key through unchecked.
    setFormat(p_eField, p_nFormat);
    if (converted)
        m_fields[p_eField]->setText(text);
}

void DebugPartIdForm::save(Field p_eField, const Setter& p_kSetter)
{
    QString text = m_fields[p_eField]->text();
    const int size = sizeOf(p_eField);
    if (p_eField != PartIdField && m_combos[p_eField]->currentIndex() == Decimal
        && !convertValue(Hexadecimal, size, text)) {
        const bool nonce = p_eField == NonceField;
        QMessageBox::warning(m_page, nonce ? QStringLiteral("Nonce conversion") : QStringLiteral("Time base conversion"),
                             nonce ? QStringLiteral("Problem converting nonce into hexadecimal value.\n"
                                                    "Saved value may be incorrect.")
                                   : QStringLiteral("Problem converting time base into hexadecimal value.\n"
                                                    "Saved value may be incorrect."),
                             QMessageBox::Ok);
        return;
    }
    const std::optional<QString> digits = DebugFieldText::paddedHexadecimal(text, 2 * size);
    if (!digits)
        return;
    unsigned char bytes[PartIdSize] = {};
    // The part ID is a byte string, first byte first; the numbers are stored
    // least significant byte first.
    if (HexBytes::copyInto(*digits, p_eField != PartIdField, bytes, size))
        p_kSetter(bytes, size);
}

bool DebugPartIdForm::convertValue(int p_nFormat, int p_nSize, QString& p_sText)
{
    if (p_sText.isEmpty())
        return false;
    if (p_nFormat == Hexadecimal) {
        const std::optional<quint32> number = DebugFieldText::readDecimal(p_sText);
        if (!number)
            return false;
        p_sText = QString::number(*number, 16).rightJustified(2 * p_nSize, QLatin1Char('0'));
        return true;
    }
    if (p_nFormat == Decimal) {
        if (const std::optional<quint32> number = HexNumber::read(p_sText)) {
            p_sText = QString::number(*number, 10);
            return true;
        }
        QMessageBox box(QMessageBox::Question, QStringLiteral("Field Edition"),
                        QStringLiteral("Conversion from hexadecimal to decimal failed!"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setInformativeText(QStringLiteral("Do you want to continue anyway?"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
        p_sText = QStringLiteral("0");
        return true;
    }
    return true;
}

int DebugPartIdForm::sizeOf(Field p_eField)
{
    return p_eField == PartIdField ? PartIdSize : NumberSize;
}

void DebugPartIdForm::restrict(Field p_eField)
{
    if (m_formats[p_eField] == Decimal)
        DebugFieldText::restrictToDecimal(m_fields[p_eField]);
    else
        DebugFieldText::restrictToHexadecimal(m_fields[p_eField], 2 * sizeOf(p_eField));
}

void DebugPartIdForm::setFormat(Field p_eField, int p_nFormat)
{
    {
        const QSignalBlocker blocker(m_combos[p_eField]);
        m_combos[p_eField]->setCurrentIndex(p_nFormat);
    }
    m_formats[p_eField] = p_nFormat;
    restrict(p_eField);
}
