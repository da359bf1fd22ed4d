#include "BootTargetProfileEditor.h"
#include "ui_BootTargetProfileEditor.h"

#include "Converter.h"
#include "FlagBoxes.h"
#include "HexNumber.h"
#include "KeptValues.h"
#include "PolicyFlagsField.h"
#include "ProfileNode.h"
#include "StoredText.h"
#include "TokenValue.h"
#include "VRLMagicValidator.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaType>
#include <QPoint>
#include <QSignalBlocker>
#include <QToolTip>

namespace {

constexpr int kHexaIndex = 0;
constexpr int kStringIndex = 1;
constexpr int kHexaLength = 8;
constexpr int kStringLength = 4;

// The boxes of boot-flag bits 0 to 5: bit 3 turns its option on, the
// others turn theirs off.
QVector<FlagBoxes::Box> bootFlagBoxes(const Ui_BootTargetProfileEditor* ui)
{
    return {{ui->checkBox_PolicyUpdate, 0x01u, false},
            {ui->checkBox_SCU, 0x02u, false},
            {ui->checkBox_ActiveBootTargetUpdate, 0x04u, false},
            {ui->checkBox_UnsignedBootup, 0x08u, true},
            {ui->checkBox_LockedDeviceStateBootup, 0x10u, false},
            {ui->checkBox_UnlockedDeviceStateBootup, 0x20u, false}};
}

} // namespace

BootTargetProfileEditor::BootTargetProfileEditor(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_BootTargetProfileEditor)
    , m_validator(new VRLMagicValidator(this))
    , m_keptValues(new KeptValues)
{
    qRegisterMetaType<BootTargetProfileEditor::VRLMagicState>("BootTargetProfileEditor::VRLMagicState");
    ui->setupUi(this);

    connect(ui->pushButton_ProfileSetMask, SIGNAL(clicked()), this, SLOT(onEditPolicySetFlags()));
    connect(ui->pushButton_ProfileClearMask, SIGNAL(clicked()), this, SLOT(onEditPolicyClearFlags()));

    QWidget* const policyWidgets[] = {ui->label_PolicySetMask,   ui->lineEdit_PolicySetMask,
                                      ui->pushButton_ProfileSetMask, ui->label_PolicyClearMask,
                                      ui->lineEdit_PolicyClearMask,  ui->pushButton_ProfileClearMask};
    for (QWidget* widget : policyWidgets) {
        connect(ui->checkBox_PolicyUpdate, SIGNAL(toggled(bool)), widget, SLOT(setEnabled(bool)));
        widget->setEnabled(false);
    }

    connect(ui->lineEdit_ImageVrlMagic, SIGNAL(textChanged(QString)), this, SLOT(onVrlImageMagicChanged(QString)));
    ui->lineEdit_ImageVrlMagic->setValidator(m_validator);

    ui->comboBox_ImageVrlMagic->setCurrentIndex(-1);
    connect(ui->comboBox_ImageVrlMagic, SIGNAL(currentIndexChanged(int)), this, SLOT(convertMagic(int)));
    ui->comboBox_ImageVrlMagic->setCurrentIndex(kStringIndex);
}

BootTargetProfileEditor::~BootTargetProfileEditor()
{
    delete ui;
}

BootTargetProfileEditor::VRLMagicState BootTargetProfileEditor::isVRLMagicValid() const
{
    QString text = ui->lineEdit_ImageVrlMagic->text();
    if (text.isEmpty())
        return VRLMagicEmpty;
    int position = -1;
    switch (m_validator->validate(text, position)) {
    case QValidator::Acceptable:
        return VRLMagicValid;
    case QValidator::Invalid:
        return VRLMagicInvalid;
    case QValidator::Intermediate:
        break;
    }
    return text.size() == ui->lineEdit_ImageVrlMagic->maxLength() ? VRLMagicInvalid : VRLMagicIncomplete;
}

QString BootTargetProfileEditor::setRootIndex(const QModelIndex& p_kIndex)
{
    m_title = ProfileNode::scan(p_kIndex, [this](unsigned int p_nNumber, const QModelIndex& p_kCell) {
        if (p_nNumber < 1 || p_nNumber > FieldCount)
            return false;
        m_fields[p_nNumber - 1] = p_kCell;
        return true;
    });
    loadUiFromModel();
    return m_title;
}

