/*
 * Drives a tree widget that puts a sort/filter proxy between its view and a model the test owns.
 * The cases cover the form's fixed properties, the rows a filter leaves visible, the delegate that
 * blocks editing in the first column, and teardown. Models come from a builder and are handed over
 * as plain pointers, so each test keeps its model alive longer than the widget. The last case
 * makes the same calls on hostile models and asks only that they return and that the window
 * appears.
 */
#include "HostileModels.h"
#include "ModelSnapshot.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"
#include "TreeWidget.h"

#include <QAbstractItemDelegate>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// A token with one subgroup holding one item.
QStandardItemModel* treeFixture()
{
    // The caller owns the result. The function serves as a factory for the hostile models, and
    // that test puts what make() returns into a unique_ptr.
    return TokenModelBuilder().subgroup(QStringLiteral("sg"), {QStringLiteral("(h)01")}).buildRaw();
}

} // namespace

class TestTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAndMembers();
    void filter_data();
    void filter();
    void namesAreNotEditableInPlace();
    void destroyingLeavesModelAlone();
    void hostileModels_data();
    void hostileModels();
};

void TestTreeWidget::formAndMembers()
{
    TreeWidget tree;
    QCOMPARE(tree.objectName(), QStringLiteral("TreeWidget"));
    QCOMPARE(tree.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(tree.size(), QSize(400, 300));
    QTreeView* view = tree.getTreeView();
    QCOMPARE(view->objectName(), QStringLiteral("treeView"));
    QVERIFY(view->alternatingRowColors());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(view->windowTitle(), QStringLiteral("Token"));
    QVERIFY(tree.fileName.isEmpty() && tree.platformName.isEmpty() && tree.policyFlagsFileName.isEmpty()
            && tree.policyFlagsVersion.isEmpty());
    QVERIFY(!tree.antiCloning);
    QVERIFY(tree.findChild<QObject*>(QStringLiteral("verticalLayout")) != nullptr);
    // Without a model nothing breaks.
    tree.setFilter(QStringLiteral("x"));
    tree.expandAllTreeViewElements();
    tree.resizeColumnToContents(QList<int>());
    tree.resizeColumnToContents(5);
}

void TestTreeWidget::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("hiddenTag");
    QTest::addColumn<bool>("tokenShown");
    QTest::addColumn<bool>("fieldShown");

    // The datagroup node carries hiddenTag; every field under it matches.
    QTest::newRow("initial filter hides untagged") << QString() << "" << true << false;
    // The starting pattern is searched for inside the tag, so "untrue" passes because it contains
    // "true".
    QTest::newRow("initial filter matches anywhere") << QString() << "untrue" << true << true;
    QTest::newRow("host filter replaces true") << "simple" << "advanced" << true << false;
    QTest::newRow("alternation") << "simple|advanced" << "advanced" << true << true;
    // "SIMPLE" is not found in "simple true", so the token itself is hidden and the test ends
    // after that check.
    QTest::newRow("case-sensitive") << "SIMPLE" << "advanced" << false << false;
}

void TestTreeWidget::filter()
{
    QFETCH(QString, filter);
    QFETCH(QString, hiddenTag);
    QFETCH(bool, tokenShown);
    QFETCH(bool, fieldShown);

    auto model = TokenModelBuilder().visibility(QStringLiteral("simple true")).build();
    QStandardItem* token = TokenModel::tokenNode(model.get());
    QStandardItem* datagroup = TokenModel::datagroup(token);
    // Only this tag should decide whether the datagroup shows. The children get matching tags
    // below, so a proxy that kept a parent for the sake of its matching children would fail the
    // hidden rows.
    datagroup->setData(hiddenTag, VisibilityRole);
    // Visible children under a hidden node stay hidden with it.
    for (int row = 0; row < datagroup->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (QStandardItem* cell = datagroup->child(row, column))
                cell->setData(QStringLiteral("simple true"), VisibilityRole);

    TreeWidget tree;
    tree.setModelToTreeView(model.get());
    // A null filter means setFilter is not called, which leaves the widget's starting pattern in
    // force.
    if (!filter.isNull())
        tree.setFilter(filter);
    QAbstractItemModel* shown = tree.getTreeView()->model();
    QVERIFY(qobject_cast<QSortFilterProxyModel*>(shown) != nullptr);

    // If the filter removes the top row as well, top is invalid, and the next lookup then asks for
    // the same absent top-level row and is invalid too.
    const QModelIndex top = shown->index(0, 0);
    const QModelIndex shownToken = shown->index(0, 0, top);
    QCOMPARE(shownToken.isValid(), tokenShown);
    if (!tokenShown)
        return;
    // The datagroup row stands last among the token's rows.
    const QModelIndex last = shown->index(shown->rowCount(shownToken) - 1, 0, shownToken);
    const bool datagroupShown = last.data().toString() == QLatin1String("datagroup");
    QCOMPARE(datagroupShown, fieldShown);
    if (datagroupShown)
        QVERIFY(shown->rowCount(last) > 0);
}

void TestTreeWidget::namesAreNotEditableInPlace()
{
    auto model = TokenModelBuilder().build();
    TreeWidget tree;
    tree.setModelToTreeView(model.get());
    QAbstractItemDelegate* delegate = tree.getTreeView()->itemDelegateForColumn(0);
    QVERIFY(dynamic_cast<TreeWidget::NoEditDelegate*>(delegate) != nullptr);
    // A view does not own the delegates set on it, so the tree has to be the parent for the
    // delegate to be freed with it.
    QCOMPARE(delegate->parent(), &tree);
    QCOMPARE(tree.getTreeView()->itemDelegateForColumn(1), nullptr);
    QStyleOptionViewItem option;
    QCOMPARE(delegate->createEditor(&tree, option, tree.getTreeView()->model()->index(0, 0)), nullptr);
}

void TestTreeWidget::destroyingLeavesModelAlone()
{
    auto model = TokenModelBuilder().subgroup(QStringLiteral("sg"), {QStringLiteral("(h)01")}).build();
    const ModelSnapshot before(model.get());
    // Becomes null by itself once the proxy is destroyed, while the model declared above outlives
    // the inner block.
    QPointer<QAbstractItemModel> proxy;
    {
        TreeWidget tree;
        tree.setModelToTreeView(model.get());
        tree.setModelToTreeView(model.get()); // a second call replaces, no second proxy
        proxy = tree.getTreeView()->model();
        tree.expandAllTreeViewElements();
    }
    QVERIFY(proxy.isNull());
    QCOMPARE(before.diff(ModelSnapshot(model.get())), QStringList());
}

void TestTreeWidget::hostileModels_data()
{
    QTest::addColumn<HostileModel>("hostile");
    for (const HostileModel& hostile :
         HostileModel::variants(treeFixture, {HostileModel::NoModel, HostileModel::EmptyModel,
                                              HostileModel::NoTokenNode}))
        QTest::newRow(qPrintable(hostile.name)) << hostile;
}

void TestTreeWidget::hostileModels()
{
    QFETCH(HostileModel, hostile);

    const std::unique_ptr<QStandardItemModel> model(hostile.make(treeFixture));

    TreeWidget tree;
    tree.setModelToTreeView(model.get());
    tree.setFilter(QStringLiteral("true"));
    tree.expandAllTreeViewElements();
    tree.resizeColumnToContents(QList<int>{0, 1});
    // Showing the window makes the view lay out and paint whatever the model offers, which the
    // calls above do not force.
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestTreeWidget)
#include "tst_treewidget.moc"
