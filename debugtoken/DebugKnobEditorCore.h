#ifndef DEBUGKNOBEDITORCORE_H
#define DEBUGKNOBEDITORCORE_H

#include "DebugFieldText.h"
#include "DebugObjectHolder.h"
#include "KnobValuesCatalogue.h"
#include "NewQelKnobEditor.h"

#include "Converter.h"
#include "HexBytes.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QValidator>
#include <QWidget>

#include <optional>

/*
 * What the knob pages of both families do with their knob: the form shows
 * its activation, identifier and value; "Edit..." offers the values of the
 * family's knob values catalogue (or the bits, for the knob "QEL Elements");
 * only getKnob/saveToKnob write the knob. The knob stays the host's.
 *
 * The value field takes only what the knob's four bytes can hold: at most
 * eight hexadecimal digits. A picked value it cannot hold is refused with a
 * message and the field keeps its text.
 *
 * Form is the family's generated form class, ValuesPicker its value picker.
 */
namespace DebugKnob {

/** The knob whose value is picked bit by bit instead of from the catalogue. */
inline bool picksBits(const QString& p_sName)
{
    return p_sName.compare(QLatin1String("QEL Elements"), Qt::CaseInsensitive) == 0;
}

/**
 * Runs the dialog @p p_pkDialog (no parent) and deletes it; true when it
 * was accepted and @p p_pkPage is still there to take the result, which
 * @p take then reads off the dialog.
 */
template <typename Dialog, typename Take>
bool runPicker(QWidget* p_pkPage, Dialog* p_pkDialog, Take take)
{
    QPointer<QWidget> page(p_pkPage);
    QPointer<Dialog> dialog(p_pkDialog);
    const int result = dialog->exec();
    const bool accepted = result != 0 && !dialog.isNull() && !page.isNull();
    if (accepted)
        take(dialog.data());
    delete dialog.data();
    return accepted;
}

} // namespace DebugKnob

template <typename Knob, typename Form, typename ValuesPicker>
class DebugKnobEditorCore
{
public:
    DebugKnobEditorCore(QWidget* page, Form* form, const char* catalogFileName)
        : m_page(page)
        , m_form(form)
        , m_catalogFileName(QString::fromLatin1(catalogFileName))
    {
    }

    /** The parts of the form that its file does not set. */
    void setUpForm()
    {
        m_form->label_Name->hide();
        m_form->lineEdit_Name->hide();
        m_form->lineEdit_Id->setStyleSheet(m_form->lineEdit_Id->styleSheet()
                                           + QStringLiteral("QLineEdit { background: rgb(192, 192, 192) }"));
        m_form->groupBox_Activated->setStyleSheet(
            m_form->groupBox_Activated->styleSheet()
            + QStringLiteral("QGroupBox { border:0; font-weight:normal; text-decoration:none }"));
        DebugFieldText::restrictToHexadecimal(m_form->lineEdit_Value, kValueDigits);
    }

    void setKnob(Knob* knob)
    {
        m_knob.set(knob);
        load();
    }

    Knob* knob() const { return m_knob.get(); }

    void load()
    {
        Knob* knob = m_knob.get();
        if (knob == nullptr)
            return;
        m_form->groupBox_Activated->setChecked(knob->activated);
        m_form->lineEdit_Name->setText(knob->knobName);
        m_form->lineEdit_Id->setText(Converter::convertByteArrayToHexString(knob->knobId, 4, false, true, true));
        m_form->lineEdit_Value->setText(Converter::convertByteArrayToHexString(knob->knobData, 4, false, false, true));
    }

    void save()
    {
        Knob* knob = m_knob.get();
        if (knob == nullptr)
            return;
        knob->activated = m_form->groupBox_Activated->isChecked();
        // Digits the text does not supply are zeros: a short text replaces
        // the whole value, no byte of the former one survives. A text that
        // is empty or more than the four bytes can hold leaves the value as
        // it is; nothing of it is cut to fit.
        const std::optional<QString> digits
            = DebugFieldText::paddedHexadecimal(m_form->lineEdit_Value->text(), kValueDigits);
        if (!digits)
            return;
        unsigned char value[Knob::NumberSize] = {};
        if (HexBytes::copyInto(*digits, true, value, sizeof value))
            knob->setData(value, sizeof value);
    }

    void editValue()
    {
        QByteArray content;
        if (!KnobValuesCatalogue::read(m_page, m_catalogFileName, &content))
            return;
        const QString name = m_form->lineEdit_Name->text();
        QLineEdit* valueField = m_form->lineEdit_Value;

        // The catalogue must open for either picker; only the value picker
        // needs its choices.
        if (DebugKnob::picksBits(name)) {
            auto* picker = new NewQelKnobEditor;
            picker->currentValue = valueField->text();
            picker->setWindowTitle(QCoreApplication::translate(m_page->metaObject()->className(),
                                                               "Select the bits for QEL Element Token"));
            picker->setCheckBox();
            QString picked;
            if (DebugKnob::runPicker(m_page, picker,
                                     [&picked](NewQelKnobEditor* done) { picked = done->selectedValue; }))
                takePicked(picked);
            return;
        }
        const KnobValuesCatalogue::Choices choices
            = KnobValuesCatalogue::lookup(content, name, m_form->lineEdit_Id->text());
        auto* picker = new ValuesPicker;
        picker->Init(valueField->text(), choices.values, choices.names, choices.descriptions);
        QString picked;
        if (DebugKnob::runPicker(m_page, picker, [&picked](ValuesPicker* done) { picked = done->selectedValue; }))
            takePicked(picked);
    }

private:
    static constexpr int kValueDigits = 2 * Knob::NumberSize;

    /**
     * Puts a picked value into the value field. A text the field does not
     * take as it stands but that reads as at most eight digits (blanks or a
     * leading "0x" around them) goes in as those eight digits; anything else
     * is refused with a message, and the field keeps its text.
     */
    void takePicked(const QString& p_sPicked)
    {
        QLineEdit* valueField = m_form->lineEdit_Value;
        QString text = p_sPicked;
        int position = 0;
        const QValidator* validator = valueField->validator();
        if (validator == nullptr || validator->validate(text, position) == QValidator::Acceptable) {
            valueField->setText(p_sPicked);
            return;
        }
        if (const std::optional<QString> digits = DebugFieldText::paddedHexadecimal(p_sPicked, kValueDigits)) {
            valueField->setText(*digits);
            return;
        }
        const char* context = m_page->metaObject()->className();
        QMessageBox::warning(m_page, QCoreApplication::translate(context, "Knob value"),
                             QCoreApplication::translate(context,
                                                         "The value \"%1\" cannot be stored in the knob: its value "
                                                         "takes at most 8 hexadecimal digits.\n"
                                                         "The value field keeps \"%2\".")
                                 .arg(p_sPicked, valueField->text()),
                             QMessageBox::Ok);
    }

    QWidget* m_page;
    Form* m_form;
    QString m_catalogFileName;
    DebugObjectHolder<Knob> m_knob;
};

#endif // DEBUGKNOBEDITORCORE_H
