// Locating what the TEE policy token editor edits in token trees of many shapes.

#include "TeePolicyTokenTree.h"
#include "TeeTokenBuilder.h"

#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Tree = TeePolicyTokenTree;
using Shape = std::function<QStandardItemModel*()>;

// Which positions a scan found, as one letter each: 'p' policy version, 's' SPID,
// 'u'/'m'/'r' end-user, manufacturing flags and reset interval, '4'..'7' key hashes,
// 'k' key usage policies, 't' token profiles, 'b' boot-target profiles; '-' not found.
QString found(const Tree& tree)
{
    const char letters[] = "psumr4567ktb";
    QString result;
    for (int position = 0; position < Tree::PositionCount; ++position)
        result += tree.isValid(Tree::Position(position)) ? QLatin1Char(letters[position]) : QLatin1Char('-');
    return result;
}

// The name of the profile item node that the token profile items position leads to, child @p row.
QString profileName(const QStandardItemModel* model, const Tree& tree, Tree::Position position, int row = 0)
{
    const QModelIndex items = tree.index(position);
    const QModelIndex profile = model->index(row, 0, items);
    return model->index(0, 1, profile).data().toString();
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestTeePolicyTree : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void values();
    void laterSubgroupReplacesEarlier();
    void scanEndsOnceComplete();
    void rescanForgetsEarlierModel();
    void positionsFollowTheHostsRows();
};

void TestTeePolicyTree::shapes_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("policyVersion");

    const QString all = QStringLiteral("psumr4567ktb");
    QTest::newRow("full token") << Shape([] { return TeeTokenBuilder().build(); }) << all << "2.1";
    QTest::newRow("order 14 13 12 11 10 3")
        << Shape([] { return TeeTokenBuilder().subgroups({14, 13, 12, 11, 10, 3}).build(); }) << all << "2.1";
    QTest::newRow("order 3 10 11 13 14 12")
        << Shape([] { return TeeTokenBuilder().subgroups({3, 10, 11, 13, 14, 12}).build(); }) << all << "2.1";
    QTest::newRow("no subgroups") << Shape([] { return TeeTokenBuilder().subgroups({}).build(); })
                                  << "p-----------" << "2.1";
    QTest::newRow("only 13 and 14") << Shape([] { return TeeTokenBuilder().subgroups({13, 14}).build(); })
                                    << "p---------tb" << "2.1";
    QTest::newRow("other ids passed over")
        << Shape([] { return TeeTokenBuilder().subgroups({4, 9, 15, 3}).build(); }) << "ps----------" << "2.1";
    QTest::newRow("(d) id passed over")
        << Shape([] { return TeeTokenBuilder().idText(13, "(d)13").build(); }) << "psumr4567k-b" << "2.1";
    QTest::newRow("hexadecimal id passed over")
        << Shape([] { return TeeTokenBuilder().idText(14, "0x0E").build(); }) << "psumr4567kt-" << "2.1";
    QTest::newRow("id row without value cell")
        << Shape([] { return TeeTokenBuilder().idText(12, QString()).build(); }) << "psumr4567-tb" << "2.1";
    QTest::newRow("item id 4 of subgroup 10 passed over")
        << Shape([] { return TeeTokenBuilder().itemValue(10, 4, "(h)ff").build(); }) << all << "2.1";
    QTest::newRow("missing key items")
        << Shape([] {
               TeeTokenBuilder b;
               b.subgroups({3, 10, 12, 13, 14});
               return b.build();
           })
        << "psumr----ktb" << "2.1";
    // Every position is found in the subgroup list before the scan reaches a later row.
    QTest::newRow("policy version after a complete subgroup list")
        << Shape([] { return TeeTokenBuilder().policyVersionAfterSubgroups().policyVersion("9.9").build(); })
        << "-sumr4567ktb" << "";
    QTest::newRow("policy version after an incomplete subgroup list")
        << Shape([] {
               return TeeTokenBuilder().subgroups({3, 10}).policyVersionAfterSubgroups().policyVersion("9.9").build();
           })
        << "psumr-------" << "9.9";
}

void TestTeePolicyTree::shapes()
{
    QFETCH(Shape, shape);
    QFETCH(QString, found);
    QFETCH(QString, policyVersion);

    std::unique_ptr<QStandardItemModel> model(shape());
    QVERIFY(Tree::accepts(model.get()));
    Tree tree;
    QString version;
    tree.scan(model.get(), &version);
    QCOMPARE(::found(tree), found);
    QCOMPARE(version, policyVersion);
}

