#include "TokenProfileEditor.h"
#include "ui_TokenProfileEditor.h"

#include "Converter.h"
#include "FlagBoxes.h"
#include "KeptValues.h"
#include "KeyPoliciesModel.h"
#include "KeyPoliciesView.h"
#include "PolicyFlagsField.h"
#include "ProfileNode.h"

#include <QDialog>
#include <QPointer>

#include <climits>

namespace {

// Token enabled configuration: a set bit turns its check off.
QVector<FlagBoxes::Box> configBoxes(const Ui_TokenProfileEditor* ui)
{
    return {{ui->checkBox_DeviceBinding, 0x1u, false},
            {ui->checkBox_TokenExpiryCheck, 0x2u, false},
            {ui->checkBox_TokenARBCheck, 0x4u, false}};
}

// DfX state bindings: a set bit checks its box.
QVector<FlagBoxes::Box> dfxBoxes(const Ui_TokenProfileEditor* ui)
{
    return {{ui->checkBox_DfxPermanentLock, 0x0001u, true}, {ui->checkBox_DfxRMA, 0x0008u, true},
            {ui->checkBox_DfxOrvexProd, 0x0010u, true},     {ui->checkBox_DfxOEMProd, 0x0020u, true},
            {ui->checkBox_DfxProd, 0x0080u, true},          {ui->checkBox_DfxOrvexEU, 0x0100u, true},
            {ui->checkBox_DfxEU, 0x0800u, true},            {ui->checkBox_DfxVendorRMA, 0x2000u, true},
            {ui->checkBox_DfxGraphics, 0x4000u, true},      {ui->checkBox_DfxMfg, 0x8000u, true}};
}

QString keyUsageHexText(unsigned int flags)
{
    unsigned char bytes[4] = {static_cast<unsigned char>(flags & 0xffu), static_cast<unsigned char>((flags >> 8) & 0xffu),
                              static_cast<unsigned char>((flags >> 16) & 0xffu),
                              static_cast<unsigned char>((flags >> 24) & 0xffu)};
    return Converter::convertByteArrayToHexString(bytes, 4, true, true, true);
}

} // namespace

TokenProfileEditor::TokenProfileEditor(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TokenProfileEditor)
    , m_keptValues(new KeptValues)
{
    ui->setupUi(this);
    connect(ui->pushButton_KeyUsagePolicy, SIGNAL(clicked()), this, SLOT(onConfigureKeyUsagePolicy()));
    connect(ui->pushButton_TokenProfileSetFlags, SIGNAL(clicked()), this, SLOT(onEditTokenProfileSetFlags()));
    connect(ui->pushButton_TokenProfileClearFlags, SIGNAL(clicked()), this, SLOT(onEditTokenProfileClearFlags()));
}

TokenProfileEditor::~TokenProfileEditor()
{
    delete ui;
}

QPersistentModelIndex& TokenProfileEditor::cell(int p_nField)
{
    return m_cells[p_nField - FirstField];
}

const QPersistentModelIndex& TokenProfileEditor::cell(int p_nField) const
{
    return m_cells[p_nField - FirstField];
}

TokenProfileEditor::Loaded& TokenProfileEditor::loaded(int p_nField)
{
    return m_loaded[p_nField - FirstField];
}

const TokenProfileEditor::Loaded& TokenProfileEditor::loaded(int p_nField) const
{
    return m_loaded[p_nField - FirstField];
}

const QObject* TokenProfileEditor::fieldWidget(int p_nField) const
{
    switch (p_nField) {
    case SetFlagsField: return ui->lineEdit_PolicySetFlags;
    case ClearFlagsField: return ui->lineEdit_PolicyClearFlags;
    case ResetTimeoutField: return ui->spinBox_EnforcedResetTimeout;
    case TokenConfigField: return ui->widget_2;
    case KeyUsageField: return ui->lineEdit_KeyUsagePolicy;
    case DfxBindingsField: return ui->widget_DfxStateBindings;
    default: return nullptr;
    }
}

QString TokenProfileEditor::setRootIndex(const QModelIndex& p_kIndex)
{
    m_title = ProfileNode::scan(p_kIndex, [this](unsigned int p_nNumber, const QModelIndex& p_kCell) {
        if (p_nNumber >= FirstField && p_nNumber <= LastField) {
            cell(static_cast<int>(p_nNumber)) = p_kCell;
            return true;
        }
        // Field 1 is not shown: its pack item holds nothing for the page.
        return p_nNumber == 1;
    });
    loadUiFromModel();
    return m_title;
}