void BootTargetProfileEditor::saveToModel(QAbstractItemModel* p_pkModel)
{
    if (p_pkModel == nullptr)
        return;
    // A cell of another model would be written through the wrong model.
    const auto writable = [p_pkModel](const QPersistentModelIndex& cell) {
        return cell.isValid() && cell.model() == p_pkModel;
    };

    if (writable(m_fields[MagicField])) {
        const QString text = ui->lineEdit_ImageVrlMagic->text();
        QString value;
        if (!text.isEmpty()) {
            const bool hexa = ui->comboBox_ImageVrlMagic->currentIndex() == kHexaIndex;
            value = TokenValue(hexa ? TokenValue::Hexadecimal : TokenValue::Text, text).toString();
        }
        p_pkModel->setData(m_fields[MagicField],
                           m_keptValues->toSave(ui->lineEdit_ImageVrlMagic, shownMagic(), value), Qt::DisplayRole);
    }
    if (writable(m_fields[PolicySetField]))
        p_pkModel->setData(m_fields[PolicySetField], policyFlagsToSave(ui->lineEdit_PolicySetMask), Qt::DisplayRole);
    if (writable(m_fields[PolicyClearField]))
        p_pkModel->setData(m_fields[PolicyClearField], policyFlagsToSave(ui->lineEdit_PolicyClearMask),
                           Qt::DisplayRole);
    if (writable(m_fields[BootFlagsField])) {
        // The boxes cover bits 0 to 5; the others are kept as stored. A
        // text that does not read as a number stays until a box changes.
        const QVector<FlagBoxes::Box> boxes = bootFlagBoxes(ui);
        const QVariant merged = QVariant::fromValue(FlagBoxes::merged(boxes, m_storedBootFlags));
        p_pkModel->setData(m_fields[BootFlagsField],
                           m_keptValues->toSave(ui->label_Flags, FlagBoxes::value(boxes), merged), Qt::DisplayRole);
    }
}

void BootTargetProfileEditor::onEditPolicySetFlags()
{
    emit editFlags(tr("Policy Set Flags"), ui->lineEdit_PolicySetMask);
}

void BootTargetProfileEditor::onEditPolicyClearFlags()
{
    emit editFlags(tr("Policy Clear Flags"), ui->lineEdit_PolicyClearMask);
}

void BootTargetProfileEditor::loadUiFromModel()
{
    ui->lineEdit_ImageVrlMagic->clear();
    ui->lineEdit_PolicySetMask->clear();
    ui->lineEdit_PolicyClearMask->clear();
    const QVector<FlagBoxes::Box> boxes = bootFlagBoxes(ui);
    for (const FlagBoxes::Box& entry : boxes)
        entry.box->setChecked(false);
    m_keptValues->clear();
    m_storedBootFlags = 0;

    const QModelIndex magicCell = m_fields[MagicField];
    if (magicCell.isValid()) {
        const QString stored = magicCell.data(Qt::DisplayRole).toString();
        const TokenValue value = TokenValue::parse(stored);
        const bool hexa = value.is(TokenValue::Hexadecimal);
        {
            const QSignalBlocker blocker(ui->comboBox_ImageVrlMagic);
            setMagicMode(hexa);
            ui->comboBox_ImageVrlMagic->setCurrentIndex(hexa ? kHexaIndex : kStringIndex);
        }
        // A text without a form prefix loses its first three characters as
        // a prefixed one loses its prefix; left alone it goes back whole.
        const QString body = value.is(TokenValue::Plain) ? stored.mid(3) : value.body();
        QString shown = body.left(ui->lineEdit_ImageVrlMagic->maxLength());
        // Never half of a character outside the Basic Multilingual Plane.
        if (shown.size() < body.size() && !shown.isEmpty() && shown.at(shown.size() - 1).isHighSurrogate())
            shown.chop(1);
        StoredText::show(ui->lineEdit_ImageVrlMagic, shown);
        // Whatever it shows, the magic goes back as stored while the text
        // and its notation are left alone.
        m_keptValues->record(ui->lineEdit_ImageVrlMagic, magicCell.data(Qt::DisplayRole), shownMagic(), false);
    }

    loadPolicyFlags(m_fields[PolicySetField], ui->lineEdit_PolicySetMask);
    loadPolicyFlags(m_fields[PolicyClearField], ui->lineEdit_PolicyClearMask);

    const QModelIndex flagsCell = m_fields[BootFlagsField];
    if (flagsCell.isValid()) {
        const QVariant stored = flagsCell.data(Qt::DisplayRole);
        bool readable = false;
        const unsigned int flags = Converter::convertStringToUInt32(stored.toString(), 0, &readable);
        FlagBoxes::show(boxes, flags);
        // Readable: the whole word, for the bits no box covers; otherwise
        // the stored text, kept while the boxes show what they showed.
        m_storedBootFlags = readable ? flags : 0u;
        m_keptValues->record(ui->label_Flags, stored, FlagBoxes::value(boxes), readable);
    }

    const bool hasMagic = magicCell.isValid();
    ui->label_ImageVrlMagic->setEnabled(hasMagic);
    ui->lineEdit_ImageVrlMagic->setEnabled(hasMagic);
    ui->comboBox_ImageVrlMagic->setEnabled(hasMagic);
    const bool hasFlags = flagsCell.isValid();
    ui->label_Flags->setEnabled(hasFlags);
    for (const FlagBoxes::Box& entry : boxes)
        entry.box->setEnabled(hasFlags);
}

