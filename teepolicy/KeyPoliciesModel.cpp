#include "KeyPoliciesModel.h"

#include "Converter.h"
#include "TokenValue.h"

#include <QRegExp>

namespace {

constexpr unsigned int AllColumns = 0xFFFFFFFFu;

QString displayText(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString();
}

} // namespace

KeyPoliciesModel::KeyPoliciesModel() = default;

KeyPoliciesModel::~KeyPoliciesModel() = default;

void KeyPoliciesModel::setSource(QAbstractItemModel* p_pkModel, const QModelIndex& p_kRoot)
{
    if (p_kRoot.model() != p_pkModel)
        return;

    beginResetModel();
    m_sourceRoot = p_kRoot;
    m_rows.clear();
    m_sourceModel = p_pkModel;
    if (p_kRoot.isValid() && p_pkModel != nullptr) {
        if (p_kRoot.data(Qt::DisplayRole) == QVariant(QStringLiteral("items"))) {
            m_rows.reserve(p_pkModel->rowCount(p_kRoot));
            for (QModelIndex item = p_pkModel->index(0, 0, p_kRoot); item.isValid();
                 item = item.sibling(item.row() + 1, 0))
                addPolicy(item);
        } else {
            addPolicy(p_kRoot);
        }
    }
    endResetModel();
}

void KeyPoliciesModel::setSource(QString p_sName, unsigned int p_nFlags, unsigned int p_nMask)
{
    beginResetModel();
    m_sourceRoot = QModelIndex();
    m_rows.clear();
    m_sourceModel = nullptr;
    m_rows.append(IndexItem{QVariant(p_sName), QModelIndex(), p_nFlags, p_nMask, true, p_nFlags});
    endResetModel();
}

void KeyPoliciesModel::addPolicy(const QModelIndex& p_kItem)
{
    const QAbstractItemModel* model = p_kItem.model();
    if (model == nullptr)
        return;

    QVariant name;
    QModelIndex value;
    for (QModelIndex field = model->index(0, 0, p_kItem); field.isValid() && !(name.isValid() && value.isValid());
         field = field.sibling(field.row() + 1, 0)) {
        const QString fieldName = displayText(field);
        if (fieldName == QLatin1String("name"))
            name = field.sibling(field.row(), 1).data(Qt::DisplayRole);
        else if (fieldName == QLatin1String("data_value"))
            value = field.sibling(field.row(), 1);
    }
    if (!name.isValid() || !value.isValid())
        return;

    // Components named with the word RESERVED standing on its own are
    // placeholders and get no row.
    static const QRegExp reserved(QStringLiteral("(?:^|\\W)RESERVED(?:\\W|$)"), Qt::CaseInsensitive, QRegExp::RegExp2);
    if (reserved.indexIn(name.toString()) >= 0)
        return;

    bool readable = false;
    const unsigned int flags = readFlags(displayText(value), &readable);
    m_rows.append(IndexItem{name, value, flags, AllColumns, readable, flags});
}

unsigned int KeyPoliciesModel::readFlags(const QString& p_sText, bool* p_pbReadable)
{
    unsigned int flags = 0;
    bool readable = false;
    const TokenValue value = TokenValue::parse(p_sText);
    if (value.is(TokenValue::Text)) {
        readable = false;
    } else if (value.is(TokenValue::Hexadecimal)) {
        // The digits spell the number most significant first; the converter
        // stores it least significant byte first into the word's bytes.
        unsigned char bytes[4] = {0, 0, 0, 0};
        unsigned char* buffer = bytes;
        const unsigned int size = Converter::convertStringToByteArray2(buffer, value.body(), 4, true);
        readable = size >= 1 && size <= 4;
        flags = static_cast<unsigned int>(bytes[0]) | (static_cast<unsigned int>(bytes[1]) << 8)
                | (static_cast<unsigned int>(bytes[2]) << 16) | (static_cast<unsigned int>(bytes[3]) << 24);
    } else {
        const QString& digits = value.body();
        bool ok = false;
        const unsigned long number = digits.toULong(&ok, 10);
        readable = ok && number <= 0xFFFFFFFFul;
        flags = readable ? static_cast<unsigned int>(number) : 0;
    }
    if (p_pbReadable != nullptr)
        *p_pbReadable = readable;
    return flags;
}

unsigned int KeyPoliciesModel::getFlags(unsigned int p_nRow) const
{
    if (p_nRow >= static_cast<unsigned int>(m_rows.size()))
        return 0;
    return m_rows.at(static_cast<int>(p_nRow)).flags;
}

void KeyPoliciesModel::saveToSource()
{
    if (m_sourceModel.isNull())
        return;
    for (const IndexItem& row : qAsConst(m_rows)) {
        if (!row.value.isValid())
            continue;
        // A stored text that could not be read stays as it is until the
        // user changes that row.
        if (!row.readable && row.flags == row.loadedFlags)
            continue;
        const QVariant word(row.flags);
        m_sourceModel->setData(row.value, word, Qt::DisplayRole);
        m_sourceModel->setData(row.value, word, Qt::EditRole);
    }
}

bool KeyPoliciesModel::isUsableCell(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0
           && !index.parent().isValid() && index.row() < m_rows.size() && index.column() < KeyCount;
}

QModelIndex KeyPoliciesModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= KeyCount)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex KeyPoliciesModel::parent(const QModelIndex& child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

int KeyPoliciesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int KeyPoliciesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : KeyCount;
}

bool KeyPoliciesModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_rows.isEmpty();
}

QVariant KeyPoliciesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::CheckStateRole || !isUsableCell(index))
        return QVariant();
    const bool set = (m_rows.at(index.row()).flags >> index.column()) & 1u;
    return QVariant(static_cast<int>(set ? Qt::Checked : Qt::Unchecked));
}

bool KeyPoliciesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !isUsableCell(index))
        return false;
    IndexItem& row = m_rows[index.row()];
    const unsigned int bit = 1u << index.column();
    if (value == QVariant(static_cast<int>(Qt::Checked)))
        row.flags |= bit;
    else
        row.flags &= ~bit;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), KeyCount - 1), QVector<int>());
    return true;
}

QVariant KeyPoliciesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section >= 0 && section < KeyCount)
            return tr("Key #%1").arg(section);
    } else if (section >= 0 && section < m_rows.size()) {
        return m_rows.at(section).name;
    }
    return QVariant();
}

Qt::ItemFlags KeyPoliciesModel::flags(const QModelIndex& index) const
{
    if (!isUsableCell(index))
        return Qt::NoItemFlags;
    if ((m_rows.at(index.row()).mask >> index.column()) & 1u)
        return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsUserCheckable;
}
