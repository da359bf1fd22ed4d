#include "KeyPoliciesModel.h"
#include "NodeRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

struct Component {
    QVariant name; ///< invalid: no "name" row
    QVariant value; ///< invalid: no "data_value" row
};

// A token-like model whose "items" node holds one item node per component.
std::unique_ptr<QStandardItemModel> policyModel(const QList<Component>& components, QStandardItem** items)
{
    auto model = std::make_unique<QStandardItemModel>();
    auto* subgroup = new QStandardItem(QStringLiteral("key usage policies"));
    model->appendRow(subgroup);
    NodeRows::field(subgroup, QStringLiteral("id"), QStringLiteral("12"));
    *items = NodeRows::node(subgroup, QStringLiteral("items"));
    for (const Component& component : components) {
        QStandardItem* item = NodeRows::node(*items, QStringLiteral("item"));
        NodeRows::field(item, QStringLiteral("id"), QStringLiteral("1"));
        if (component.name.isValid())
            NodeRows::field(item, QStringLiteral("name"), component.name);
        NodeRows::field(item, QStringLiteral("size"), QStringLiteral("4"));
        if (component.value.isValid())
            NodeRows::field(item, QStringLiteral("data_value"), component.value);
    }
    return model;
}

QVariant checked(bool on)
{
    return QVariant(static_cast<int>(on ? Qt::Checked : Qt::Unchecked));
}

} // namespace

class TestKeyPoliciesModel : public QObject
{
    Q_OBJECT

private slots:
    void modelTester();
    void rows_data();
    void rows();
    void headers();
    void save_data();
    void save();
    void oneValueForm();
    void foreignIndexKeepsRows();
    void singleComponentRoot();
};

void TestKeyPoliciesModel::modelTester()
{
    QStandardItem* items = nullptr;
    auto source = policyModel({{QStringLiteral("TA"), QStringLiteral("(d)123")},
                               {QStringLiteral("BL"), QStringLiteral("(h)0000ffff")}},
                              &items);
    KeyPoliciesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSource(source.get(), items->index());
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.setData(model.index(1, 18), checked(true), Qt::CheckStateRole));
    model.setSource(QStringLiteral("profile"), 5u, 0xFFFFFFFFu);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.setData(model.index(0, 1), checked(true), Qt::CheckStateRole));
    model.setSource(nullptr, QModelIndex());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasChildren());
}

void TestKeyPoliciesModel::rows_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<uint>("flags");

    const QVariant none;
    QTest::newRow("decimal with prefix") << QVariant("TA") << QVariant("(d)123") << true << 123u;
    QTest::newRow("decimal") << QVariant("TA") << QVariant("123") << true << 123u;
    QTest::newRow("hexadecimal") << QVariant("TA") << QVariant("(h)0000007b") << true << 123u;
    QTest::newRow("short hexadecimal") << QVariant("TA") << QVariant("(h)7b") << true << 123u;
    QTest::newRow("text") << QVariant("TA") << QVariant("(s)123") << true << 0u;
    QTest::newRow("no number") << QVariant("TA") << QVariant("twelve") << true << 0u;
    QTest::newRow("beyond 32 bits") << QVariant("TA") << QVariant("4294967296") << true << 0u;
    QTest::newRow("all 32 bits") << QVariant("TA") << QVariant("(d)4294967295") << true << 4294967295u;
    QTest::newRow("Reserved") << QVariant("Reserved") << QVariant("1") << false << 0u;
    QTest::newRow("KEY (reserved)") << QVariant("KEY (reserved)") << QVariant("1") << false << 0u;
    QTest::newRow("reserved-2") << QVariant("reserved-2") << QVariant("1") << false << 0u;
    QTest::newRow("UNRESERVED") << QVariant("UNRESERVED") << QVariant("1") << true << 1u;
    QTest::newRow("RESERVED_3") << QVariant("RESERVED_3") << QVariant("1") << true << 1u;
    QTest::newRow("Reserved2") << QVariant("Reserved2") << QVariant("1") << true << 1u;
    QTest::newRow("no name row") << none << QVariant("1") << false << 0u;
    // A null text stands for a name cell with nothing in its display role.
    QTest::newRow("name without display data") << QVariant(QVariant::String) << QVariant("1") << false << 0u;
    QTest::newRow("no data_value row") << QVariant("TA") << none << false << 0u;
}