void BootTargetProfileEditor::onVrlImageMagicChanged(const QString& text)
{
    Q_UNUSED(text)
    emit vrlImageMagicStateChanged(isVRLMagicValid());
}

void BootTargetProfileEditor::convertMagic(int index)
{
    QLineEdit* const field = ui->lineEdit_ImageVrlMagic;
    const QString trimmed = field->text().trimmed();
    if (index == kStringIndex) {
        const std::optional<quint32> codes = HexNumber::read(trimmed);
        if (!codes && !trimmed.isEmpty()) {
            // Only a stored text can be no number; it would be lost.
            refuseMagicConversion(kHexaIndex, tr("This magic cannot be shown as a string: it is no hexadecimal "
                                                 "number."));
            return;
        }
        // Nor is a string shown that the field refuses: QLineEdit stops
        // checking the keys typed after such a text.
        const QString text = VRLMagicValidator::charactersOf(codes.value_or(0));
        QString checked = text;
        int position = 0;
        if (VRLMagicValidator(nullptr).validate(checked, position) == QValidator::Invalid) {
            refuseMagicConversion(kHexaIndex, tr("This magic cannot be shown as a string: only printable "
                                                 "characters (codes 21 to 7E) can be."));
            return;
        }
        field->clear();
        setMagicMode(false);
        field->setText(text);
    } else if (index == kHexaIndex) {
        const QByteArray bytes = trimmed.toLocal8Bit();
        if (bytes.size() > kStringLength) {
            // Only a stored text can be longer; its other bytes would be lost.
            refuseMagicConversion(kStringIndex, tr("This magic cannot be shown as hexadecimal digits: it has more "
                                                   "than %1 bytes.").arg(kStringLength));
            return;
        }
        unsigned int number = 0;
        for (const char c : bytes)
            number = (number << 8) | static_cast<unsigned char>(c);
        field->clear();
        setMagicMode(true);
        if (number != 0)
            field->setText(QString::number(number, 16).toUpper());
    }
}

void BootTargetProfileEditor::refuseMagicConversion(int p_nIndex, const QString& p_sReason)
{
    // The text stays, and the combo box goes back to the form it is in.
    QComboBox* const combo = ui->comboBox_ImageVrlMagic;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(p_nIndex);
    }
    QToolTip::showText(combo->mapToGlobal(QPoint(0, combo->height())), p_sReason, combo);
}

void BootTargetProfileEditor::setMagicMode(bool p_bHexa)
{
    m_validator->setModeHexa(p_bHexa);
    ui->lineEdit_ImageVrlMagic->setMaxLength(p_bHexa ? kHexaLength : kStringLength);
}

void BootTargetProfileEditor::loadPolicyFlags(const QModelIndex& p_kCell, QLineEdit* p_pkField)
{
    if (p_kCell.isValid())
        PolicyFlagsField::load(p_pkField, p_kCell.data(Qt::DisplayRole), *m_keptValues,
                               PolicyFlagsField::Reading::HexadecimalBody);
}

QVariant BootTargetProfileEditor::policyFlagsToSave(const QLineEdit* p_pkField) const
{
    return PolicyFlagsField::toSave(p_pkField, *m_keptValues);
}

QVariant BootTargetProfileEditor::shownMagic() const
{
    return QVariantList{ui->lineEdit_ImageVrlMagic->text(), ui->comboBox_ImageVrlMagic->currentIndex()};
}
