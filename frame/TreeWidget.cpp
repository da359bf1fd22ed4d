#include "TreeWidget.h"

#include "BitFlagsDialog.h"
#include "Converter.h"
#include "DatagroupFlagsEditor.h"
#include "DebugConfigurationFlagsEditor.h"
#include "FieldEditor.h"
#include "GenericConfigurationFlagsEditor.h"
#include "HexBytes.h"
#include "KeyHashHelper.h"
#include "PolicyFlagsDialog.h"
#include "TokenFlagsEditor.h"
#include "TokenModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <vector>

namespace {

// How a cell is edited, chosen by the edit mode text in its EditModeRole.
enum class EditKind {
    None,
    TokenFlags,
    DatagroupFlags,
    PackedField,
    FileOpen,
    KeyHashes,
    DebugConfigFlags,
    GenericConfigFlags,
    PolicyFlags,
    Field,
};

// Entry formats of the host's field editor.
enum EntryFormat : int { DecimalEntry = 0, HexadecimalEntry = 1, TextEntry = 2 };

const int kPolicyFlagsSize = PolicyFlagsDialog::kSize;
const int kKeyHashSize = 16;
// A public key file is a few hundred bytes; nothing beyond this is read.
const qint64 kMaxKeyFileSize = 64 * 1024;
// Packed values hold a few dozen bytes. A larger size in the roles is taken
// as broken rather than allocated.
const int kMaxPackedSize = 64 * 1024;
// Row of the packed value under the parent of a packed field's node.
const int kPackedValueRow = 7;

EditKind editKindOf(const QString& p_sMode)
{
    if (p_sMode.startsWith(QLatin1String("FLAGS_"))) {
        if (p_sMode == QLatin1String("FLAGS_TOKEN"))
            return EditKind::TokenFlags;
        if (p_sMode == QLatin1String("FLAGS_DATAGROUP"))
            return EditKind::DatagroupFlags;
        return EditKind::None;
    }
    if (p_sMode.startsWith(QLatin1String("DATA_VALUE"))) {
        if (p_sMode.startsWith(QLatin1String("DATA_VALUE_PACKED")))
            return EditKind::PackedField;
        if (p_sMode == QLatin1String("DATA_VALUE_FILE_OPEN"))
            return EditKind::FileOpen;
        if (p_sMode == QLatin1String("DATA_VALUE_KEY_HASHES"))
            return EditKind::KeyHashes;
        if (p_sMode == QLatin1String("DATA_VALUE_DEBUG_CONFIG_FLAGS"))
            return EditKind::DebugConfigFlags;
        if (p_sMode == QLatin1String("DATA_VALUE_GENERIC_CONFIG_FLAGS"))
            return EditKind::GenericConfigFlags;
        if (p_sMode == QLatin1String("DATA_VALUE_POLICY_FLAGS"))
            return EditKind::PolicyFlags;
        return EditKind::Field;
    }
    return EditKind::None;
}

// What the slot reads from the double-clicked cell.
struct CellValue {
    QString value;
    QString editMode;
    QString subgroupName;
    QString itemName;
    QString fieldName;
    int dataSize = 0;
    int fieldNumber = 0;
    int fieldSize = 0;

    explicit CellValue(const QStandardItem* p_pkCell)
        : value(p_pkCell->data(Qt::DisplayRole).toString())
        , editMode(p_pkCell->data(EditModeRole).toString())
        , subgroupName(p_pkCell->data(SubgroupNameRole).toString())
        , itemName(p_pkCell->data(ItemNameRole).toString())
        , fieldName(p_pkCell->data(PackedFieldNameRole).toString())
        , dataSize(p_pkCell->data(ItemDataSizeRole).toString().toInt())
        , fieldNumber(p_pkCell->data(PackedFieldIndexRole).toString().toInt())
        , fieldSize(p_pkCell->data(PackedFieldSizeRole).toString().toInt())
    {
    }

