#include "PolicyFlagsSelectionEditor.h"
#include "ui_PolicyFlagsSelectionEditor.h"

#include "ButtonStyle.h"
#include "CatalogFolder.h"
#include "Converter.h"
#include "HexBytes.h"
#include "HexNumber.h"
#include "PolicyFlag.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVariant>
#include <QtDebug>

#include <cstring>

namespace {

constexpr int kValueSize = 16;
constexpr int kFlagCount = kValueSize * 8;

constexpr int kNameColumn = 0;
constexpr int kBitColumn = 1;
constexpr int kDeleteColumn = 2;

constexpr int kMessageTypeRole = Qt::UserRole;
constexpr int kMessageTextRole = Qt::UserRole + 1;

QString catalogFileName(const QString& p_sPlatformName)
{
    QString name = p_sPlatformName.toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("policy_flags_") + name + QStringLiteral(".xml");
}

// Flag numbers are checked when the catalogue is read, so every record holds
// a number inside the 16 bytes.
bool isFlagSet(const unsigned char* p_pkValue, int p_nBit)
{
    return (p_pkValue[p_nBit / 8] & (1u << (p_nBit % 8))) != 0;
}

void setFlag(unsigned char* p_pkValue, int p_nBit)
{
    p_pkValue[p_nBit / 8] = static_cast<unsigned char>(p_pkValue[p_nBit / 8] | (1u << (p_nBit % 8)));
}

// Reads manual text into the first bytes of a 16-byte value, at most 16
// bytes; the rest stays as it is. Returns the converter's verdict.
bool readManualText(const QString& p_sText, unsigned char* p_pkValue)
{
    if (p_sText.isEmpty())
        return true;
    return HexBytes::copyInto(p_sText, false, p_pkValue, kValueSize);
}

// Manual text is hexadecimal digits, blanks allowed between them and a
// leading "0x" tolerated (the field's label already shows one).
bool isHexDigitText(const QString& p_sText)
{
    return HexNumber::digits(p_sText).has_value();
}

} // namespace

PolicyFlagsSelectionEditor::PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName,
                                                       const QString& p_sFileName, const char* p_pkPolicyFlags,
                                                       bool p_bAutomatic, QWidget* p_pkParent)
    : PolicyFlagsSelectionEditor(p_sTitle, p_sPlatformName, p_sFileName,
                                 reinterpret_cast<const unsigned char*>(p_pkPolicyFlags), p_bAutomatic, p_pkParent)
{
}

PolicyFlagsSelectionEditor::PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName,
                                                       const QString& p_sFileName,
                                                       const unsigned char* p_pkPolicyFlags, bool p_bAutomatic,
                                                       QWidget* p_pkParent)
    : QDialog(p_pkParent)
    , ui(new Ui_PolicyFlagsSelectionEditor)
    , m_automaticMode(p_bAutomatic)
    , policyFlags()
{
    Q_UNUSED(p_sPlatformName)
    init(p_sTitle, p_sFileName, p_pkPolicyFlags, p_bAutomatic);
}

PolicyFlagsSelectionEditor::PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName,
                                                       const char* p_pkPolicyFlags, bool p_bAutomatic,
                                                       QWidget* p_pkParent)
    : PolicyFlagsSelectionEditor(p_sTitle, p_sPlatformName, reinterpret_cast<const unsigned char*>(p_pkPolicyFlags),
                                 p_bAutomatic, p_pkParent)
{
}

PolicyFlagsSelectionEditor::PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName,
                                                       const unsigned char* p_pkPolicyFlags, bool p_bAutomatic,
                                                       QWidget* p_pkParent)
    : QDialog(p_pkParent)
    , ui(new Ui_PolicyFlagsSelectionEditor)
    , m_automaticMode(p_bAutomatic)
    , policyFlags()
{
    init(p_sTitle, catalogFileName(p_sPlatformName), p_pkPolicyFlags, p_bAutomatic);
}

PolicyFlagsSelectionEditor::~PolicyFlagsSelectionEditor()
{
    qDeleteAll(m_flags);
    delete ui;
}

bool PolicyFlagsSelectionEditor::getPolicyFlags(unsigned char* p_pkBuffer, int p_nSize) const
{
    if (p_nSize < kValueSize)
        return false;
    std::memcpy(p_pkBuffer, policyFlags, kValueSize);
    return true;
}