void TokenProfileEditor::loadUiFromModel()
{
    const auto storedText = [this](int field) { return cell(field).data(Qt::DisplayRole).toString(); };
    // Whether the widget of each field holds its stored value whole.
    bool faithful[FieldCount] = {};
    m_keptValues->clear();

    const struct {
        int field;
        QLineEdit* edit;
    } flagFields[] = {{SetFlagsField, ui->lineEdit_PolicySetFlags}, {ClearFlagsField, ui->lineEdit_PolicyClearFlags}};
    for (const auto& flags : flagFields) {
        if (!cell(flags.field).isValid())
            continue;
        // Only a text in the page's own notation may be replaced by it: an
        // untouched upper-case or empty value goes back as stored.
        faithful[flags.field - FirstField] =
            PolicyFlagsField::show(flags.edit, storedText(flags.field), PolicyFlagsField::Reading::HexadecimalBody,
                                   PolicyFlagsField::Keep::NotOwnNotation);
    }

    for (const int field : {ResetTimeoutField, TokenConfigField, KeyUsageField, DfxBindingsField}) {
        if (!cell(field).isValid())
            continue;
        bool readable = false;
        const unsigned int number = Converter::convertStringToUInt32(storedText(field), 0, &readable);
        Loaded& state = loaded(field);
        state.stored = number;
        state.readable = readable;
        bool& shownWhole = faithful[field - FirstField];
        shownWhole = readable;
        switch (field) {
        case ResetTimeoutField:
            // A time-out the spin box cannot hold shows as disabled.
            if (number > static_cast<unsigned int>(INT_MAX)) {
                ui->spinBox_EnforcedResetTimeout->setValue(ui->spinBox_EnforcedResetTimeout->minimum());
                shownWhole = false;
            } else {
                ui->spinBox_EnforcedResetTimeout->setValue(static_cast<int>(number));
            }
            break;
        case TokenConfigField:
            FlagBoxes::show(configBoxes(ui), number);
            break;
        case KeyUsageField:
            ui->lineEdit_KeyUsagePolicy->setText(QString::number(number));
            // Shown in decimal whatever form it was stored in: left alone,
            // the stored text goes back.
            shownWhole = false;
            break;
        default:
            FlagBoxes::show(dfxBoxes(ui), number);
            break;
        }
    }

    for (int field = FirstField; field <= LastField; ++field) {
        if (cell(field).isValid())
            m_keptValues->record(fieldWidget(field), cell(field).data(Qt::DisplayRole), formValue(field),
                                 faithful[field - FirstField]);
    }
}

QVariant TokenProfileEditor::formValue(int p_nField) const
{
    switch (p_nField) {
    case SetFlagsField:
        return QVariant(PolicyFlagsField::written(ui->lineEdit_PolicySetFlags));
    case ClearFlagsField:
        return QVariant(PolicyFlagsField::written(ui->lineEdit_PolicyClearFlags));
    case ResetTimeoutField:
        return QVariant(ui->spinBox_EnforcedResetTimeout->value());
    case TokenConfigField:
        return QVariant(QString::number(FlagBoxes::merged(configBoxes(ui), loaded(p_nField).stored)));
    case KeyUsageField:
        return QVariant(ui->lineEdit_KeyUsagePolicy->text());
    case DfxBindingsField:
        return QVariant(QString::number(FlagBoxes::merged(dfxBoxes(ui), loaded(p_nField).stored)));
    default:
        return QVariant();
    }
}

void TokenProfileEditor::saveToModel(QAbstractItemModel* p_pkModel)
{
    if (p_pkModel == nullptr)
        return;
    for (int field = FirstField; field <= LastField; ++field) {
        const QPersistentModelIndex& target = cell(field);
        if (!target.isValid() || target.model() != p_pkModel)
            continue;
        const QVariant value = formValue(field);
        if (m_keptValues->untouched(fieldWidget(field), value))
            continue;
        p_pkModel->setData(target, value, Qt::DisplayRole);
    }
}

void TokenProfileEditor::onEditTokenProfileSetFlags()
{
    emit editFlags(tr("Token profile set flags"), ui->lineEdit_PolicySetFlags);
}

void TokenProfileEditor::onEditTokenProfileClearFlags()
{
    emit editFlags(tr("Token profile clear flags"), ui->lineEdit_PolicyClearFlags);
}

void TokenProfileEditor::onConfigureKeyUsagePolicy()
{
    if (!cell(KeyUsageField).isValid())
        return;
    const QString shownText = ui->lineEdit_KeyUsagePolicy->text();
    const unsigned int startFlags = Converter::convertStringToUInt32(shownText, 0, nullptr);

    auto* model = new KeyPoliciesModel;
    model->setSource(m_title, startFlags, 0xFFFFFFFFu);
    KeyPoliciesView::DialogOptions options;
    options.fixedHeight = true;
    // The page may go away with its owner while the dialog runs.
    const QPointer<TokenProfileEditor> self(this);
    QDialog dialog;
    const int result = KeyPoliciesView::runDialog(dialog, tr("Key Usage Policy"), model, options);
    if (result != QDialog::Accepted || self.isNull())
        return;

    const unsigned int flags = model->getFlags(0);
    // A stored text the page could not read stays, unless the user changed a key.
    if (flags == startFlags && !loaded(KeyUsageField).readable
        && m_keptValues->untouched(fieldWidget(KeyUsageField), QVariant(shownText)))
        return;
    ui->lineEdit_KeyUsagePolicy->setText(keyUsageHexText(flags));
}