    QString dialogTitle() const { return subgroupName + QStringLiteral(" - ") + itemName; }
};

void trace(const QString& p_sLine)
{
    std::cout << p_sLine.toStdString() << std::endl;
}

// The item behind a source index, without creating one for an empty cell
// (QStandardItemModel::itemFromIndex would fill the gap with a new item).
QStandardItem* existingItem(const QStandardItemModel* p_pkModel, const QModelIndex& p_kIndex)
{
    if (!p_kIndex.isValid() || p_kIndex.model() != p_pkModel)
        return nullptr;
    const QModelIndex parent = p_kIndex.parent();
    const QStandardItem* parentItem =
        parent.isValid() ? p_pkModel->itemFromIndex(parent) : p_pkModel->invisibleRootItem();
    return parentItem != nullptr ? parentItem->child(p_kIndex.row(), p_kIndex.column()) : nullptr;
}

QString hexText(unsigned char* p_pkData, int p_nSize)
{
    return Converter::convertByteArrayToHexString(p_pkData, static_cast<unsigned int>(p_nSize), true, true, false);
}

// The field editor's entry format and shown text for a stored value.
struct EntryValue {
    int format;
    QString text;
};

EntryValue entryValueOf(const QString& p_sValue)
{
    const TokenValue value = TokenValue::parse(p_sValue);
    switch (value.form()) {
    case TokenValue::Hexadecimal: return {HexadecimalEntry, value.body()};
    case TokenValue::Text: return {TextEntry, value.body()};
    case TokenValue::Decimal:
    case TokenValue::Plain: break;
    }
    return {DecimalEntry, value.body()};
}

// The stored text of an entry: its format's prefix, then the entered text.
QString storedText(int p_nFormat, const QString& p_sEntered)
{
    if (p_sEntered.isEmpty())
        return QString();
    if (p_nFormat == HexadecimalEntry)
        return TokenValue::hexadecimal(p_sEntered);
    if (p_nFormat == TextEntry)
        return TokenValue::text(p_sEntered);
    return p_sEntered;
}

// Byte offset of a field inside the packed value of its subgroup.
int packedFieldOffset(const QString& p_sSubgroup, int p_nField)
{
    if (p_sSubgroup == QLatin1String("Token Profiles")) {
        switch (p_nField) {
        case 2: return 4;
        case 3: return 20;
        case 4: return 36;
        case 5: return 40;
        case 6: return 44;
        case 7: return 48;
        default: return 0;
        }
    }
    if (p_sSubgroup == QLatin1String("Boot Target Profiles")) {
        switch (p_nField) {
        case 2: return 4;
        case 3: return 8;
        case 4: return 24;
        default: return 0;
        }
    }
    return 0;
}

// The packed value of a field: row 7, column 1 under the parent of the
// field's node.
QStandardItem* packedValueCell(const QStandardItem* p_pkCell)
{
    const QStandardItem* node = p_pkCell->parent();
    const QStandardItem* holder = node != nullptr ? node->parent() : nullptr;
    return TokenModel::valueCell(holder, kPackedValueRow);
}

// Public keys carry no pass phrase; refusing one keeps OpenSSL from asking
// for it on the console when a file claims to be encrypted.
int refusePassphrase(char*, int, int, void*)
{
    return -1;
}

// Runs a flag dialog on the cell's number and writes an accepted value back.
template <typename Dialog>
void runFlagsDialog(TreeWidget* p_pkTree, QStandardItem* p_pkCell, const QString& p_sValue)
{
    if (const auto value = BitFlagsDialog::run<Dialog>(p_pkTree, p_sValue))
        TokenModel::setText(p_pkCell, QString::number(*value));
}

// Runs the policy-flag dialog on the 16 bytes of the cell's value; on
// acceptance fills @p p_kFlags and keeps the catalogue version in the tree editor.
bool runPolicyFlagsDialog(TreeWidget* p_pkTree, const CellValue& p_kCell,
                          unsigned char (&p_kFlags)[kPolicyFlagsSize])
{
    return PolicyFlagsDialog::run(p_pkTree, p_kCell.dialogTitle(), p_pkTree->platformName,
                                  p_pkTree->policyFlagsFileName, p_kCell.value, p_kFlags,
                                  p_pkTree->policyFlagsVersion);
}

// Runs the host's field editor on @p p_sValue; on acceptance fills the
// entry format and the entered text.
bool runFieldEditor(TreeWidget* p_pkTree, int p_nSize, const QString& p_sValue, int& p_nFormat,
                    QString& p_sEntered)
{
    const EntryValue current = entryValueOf(p_sValue);
    // A negative size from the roles would read as four thousand million bytes.
    const auto size = static_cast<unsigned int>(qMax(0, p_nSize));
    QPointer<FieldEditor> dialog = new FieldEditor(size, current.format, current.text, p_pkTree);
    const bool accepted = dialog->exec() != 0 && !dialog.isNull();
    if (accepted) {
        p_nFormat = dialog->getEntryFormat();
        p_sEntered = dialog->getEnteredText();
    }
    delete dialog;
    return accepted;
}

QString chooseFile(TreeWidget* p_pkTree, const QString& p_sCaption, const QString& p_sFolder,
                   const QString& p_sFilter)
{
    // Qt's own dialog, the same on every platform and answerable by tests.
    return QFileDialog::getOpenFileName(p_pkTree, p_sCaption, p_sFolder, p_sFilter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

void editFilePath(TreeWidget* p_pkTree, QStandardItem* p_pkCell, const CellValue& p_kCurrent)
{
    const QString path = chooseFile(p_pkTree, TreeWidget::tr("Open %1 File").arg(p_kCurrent.itemName),
                                    QFileInfo(p_kCurrent.value).path(),
                                    TreeWidget::tr("%1 files (*.bin);;All files (*.*)").arg(p_kCurrent.itemName));
    if (!path.isEmpty())
        TokenModel::setText(p_pkCell, path);
}

void editKeyHash(TreeWidget* p_pkTree, QStandardItem* p_pkCell)
{
    const QString path = chooseFile(p_pkTree, TreeWidget::tr("Open Public Key File"), QString(),
                                    TreeWidget::tr("Pulic Key files (*.pem);;All files (*.*)"));
    if (path.isEmpty())
        return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::critical(p_pkTree->parentWidget(), QStringLiteral("File open error"),
                              TreeWidget::tr("Unable to open file \"%1\"").arg(path));
        return;
    }
    const qint64 wanted = qMin(file.size(), kMaxKeyFileSize);
    const QByteArray bytes = file.read(wanted);
    // In text mode line ends shrink, so fewer bytes at the end are fine.
    if (file.error() != QFileDevice::NoError || (bytes.size() < wanted && !file.atEnd())) {
        QMessageBox::critical(p_pkTree->parentWidget(), QStringLiteral("File read error"),
                              TreeWidget::tr("Unable to read file \"%1\" until the end").arg(path));
        return;
    }
    file.close();

    RSA* key = nullptr;
    if (!bytes.isEmpty()) {
        if (BIO* bio = BIO_new_mem_buf(bytes.constData(), bytes.size())) {
            key = PEM_read_bio_RSA_PUBKEY(bio, nullptr, refusePassphrase, nullptr);
            BIO_free_all(bio);
        }
    }
    unsigned char hash[kKeyHashSize] = {};
    bool hashed = false;
    if (key != nullptr) {
        unsigned char* out = hash;
        hashed = KeyHashHelper::GeneratePublicKeyHashFromPublicKey(key, out);
        RSA_free(key);
    }
    if (!hashed) {
        // The reasons of the failed read stay out of later OpenSSL calls.
        ERR_clear_error();
        QMessageBox::critical(p_pkTree->parentWidget(), QStringLiteral("Public key error"),
                              TreeWidget::tr("Unable to read an RSA public key from file \"%1\"").arg(path));
        return;
    }
    TokenModel::setText(p_pkCell, hexText(hash, kKeyHashSize));
}

void editField(TreeWidget* p_pkTree, QStandardItem* p_pkCell, const CellValue& p_kCurrent)
{
    int format = DecimalEntry;
    QString entered;
    if (!runFieldEditor(p_pkTree, p_kCurrent.dataSize, p_kCurrent.value, format, entered))
        return;
    p_pkCell->setEditable(false);
    TokenModel::setText(p_pkCell, storedText(format, entered));
}

// The number of a decimal entry for a packed field of @p p_nSize bytes:
// unsigned up to the field's largest value, or negative down to its
// smallest in two's complement. Nothing for a number beyond those; a text
// that is no number at all counts as 0.
std::optional<qlonglong> decimalForField(const QString& p_sEntered, int p_nSize)
{
    bool ok = false;
    const qlonglong number = p_sEntered.toLongLong(&ok, 10);
    if (!ok) {
        static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
        if (digits.match(p_sEntered).hasMatch())
            return std::nullopt;
        return 0;
    }
    if (p_nSize >= 8)
        return number;
    const int bits = 8 * p_nSize;
    const qlonglong largest = (qlonglong(1) << bits) - 1;
    const qlonglong smallest = -(qlonglong(1) << (bits - 1));
    if (number > largest || number < smallest)
        return std::nullopt;
    return number;
}

void editPackedField(TreeWidget* p_pkTree, QStandardItem* p_pkCell, const CellValue& p_kCurrent)
{
    trace(QStringLiteral("Subgroup = ") + p_kCurrent.subgroupName + QStringLiteral(" ; Item = ") + p_kCurrent.itemName
          + QStringLiteral(" ; Packet size = ") + QString::number(p_kCurrent.dataSize));

    const int fieldSize = p_kCurrent.fieldSize;
    const int offset = packedFieldOffset(p_kCurrent.subgroupName, p_kCurrent.fieldNumber);
    QStandardItem* packedCell = packedValueCell(p_pkCell);

    // A field that does not lie inside its packed value is refused before
    // anything is edited, so that the field and the packed value still agree.
    if (fieldSize <= 0 || fieldSize > kMaxPackedSize) {
        QMessageBox::warning(p_pkTree->parentWidget(), QStringLiteral("Packed field error"),
                             TreeWidget::tr("The field \"%1\" has no valid size (%2 bytes); the value was not changed.")
                                 .arg(p_kCurrent.fieldName, QString::number(fieldSize)));
        return;
    }
    const int dataSize = p_kCurrent.dataSize;
    if (packedCell != nullptr && (dataSize <= 0 || dataSize > kMaxPackedSize || offset + fieldSize > dataSize)) {
        QMessageBox::warning(p_pkTree->parentWidget(), QStringLiteral("Packed field error"),
                             TreeWidget::tr("The field \"%1\" (%2 bytes at offset %3) does not lie inside its "
                                            "packed value of %4 bytes; the value was not changed.")
                                 .arg(p_kCurrent.fieldName, QString::number(fieldSize), QString::number(offset),
                                      QString::number(dataSize)));
        return;
    }

    // A value the field cannot hold whole is refused, never cut to its size.
    const auto refuseTooLarge = [&](const QString& p_sValue) {
        QMessageBox::warning(p_pkTree->parentWidget(), QStringLiteral("Packed field error"),
                             TreeWidget::tr("The value \"%1\" does not fit in the field \"%2\" of %3 bytes; the "
                                            "value was not changed.")
                                 .arg(p_sValue, p_kCurrent.fieldName, QString::number(fieldSize)));
    };

    std::vector<unsigned char> field(static_cast<size_t>(fieldSize), 0);
    if (p_kCurrent.editMode == QLatin1String("DATA_VALUE_PACKED_POLICY_FLAGS")) {
        unsigned char flags[kPolicyFlagsSize] = {};
        const QString formerVersion = p_pkTree->policyFlagsVersion;
        if (!runPolicyFlagsDialog(p_pkTree, p_kCurrent, flags))
            return;
        // Flags beyond a field smaller than the 16 bytes of the dialog
        // would be lost.
        for (int i = fieldSize; i < kPolicyFlagsSize; ++i) {
            if (flags[i] != 0) {
                p_pkTree->policyFlagsVersion = formerVersion;
                refuseTooLarge(hexText(flags, kPolicyFlagsSize));
                return;
            }
        }
        std::memcpy(field.data(), flags, static_cast<size_t>(qMin(fieldSize, kPolicyFlagsSize)));
        TokenModel::setText(p_pkCell, hexText(field.data(), fieldSize));
    } else {
        int format = DecimalEntry;
        QString entered;
        if (!runFieldEditor(p_pkTree, fieldSize, p_kCurrent.value, format, entered))
            return;
        // Numbers are stored least significant byte first; the magic is a
        // byte string and keeps its order.
        const bool reverse = p_kCurrent.fieldName != QLatin1String("Image VRL Magic");
        if (entered.isEmpty()) {
            p_pkCell->setEditable(false);
            TokenModel::setText(p_pkCell, QString());
        } else if (format == HexadecimalEntry) {
            if (HexBytes::neededSize(entered, reverse) > fieldSize) {
                refuseTooLarge(entered);
                return;
            }
            p_pkCell->setEditable(false);
            HexBytes::copyInto(entered, reverse, field.data(), fieldSize);
            TokenModel::setText(p_pkCell, TokenValue::hexadecimal(entered));
        } else if (format == TextEntry) {
            p_pkCell->setEditable(false);
            TokenModel::setText(p_pkCell, TokenValue::text(entered));
        } else {
            const std::optional<qlonglong> number = decimalForField(entered, fieldSize);
            if (!number) {
                refuseTooLarge(entered);
                return;
            }
            p_pkCell->setEditable(false);
            // A negative number goes in as its two's complement, so that the
            // packed bytes hold the number the cell shows.
            HexBytes::copyInto(QString::number(static_cast<qulonglong>(*number), 16), reverse, field.data(),
                               fieldSize);
            TokenModel::setText(p_pkCell, entered);
        }
    }

    if (packedCell == nullptr)
        return;
    std::vector<unsigned char> packed(static_cast<size_t>(dataSize), 0);
    const QString packedText = packedCell->data(Qt::DisplayRole).toString();
    if (!packedText.isEmpty()) {
        trace(QStringLiteral("sGlobalItemDataValue = ") + packedText);
        HexBytes::copyInto(TokenValue::parse(packedText).body(), false, packed.data(), dataSize);
    }
    trace(QStringLiteral("About to update global value at offset = %1, and with size = %2").arg(offset).arg(fieldSize));
    std::memcpy(packed.data() + offset, field.data(), field.size());
    TokenModel::setText(packedCell, hexText(packed.data(), dataSize));
}

// Keeps the view from opening an in-place editor on a cell whose value is
// edited through a dialog: after the double-click signal the view would open
// one over the value just written, or over the value that was kept.
class DialogCellGuard : public QObject
{
public:
    DialogCellGuard(QAbstractItemView* p_pkView, QObject* p_pkParent)
        : QObject(p_pkParent)
        , m_view(p_pkView)
    {
        p_pkView->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* p_pkWatched, QEvent* p_pkEvent) override
    {
        if (m_delivering || p_pkEvent->type() != QEvent::MouseButtonDblClick || m_view.isNull()
            || p_pkWatched != m_view->viewport())
            return QObject::eventFilter(p_pkWatched, p_pkEvent);
        const QModelIndex index = m_view->indexAt(static_cast<QMouseEvent*>(p_pkEvent)->pos());
        if (editKindOf(index.data(EditModeRole).toString()) == EditKind::None)
            return QObject::eventFilter(p_pkWatched, p_pkEvent);

        // Deliver the double-click now, without the double-click trigger,
        // and put the view's triggers back once it is handled.
        const QPointer<QAbstractItemView> view = m_view;
        const QPointer<DialogCellGuard> self = this;
        const QAbstractItemView::EditTriggers triggers = view->editTriggers();
        view->setEditTriggers(triggers & ~QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked));
        m_delivering = true;
        QCoreApplication::sendEvent(p_pkWatched, p_pkEvent);
        if (!self.isNull())
            m_delivering = false;
        if (!view.isNull())
            view->setEditTriggers(triggers);
        return true;
    }

private:
    QPointer<QAbstractItemView> m_view;
    bool m_delivering = false;
};

} // namespace