void PolicyFlagsSelectionEditor::setPolicyFlags(const char* p_pkPolicyFlags)
{
    setPolicyFlags(reinterpret_cast<const unsigned char*>(p_pkPolicyFlags));
}

void PolicyFlagsSelectionEditor::setPolicyFlags(const unsigned char* p_pkPolicyFlags)
{
    std::memcpy(policyFlags, p_pkPolicyFlags, kValueSize);
}

void PolicyFlagsSelectionEditor::init(const QString& p_sTitle, const QString& p_sFileName,
                                      const unsigned char* p_pkPolicyFlags, bool p_bAutomatic)
{
    ui->setupUi(this);
    // OK accepts only once the value has been read: manual text that is not
    // hexadecimal keeps the dialog open, so the OK slot accepts by itself.
    disconnect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    if (!p_sTitle.isEmpty())
        setWindowTitle(p_sTitle);

    initAppStyle();

    ui->radioButton_Automatic->setChecked(p_bAutomatic);
    AdjustDisplay();

    ui->label_Message->hide();
    ui->pushButton_AddAll->hide();
    ui->label_FlagValue->hide();
    ui->lineEdit_FlagValue->hide();

    QTreeWidget* tree = ui->treeWidget_ActivatedFlags;
    tree->setColumnCount(3);
    tree->setColumnWidth(kNameColumn, 450);
    tree->setColumnWidth(kBitColumn, 40);
    tree->setColumnWidth(kDeleteColumn, 30);
    tree->sortByColumn(kBitColumn, Qt::AscendingOrder);
    tree->setHeaderLabels(QStringList() << tr("Flag name") << tr("Bit ID") << tr("Delete Flags?"));

    m_catalogPath = CatalogFolder::filePath(p_sFileName);

    if (loadPolicyFlagsFile()) {
        QComboBox* choice = ui->comboBox_PolicyFlagsList;
        for (int i = 0; i < m_flagNames.size(); ++i) {
            const QString& name = m_flagNames.at(i);
            choice->addItem(name);
            const PolicyFlag* flag = m_flags.value(name, nullptr);
            if (flag == nullptr)
                continue;
            choice->setItemData(i, flag->description, Qt::ToolTipRole);
            choice->setItemData(i, QString::number(flag->bit), Qt::StatusTipRole);
            choice->setItemData(i, flag->messageType, kMessageTypeRole);
            choice->setItemData(i, flag->messageText, kMessageTextRole);
        }
    }

    std::memcpy(policyFlags, p_pkPolicyFlags, kValueSize);
    updateDisplay();
}

void PolicyFlagsSelectionEditor::initAppStyle()
{
    ButtonStyle::apply({ui->pushButton_Add, ui->pushButton_AddAll, ui->pushButton_DeleteFlags, ui->buttonBox}, 6, 2);
}

void PolicyFlagsSelectionEditor::AdjustDisplay()
{
    const bool automatic = m_automaticMode;
    ui->label_AutomaticSelectAddFlags->setVisible(automatic);
    ui->label_AutomaticSelectDeleteFlags->setVisible(automatic);
    ui->comboBox_PolicyFlagsList->setVisible(automatic);
    ui->pushButton_Add->setVisible(automatic);
    ui->treeWidget_ActivatedFlags->setVisible(automatic);
    ui->checkBox_SelectAllFlags->setVisible(automatic);
    ui->pushButton_DeleteFlags->setVisible(automatic);
    ui->label_Manual->setVisible(!automatic);
    ui->lineEdit_ManualFlagValue->setVisible(!automatic);
}