void TestTeePolicyTree::values()
{
    std::unique_ptr<QStandardItemModel> model(TeeTokenBuilder().subgroups({14, 13, 12, 11, 10, 3}).build());
    Tree tree;
    tree.scan(model.get(), nullptr);
    QCOMPARE(tree.index(Tree::EndUserFlagsCell).data().toString(), QStringLiteral("(h)000000000000000000000000000000a5"));
    QCOMPARE(tree.index(Tree::ResetIntervalCell).data().toString(), QStringLiteral("3600"));
    QCOMPARE(tree.index(Tree::KeyHash17Cell).data().toString(), QStringLiteral("(h)0123456789abcdef0123456789abcdef"));
    QCOMPARE(tree.index(Tree::SpidItems).data().toString(), QStringLiteral("items"));
    QCOMPARE(profileName(model.get(), tree, Tree::BootTargetProfileItems, 1), QStringLiteral("Boot target 1"));
    QCOMPARE(tree.item(model.get(), Tree::ResetIntervalCell)->text(), QStringLiteral("3600"));
    QVERIFY(tree.item(nullptr, Tree::ResetIntervalCell) == nullptr);
}

void TestTeePolicyTree::laterSubgroupReplacesEarlier()
{
    // Two subgroups 13 before subgroup 3: the scan is not complete yet, so the second one wins.
    TeeTokenBuilder builder;
    builder.subgroups({10, 11, 12, 13, 13, 14, 3});
    std::unique_ptr<QStandardItemModel> model(builder.build());
    QStandardItem* list = model->item(0)->child(0)->child(9)->child(8);
    list->child(4)->child(3)->child(0)->child(0, 1)->setText(QStringLiteral("second"));
    Tree tree;
    tree.scan(model.get(), nullptr);
    QCOMPARE(profileName(model.get(), tree, Tree::TokenProfileItems), QStringLiteral("second"));
}

void TestTeePolicyTree::scanEndsOnceComplete()
{
    // Every position is known before the second subgroup 13: the first one stays.
    std::unique_ptr<QStandardItemModel> model(TeeTokenBuilder().subgroups({3, 10, 11, 12, 13, 14, 13}).build());
    QStandardItem* list = model->item(0)->child(0)->child(9)->child(8);
    list->child(6)->child(3)->child(0)->child(0, 1)->setText(QStringLiteral("second"));
    Tree tree;
    tree.scan(model.get(), nullptr);
    QCOMPARE(profileName(model.get(), tree, Tree::TokenProfileItems), QStringLiteral("Token profile 0"));
}

void TestTeePolicyTree::rescanForgetsEarlierModel()
{
    std::unique_ptr<QStandardItemModel> full(TeeTokenBuilder().build());
    std::unique_ptr<QStandardItemModel> bare(TeeTokenBuilder().subgroups({14}).build());
    Tree tree;
    tree.scan(full.get(), nullptr);
    tree.scan(bare.get(), nullptr);
    QCOMPARE(found(tree), QStringLiteral("p----------b"));
    QCOMPARE(tree.index(Tree::BootTargetProfileItems).model(), bare.get());

    auto rejected = std::make_unique<QStandardItemModel>();
    rejected->appendRow(new QStandardItem(QStringLiteral("Tokens")));
    QVERIFY(!Tree::accepts(rejected.get()));
    QVERIFY(!Tree::accepts(nullptr));
    tree.scan(rejected.get(), nullptr);
    QCOMPARE(found(tree), QStringLiteral("------------"));
}

void TestTeePolicyTree::positionsFollowTheHostsRows()
{
    std::unique_ptr<QStandardItemModel> model(TeeTokenBuilder().build());
    Tree tree;
    tree.scan(model.get(), nullptr);
    QStandardItem* token = model->item(0)->child(0);
    token->insertRow(0, new QStandardItem(QStringLiteral("inserted")));
    QCOMPARE(tree.index(Tree::ResetIntervalCell).data().toString(), QStringLiteral("3600"));
    // A removed subgroup leaves its positions invalid, never pointing at another cell.
    QStandardItem* list = token->child(10)->child(8);
    list->removeRow(1);
    QVERIFY(!tree.isValid(Tree::ResetIntervalCell));
    QVERIFY(tree.item(model.get(), Tree::ResetIntervalCell) == nullptr);
}

QTEST_MAIN(TestTeePolicyTree)
#include "tst_teepolicytree.moc"