// The form is small enough to be built here rather than in a designer file.
class Ui_TreeWidget
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTreeView* treeView = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("TreeWidget"));
        form->resize(400, 300);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        treeView = new QTreeView(form);
        treeView->setObjectName(QStringLiteral("treeView"));
        treeView->setAlternatingRowColors(true);
        treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
        verticalLayout->addWidget(treeView);
        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form) { form->setWindowTitle(QCoreApplication::translate("TreeWidget", "Form")); }
};

TreeWidget::NoEditDelegate::NoEditDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* TreeWidget::NoEditDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}

TreeWidget::TreeWidget(QWidget* parent)
    : QWidget(parent)
    , antiCloning(false)
    , ui(new Ui_TreeWidget)
    , m_proxy(nullptr)
{
    ui->setupUi(this);

    m_proxy = new QSortFilterProxyModel;
    ui->treeView->setWindowTitle(QStringLiteral("Token"));
    ui->treeView->setItemDelegateForColumn(0, new NoEditDelegate(this));
    connect(ui->treeView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(doubleClicked(QModelIndex)));
    new DialogCellGuard(ui->treeView, this);
}

TreeWidget::~TreeWidget()
{
    // The view must not keep a pointer to the proxy while the widgets go.
    ui->treeView->setModel(nullptr);
    delete m_proxy;
    delete ui;
}