bool PolicyFlagsSelectionEditor::loadPolicyFlagsFile()
{
    // An empty path stands for a catalogue outside the host's folder.
    QFile file(m_catalogPath);
    if (m_catalogPath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Couldn't open Policy Flags XML file. Loading aborted.");
        return false;
    }

    QDomDocument document;
    QString error;
    const bool parsed = document.setContent(&file, &error);
    file.close();
    if (!parsed) {
        qWarning() << QStringLiteral("Couldn't load Policy Flags XML file content (%1). Loading aborted.").arg(error);
        return false;
    }

    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("policy_flags")) {
        qWarning("Policy Flags XML: root element is not correct. Loading aborted.");
        return false;
    }

    version = root.attribute(QStringLiteral("version"));

    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("flag"));
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        const QString name = element.attribute(QStringLiteral("name"));
        bool isNumber = false;
        int bit = element.attribute(QStringLiteral("bit")).toInt(&isNumber, 10);
        if (!isNumber)
            bit = 0;
        if (bit < 0 || bit >= kFlagCount) {
            qWarning("Policy Flags XML: flag \"%s\" has the number %d, outside 0 to 127. Flag skipped.",
                     qUtf8Printable(name), bit);
            continue;
        }

        auto* flag = new PolicyFlag;
        flag->name = name;
        flag->bit = bit;
        flag->description = element.firstChildElement(QStringLiteral("description")).text();

        const QDomElement message = element.firstChildElement(QStringLiteral("message"));
        const QString messageType = message.attribute(QStringLiteral("type"));
        if (!messageType.isEmpty())
            flag->messageType = messageType;
        const QString messageText = message.attribute(QStringLiteral("text"));
        if (!messageText.isEmpty())
            flag->messageText = messageText;

        // A repeated name keeps the definition read last.
        delete m_flags.value(name, nullptr);
        m_flags.insert(name, flag);
        m_flagNames.append(name);
    }
    return true;
}