void TestKeyPoliciesModel::rows()
{
    QFETCH(QVariant, name);
    QFETCH(QVariant, value);
    QFETCH(bool, shown);
    QFETCH(uint, flags);

    QStandardItem* items = nullptr;
    auto source = policyModel({{QStringLiteral("first"), QStringLiteral("0")}, {name, value}}, &items);
    if (name.isValid() && name.toString().isNull())
        items->child(1)->child(1, 1)->setData(QVariant(), Qt::DisplayRole);
    KeyPoliciesModel model;
    model.setSource(source.get(), items->index());
    QCOMPARE(model.rowCount(), shown ? 2 : 1);
    if (!shown)
        return;
    QCOMPARE(model.headerData(1, Qt::Vertical).toString(), name.toString());
    QCOMPARE(model.getFlags(1), flags);
    for (int key = 0; key < KeyPoliciesModel::KeyCount; ++key) {
        QCOMPARE(model.data(model.index(1, key), Qt::CheckStateRole), checked((flags >> key) & 1u));
        QCOMPARE(model.flags(model.index(1, key)), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QVERIFY(!model.data(model.index(1, key), Qt::DisplayRole).isValid());
    }
}

void TestKeyPoliciesModel::headers()
{
    KeyPoliciesModel model;
    model.setSource(QStringLiteral("profile"), 0u, 0u);
    QCOMPARE(model.columnCount(), 19);
    for (int key = 0; key < 19; ++key)
        QCOMPARE(model.headerData(key, Qt::Horizontal).toString(), QStringLiteral("Key #%1").arg(key));
    QVERIFY(!model.headerData(19, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("profile"));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
}

void TestKeyPoliciesModel::save_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("toggle"); // column to flip before the save, -1 for none
    QTest::addColumn<QVariant>("written");

    QTest::newRow("(d)123 untouched") << "(d)123" << -1 << QVariant(123u);
    QTest::newRow("hexadecimal untouched") << "(h)7b" << -1 << QVariant(123u);
    QTest::newRow("bits 19 to 31 kept") << "(d)4294967295" << 0 << QVariant(4294967294u);
    QTest::newRow("bit set") << "0" << 18 << QVariant(262144u);
    QTest::newRow("text untouched") << "(s)keys" << -1 << QVariant("(s)keys");
    QTest::newRow("text changed") << "(s)keys" << 2 << QVariant(4u);
    QTest::newRow("no number untouched") << "twelve" << -1 << QVariant("twelve");
    QTest::newRow("beyond 32 bits untouched") << "4294967296" << -1 << QVariant("4294967296");
    QTest::newRow("hexadecimal beyond 32 bits untouched") << "(h)1122334455" << -1 << QVariant("(h)1122334455");
    QTest::newRow("bad hexadecimal untouched") << "(h)zz" << -1 << QVariant("(h)zz");
}

void TestKeyPoliciesModel::save()
{
    QFETCH(QString, stored);
    QFETCH(int, toggle);
    QFETCH(QVariant, written);

    QStandardItem* items = nullptr;
    auto source = policyModel({{QStringLiteral("TA"), stored}, {QStringLiteral("BL"), QStringLiteral("(s)x")}}, &items);
    QStandardItem* cell = items->child(0)->child(3, 1);
    KeyPoliciesModel model;
    model.setSource(source.get(), items->index());
    if (toggle >= 0) {
        const QModelIndex key = model.index(0, toggle);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const bool on = model.data(key, Qt::CheckStateRole) == checked(true);
        QVERIFY(model.setData(key, checked(!on), Qt::CheckStateRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 18));
    }
    model.saveToSource();
    QCOMPARE(cell->data(Qt::DisplayRole), written);
    // The untouched second row is left alone.
    QCOMPARE(items->child(1)->child(3, 1)->text(), QStringLiteral("(s)x"));
}

void TestKeyPoliciesModel::oneValueForm()
{
    KeyPoliciesModel model;
    model.setSource(QStringLiteral("profile"), 0x80000009u, ~(1u << 2));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemFlags(Qt::ItemIsUserCheckable));
    QCOMPARE(model.flags(model.index(0, 3)), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 19)), Qt::ItemFlags(Qt::NoItemFlags));
    QVERIFY(!model.setData(model.index(0, 1), checked(true), Qt::EditRole));
    QVERIFY(!model.setData(model.index(0, 19), checked(true), Qt::CheckStateRole));
    // The mask only guides the view; the model itself takes every change.
    QVERIFY(model.setData(model.index(0, 2), checked(true), Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(0, 0), checked(false), Qt::CheckStateRole));
    QCOMPARE(model.getFlags(0), 0x8000000cu);
    QCOMPARE(model.getFlags(1), 0u);
    model.saveToSource(); // no source model: nothing to write, nothing to crash
}

void TestKeyPoliciesModel::foreignIndexKeepsRows()
{
    QStandardItem* items = nullptr;
    auto source = policyModel({{QStringLiteral("TA"), QStringLiteral("1")}}, &items);
    QStandardItemModel other;
    KeyPoliciesModel model;
    model.setSource(source.get(), items->index());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setSource(&other, items->index());
    model.setSource(source.get(), QModelIndex());
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), 1);
}

void TestKeyPoliciesModel::singleComponentRoot()
{
    QStandardItem* items = nullptr;
    auto source = policyModel({{QStringLiteral("TA"), QStringLiteral("(d)6")}}, &items);
    KeyPoliciesModel model;
    model.setSource(source.get(), items->child(0)->index());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getFlags(0), 6u);
}

QTEST_MAIN(TestKeyPoliciesModel)
#include "tst_keypoliciesmodel.moc"