void TreeWidget::setModelToTreeView(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
    m_proxy->setFilterRole(VisibilityRole);
    m_proxy->setFilterRegExp(QStringLiteral("true"));
    m_proxy->setFilterKeyColumn(-1);
    ui->treeView->setModel(m_proxy);
}

void TreeWidget::setFilter(const QString& filter)
{
    if (m_proxy != nullptr)
        m_proxy->setFilterRegExp(filter);
}

void TreeWidget::expandAllTreeViewElements()
{
    ui->treeView->expandAll();
}

void TreeWidget::resizeColumnToContents(int column)
{
    ui->treeView->resizeColumnToContents(column);
}

void TreeWidget::resizeColumnToContents(QList<int> columns)
{
    for (const int column : qAsConst(columns))
        resizeColumnToContents(column);
}

QTreeView* TreeWidget::getTreeView()
{
    return ui->treeView;
}

void TreeWidget::doubleClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model());
    if (proxy == nullptr)
        return;
    const auto* source = qobject_cast<const QStandardItemModel*>(proxy->sourceModel());
    if (source == nullptr)
        return;
    QStandardItem* cell = existingItem(source, proxy->mapToSource(index));
    if (cell == nullptr)
        return;

    const CellValue current(cell);
    trace(QStringLiteral("Edition mode = ") + current.editMode + QStringLiteral(" ; Subgroup name = ")
          + current.subgroupName + QStringLiteral(" ; Item name = ") + current.itemName
          + QStringLiteral(" ; Item data size = ") + QString::number(current.dataSize));

    switch (editKindOf(current.editMode)) {
    case EditKind::None:
        break;
    case EditKind::TokenFlags:
        runFlagsDialog<TokenFlagsEditor>(this, cell, current.value);
        break;
    case EditKind::DatagroupFlags:
        runFlagsDialog<DatagroupFlagsEditor>(this, cell, current.value);
        break;
    case EditKind::DebugConfigFlags:
        runFlagsDialog<DebugConfigurationFlagsEditor>(this, cell, current.value);
        break;
    case EditKind::GenericConfigFlags:
        runFlagsDialog<GenericConfigurationFlagsEditor>(this, cell, current.value);
        break;
    case EditKind::PackedField:
        editPackedField(this, cell, current);
        break;
    case EditKind::FileOpen:
        editFilePath(this, cell, current);
        break;
    case EditKind::KeyHashes:
        editKeyHash(this, cell);
        break;
    case EditKind::PolicyFlags: {
        unsigned char flags[kPolicyFlagsSize] = {};
        if (runPolicyFlagsDialog(this, current, flags))
            TokenModel::setText(cell, hexText(flags, kPolicyFlagsSize));
        break;
    }
    case EditKind::Field:
        editField(this, cell, current);
        break;
    }
}