void PolicyFlagsSelectionEditor::updateDisplay()
{
    ui->treeWidget_ActivatedFlags->clear();
    m_activatedRows.clear();

    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    for (int i = 0; i < choice->count(); ++i) {
        choice->setItemData(i, QColor(Qt::black), Qt::ForegroundRole);
        choice->setItemData(i, QColor(Qt::transparent), Qt::BackgroundRole);
    }

    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it) {
        const PolicyFlag* flag = it.value();
        if (isFlagSet(policyFlags, flag->bit))
            AddFlagToUi(it.key(), flag->bit, choice->findText(it.key(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void PolicyFlagsSelectionEditor::AddFlagToUi(QString p_sName, int p_nBit, int p_nIndex)
{
    auto* row = new QTreeWidgetItem;
    row->setText(kNameColumn, p_sName);
    // Three digits, so that the text column sorts in numeric order.
    row->setText(kBitColumn, QString::number(p_nBit).rightJustified(3, QLatin1Char('0')));
    row->setTextAlignment(kBitColumn, Qt::AlignCenter);
    row->setToolTip(kBitColumn, tr("Bit ID of the flag"));
    row->setCheckState(kDeleteColumn, Qt::Unchecked);
    row->setTextAlignment(kDeleteColumn, Qt::AlignCenter);
    row->setToolTip(kDeleteColumn, tr("Delete the current flag"));

    m_activatedRows.append(row);
    ui->treeWidget_ActivatedFlags->addTopLevelItem(row);

    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    choice->setItemData(p_nIndex, QColor(Qt::darkGreen), Qt::ForegroundRole);
    choice->setItemData(p_nIndex, QColor(Qt::yellow), Qt::BackgroundRole);
}

void PolicyFlagsSelectionEditor::on_pushButton_Add_clicked()
{
    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    const int index = choice->currentIndex();
    const QString name = choice->currentText();
    if (index < 0 || name.isEmpty())
        return;
    for (const QTreeWidgetItem* row : qAsConst(m_activatedRows)) {
        if (row->text(kNameColumn) == name)
            return;
    }
    const PolicyFlag* flag = m_flags.value(name, nullptr);
    if (flag != nullptr)
        AddFlagToUi(name, flag->bit, index);
}

void PolicyFlagsSelectionEditor::on_pushButton_AddAll_clicked()
{
    ui->treeWidget_ActivatedFlags->clear();
    m_activatedRows.clear();
    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it)
        AddFlagToUi(it.key(), it.value()->bit, choice->findText(it.key(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PolicyFlagsSelectionEditor::on_pushButton_DeleteFlags_clicked()
{
    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    QList<int> removed;
    for (int i = 0; i < m_activatedRows.size(); ++i) {
        QTreeWidgetItem* row = m_activatedRows.at(i);
        if (row->checkState(kDeleteColumn) != Qt::Checked)
            continue;
        const QString name = row->text(kNameColumn);
        delete row; // takes the row out of the list widget
        removed.append(i);
        const int index = choice->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            choice->setItemData(index, QColor(Qt::black), Qt::ForegroundRole);
            choice->setItemData(index, QColor(Qt::transparent), Qt::BackgroundRole);
        }
    }
    for (int i = removed.size() - 1; i >= 0; --i)
        m_activatedRows.removeAt(removed.at(i));

    ui->checkBox_SelectAllFlags->setChecked(false);
}

void PolicyFlagsSelectionEditor::on_checkBox_SelectAllFlags_toggled(bool checked)
{
    for (QTreeWidgetItem* row : qAsConst(m_activatedRows))
        row->setCheckState(kDeleteColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void PolicyFlagsSelectionEditor::on_radioButton_Manual_clicked()
{
    m_automaticMode = false;
    AdjustDisplay();

    unsigned char value[kValueSize] = {};
    for (const QTreeWidgetItem* row : qAsConst(m_activatedRows)) {
        const PolicyFlag* flag = m_flags.value(row->text(kNameColumn), nullptr);
        if (flag != nullptr)
            setFlag(value, flag->bit);
    }
    ui->lineEdit_ManualFlagValue->setText(
        Converter::convertByteArrayToHexString(value, kValueSize, false, true, false));
}

void PolicyFlagsSelectionEditor::on_radioButton_Automatic_clicked()
{
    m_automaticMode = true;
    AdjustDisplay();

    std::memset(policyFlags, 0, kValueSize);
    readManualText(ui->lineEdit_ManualFlagValue->text(), policyFlags);
    updateDisplay();
}

void PolicyFlagsSelectionEditor::on_buttonBox_accepted()
{
    unsigned char value[kValueSize] = {};
    if (m_automaticMode) {
        for (const QTreeWidgetItem* row : qAsConst(m_activatedRows)) {
            const PolicyFlag* flag = m_flags.value(row->text(kNameColumn), nullptr);
            if (flag != nullptr)
                setFlag(value, flag->bit);
        }
    } else {
        const QString text = ui->lineEdit_ManualFlagValue->text();
        if (!text.isEmpty() && (!isHexDigitText(text) || !readManualText(text, value))) {
            QMessageBox::warning(this, tr("Policy Flags Selection"),
                                 tr("The flag value must be written in hexadecimal digits (0 to 9, A to F). "
                                    "Correct the value, or press Cancel to keep the former one."));
            return;
        }
        // What goes beyond the 16 bytes is not cut off unseen.
        if (!text.isEmpty() && HexBytes::neededSize(text, false) > kValueSize) {
            QMessageBox::warning(this, tr("Policy Flags Selection"),
                                 tr("The flag value holds more than 16 bytes (32 hexadecimal digits). "
                                    "Correct the value, or press Cancel to keep the former one."));
            return;
        }
    }
    std::memcpy(policyFlags, value, kValueSize);
    accept();
}

void PolicyFlagsSelectionEditor::on_comboBox_PolicyFlagsList_currentIndexChanged(int index)
{
    QComboBox* choice = ui->comboBox_PolicyFlagsList;
    const QString text = choice->itemData(index, kMessageTextRole).toString();
    if (text.isEmpty()) {
        ui->label_Message->hide();
        return;
    }

    ui->label_Message->show();
    const QString type = choice->itemData(index, kMessageTypeRole).toString();
    // The label shows rich text: catalogue text must not bring markup of its own.
    const QString escaped = text.toHtmlEscaped();
    QPalette palette = ui->label_Message->palette();
    if (type == QLatin1String("warning")) {
        palette.setColor(ui->label_Message->foregroundRole(), Qt::red);
        ui->label_Message->setText(
            QStringLiteral("<img src=\":/images/images/warning-icon-hi-12.png\">   %1").arg(escaped));
    } else {
        palette.setColor(ui->label_Message->foregroundRole(), Qt::black);
        if (type == QLatin1String("info"))
            ui->label_Message->setText(QStringLiteral("<img src=\":/images/images/info-12.png\">   %1").arg(escaped));
        else
            ui->label_Message->setText(escaped);
    }
    ui->label_Message->setPalette(palette);
}
