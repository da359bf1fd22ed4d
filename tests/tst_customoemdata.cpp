#include "CustomOemDataTokenWidget.h"
#include "CustomTokenItem.h"
#include "CustomTokenSubgroup.h"
#include "HostileModels.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"
#include "WidgetProbes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Three subgroups: items of sizes 1 and 4, of size 6, of size 8; flags
// "0", "2" and empty. The builder numbers subgroups and items from 0 and
// writes every padding as "0", so a save changes ids and paddings.
TokenModelBuilder fixtureBuilder(const QString& tokenFlags = QStringLiteral("0"))
{
    TokenModelBuilder builder;
    builder.header(QStringLiteral("flags"), tokenFlags);
    builder.subgroup({QStringLiteral("Alpha"),
                      {{QStringLiteral("a0"), QStringLiteral("(h)01"), QStringLiteral("1")},
                       {QStringLiteral("a1"), QStringLiteral("12"), QStringLiteral("4")}},
                      QStringLiteral("0")});
    builder.subgroup({QStringLiteral("Beta"),
                      {{QStringLiteral("b0"), QStringLiteral("(s)text"), QStringLiteral("6")}},
                      QStringLiteral("2")});
    builder.subgroup({QStringLiteral("Gamma"),
                      {{QStringLiteral("g0"), QStringLiteral("(h)0102"), QStringLiteral("8")}},
                      QString()});
    return builder;
}

std::unique_ptr<QStandardItemModel> fixture(const QString& tokenFlags = QStringLiteral("0"))
{
    return fixtureBuilder(tokenFlags).build();
}

// Snapshot position of subgroup @p k of the fixture, or of a cell below it.
QString sg(int k, const QString& below = QString())
{
    const QString node = QStringLiteral("0,0/0,0/9,0/8,0/%1,0").arg(k);
    return below.isEmpty() ? node : node + QLatin1Char('/') + below;
}

QString tokenCell(int row)
{
    return QStringLiteral("0,0/0,0/%1,1").arg(row);
}

QStandardItem* subgroupList(const QStandardItemModel* model)
{
    return TokenModel::subgroupList(TokenModel::tokenNode(model));
}

QString valueAt(const QStandardItem* node, int row)
{
    return TokenModel::text(TokenModel::valueCell(node, row));
}

QString subgroupCount(const QStandardItemModel* model)
{
    return valueAt(TokenModel::datagroup(TokenModel::tokenNode(model)), TokenModel::DatagroupSubgroupCountRow);
}

QTabWidget* subgroupTabs(const QWidget* editor)
{
    return editor->findChild<QTabWidget*>(QStringLiteral("tabWidget_Subgroups"));
}

CustomTokenSubgroup* page(const QWidget* editor, int index)
{
    return qobject_cast<CustomTokenSubgroup*>(subgroupTabs(editor)->widget(index));
}

QTabWidget* itemTabs(const CustomTokenSubgroup* subgroup)
{
    return subgroup->findChild<QTabWidget*>(QStringLiteral("tabWidget_Items"));
}

using WidgetProbes::click;
using WidgetProbes::field;

// Presses @p button of the message box that is shown, after @p before ran.
ModalDriver::Answer answerBox(QMessageBox::StandardButton button, std::function<void()> before = nullptr)
{
    return [button, before](QWidget* modal) {
        if (before)
            before();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(button)->click();
        else
            ModalDriver::dismiss(modal);
    };
}

const char* const kPartIdWidgets[] = {"label_PartId", "lineEdit_PartId"};
const char* const kLifetimeWidgets[] = {"label_TimestampMac",      "lineEdit_TimestampMac",
                                        "label_LifetimeNonce",     "lineEdit_LifetimeNonce",
                                        "label_LifetimeTimestamp", "lineEdit_LifetimeTimestamp",
                                        "label_LifetimeValue",     "lineEdit_LifetimeValue"};

// Hidden state of the part-ID row and of the four lifetime rows, each as a
// whole: "mixed" when the widgets of one group disagree.
QString hiddenState(const QWidget* editor)
{
    auto state = [editor](const char* const* names, int count) {
        int hidden = 0;
        for (int i = 0; i < count; ++i)
            hidden += editor->findChild<QWidget*>(QLatin1String(names[i]))->isHidden() ? 1 : 0;
        return hidden == 0 ? QStringLiteral("shown") : hidden == count ? QStringLiteral("hidden") : QStringLiteral("mixed");
    };
    return state(kPartIdWidgets, 2) + QLatin1Char('/') + state(kLifetimeWidgets, 8);
}

} // namespace

class TestCustomOemData : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void bindingVisibility_data();
    void bindingVisibility();
    void bindingValuesOfTheTokenLoaded();
    void loadThenSaveRenumbers();
    void movedTabsNumberedInTabOrder();
    void addedNodes();
    void removeThenAddIds();
    void confirmationBoxes();
    void tabChangedDuringConfirmation_data();
    void tabChangedDuringConfirmation();
    void renameBySendingPage();
    void flagButtons();
    void countsFollowNodes_data();
    void countsFollowNodes();
    void ownership();
    void hostileModels_data();
    void hostileModels();
};

void TestCustomOemData::newEditor()
{
    CustomOemDataTokenWidget editor;
    QCOMPARE(field(&editor, "lineEdit_CurrentVersion")->text(), QStringLiteral("1"));
    QCOMPARE(field(&editor, "lineEdit_Generation")->text(), QStringLiteral("1"));
    QCOMPARE(field(&editor, "lineEdit_TokenFlags")->text(), QStringLiteral("3"));
    QCOMPARE(field(&editor, "lineEdit_DatagroupFlags")->text(), QStringLiteral("0"));
    QCOMPARE(hiddenState(&editor), QStringLiteral("shown/shown"));
    QVERIFY(subgroupTabs(&editor)->isHidden());
    QCOMPARE(subgroupTabs(&editor)->count(), 0);
    // The empty placeholder model has nothing to add a subgroup into.
    QVERIFY(!editor.findChild<QPushButton*>("pushButton_AddSubgroup")->isEnabled());
    const QString style = editor.findChild<QPushButton*>("pushButton_RemoveSubgroup")->styleSheet();
    QCOMPARE(style.size(), 603);
    QVERIFY(style.startsWith(QStringLiteral("QPushButton { color: white;")) && style.endsWith(QStringLiteral("} ")));

    editor.initWidget();
    QCOMPARE(hiddenState(&editor), QStringLiteral("hidden/hidden"));

    CustomTokenSubgroup subgroup;
    QVERIFY(subgroup.findChild<QWidget*>("spinBox_SubgroupId")->isHidden());
    QVERIFY(subgroup.findChild<QWidget*>("label_SubgroupId")->isHidden());
    QVERIFY(itemTabs(&subgroup)->isHidden());
    QCOMPARE(subgroup.getSubgroupFlags(), QStringLiteral("0"));
    QCOMPARE(subgroup.getSubgroupId(), 10);
    QCOMPARE(subgroup.findChild<QPushButton*>("pushButton_AddItem")->styleSheet(), style);
}

void TestCustomOemData::bindingVisibility_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shownText");

    QTest::newRow("3") << "3" << "hidden/hidden" << "3";
    QTest::newRow("0") << "0" << "shown/shown" << "0";
    QTest::newRow("1") << "1" << "hidden/shown" << "1";
    QTest::newRow("2") << "2" << "shown/hidden" << "2";
    QTest::newRow("4 (other bit)") << "4" << "shown/shown" << "4";
    QTest::newRow("65535") << "65535" << "hidden/hidden" << "65535";
    QTest::newRow("65536") << "65536" << "hidden/hidden" << "3";
    QTest::newRow("-1") << "-1" << "hidden/hidden" << "3";
    QTest::newRow("word") << "word" << "hidden/hidden" << "3";
    QTest::newRow("empty") << "" << "hidden/hidden" << "3";
}

void TestCustomOemData::bindingVisibility()
{
    QFETCH(QString, flags);
    QFETCH(QString, state);
    QFETCH(QString, shownText);

    // Typed by the user and left.
    CustomOemDataTokenWidget typed;
    QLineEdit* typedFlags = field(&typed, "lineEdit_TokenFlags");
    typedFlags->setText(flags);
    QMetaObject::invokeMethod(typedFlags, "editingFinished");
    QCOMPARE(hiddenState(&typed), state);
    QCOMPARE(typedFlags->text(), shownText);

    // Loaded from a token.
    auto model = TokenModelBuilder().header(QStringLiteral("flags"), flags).build();
    CustomOemDataTokenWidget loaded;
    loaded.setModel(model.get());
    QCOMPARE(hiddenState(&loaded), state);
    QCOMPARE(field(&loaded, "lineEdit_TokenFlags")->text(), shownText);
}

void TestCustomOemData::bindingValuesOfTheTokenLoaded()
{
    auto first = fixtureBuilder(QStringLiteral("0"))
                     .header(QStringLiteral("part_specific_id"), QStringLiteral("first-id"))
                     .header(QStringLiteral("timestamp_mac"), QStringLiteral("first-mac"))
                     .build();
    auto second = fixtureBuilder(QStringLiteral("3"))
                      .header(QStringLiteral("part_specific_id"), QStringLiteral("second-id"))
                      .header(QStringLiteral("timestamp_mac"), QStringLiteral("second-mac"))
                      .build();
    CustomOemDataTokenWidget editor;
    editor.setModel(first.get());
    editor.setModel(second.get());

    // Hidden, but holding the second token's own values.
    QCOMPARE(hiddenState(&editor), QStringLiteral("hidden/hidden"));
    QCOMPARE(field(&editor, "lineEdit_PartId")->text(), QStringLiteral("second-id"));
    QCOMPARE(field(&editor, "lineEdit_TimestampMac")->text(), QStringLiteral("second-mac"));

    // Hidden fields are not written; the lifetime value always is. (A first
    // save numbers the subgroups and items, which is not looked at here.)
    editor.getModel(true);
    const ModelSnapshot before(second.get());
    field(&editor, "lineEdit_PartId")->setText(QStringLiteral("typed while hidden"));
    field(&editor, "lineEdit_LifetimeValue")->setText(QStringLiteral("48"));
    editor.getModel(true);
    QCOMPARE(before.changedCells(ModelSnapshot(second.get())), QStringList{tokenCell(6)});

    // Shown again: what is written back is the token's own, not the first token's.
    field(&editor, "lineEdit_PartId")->setText(QStringLiteral("second-id"));
    QLineEdit* flags = field(&editor, "lineEdit_TokenFlags");
    flags->setText(QStringLiteral("0"));
    QMetaObject::invokeMethod(flags, "editingFinished");
    editor.getModel(true);
    QStringList changed = before.changedCells(ModelSnapshot(second.get()));
    changed.sort();
    QCOMPARE(changed, (QStringList{tokenCell(6), tokenCell(8)}));
}

void TestCustomOemData::loadThenSaveRenumbers()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    editor.updateUiFromModel(); // a second load shows every subgroup once

    QTabWidget* tabs = subgroupTabs(&editor);
    QVERIFY(!tabs->isHidden());
    QCOMPARE(WidgetProbes::tabTexts(tabs), (QStringList{"Alpha", "Beta", "Gamma"}));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(WidgetProbes::tabTexts(itemTabs(page(&editor, 0))), (QStringList{"a0", "a1"}));
    QCOMPARE(page(&editor, 0)->getItemWidget(0)->getItemValue(), QStringLiteral("(h)01"));
    QCOMPARE(page(&editor, 1)->getItemWidget(0)->getItemValue(), QStringLiteral("(s)text"));
    QCOMPARE(page(&editor, 1)->getSubgroupFlags(), QStringLiteral("2"));

    const ModelSnapshot before(model.get());
    QCOMPARE(editor.getModel(false), model.get());
    QVERIFY(before.diff(ModelSnapshot(model.get())).isEmpty());

    QCOMPARE(editor.getModel(true), model.get());
    QStringList changed = before.changedCells(ModelSnapshot(model.get()));
    changed.sort();
    QStringList expected{sg(0, "1,1"), sg(0, "7,0/0,0/1,1"), sg(0, "7,0/0,0/5,1"), sg(0, "7,0/1,0/1,1"),
                         sg(0, "7,0/1,0/5,1"), sg(1, "1,1"), sg(1, "5,1"), sg(1, "7,0/0,0/1,1"),
                         sg(1, "7,0/0,0/5,1"), sg(2, "1,1"), sg(2, "7,0/0,0/1,1"), sg(2, "7,0/0,0/5,1")};
    expected.sort();
    QCOMPARE(changed, expected);

    QStandardItem* list = subgroupList(model.get());
    QStringList ids, paddings, encrypted;
    for (int k = 0; k < 3; ++k) {
        QStandardItem* node = list->child(k, 0);
        ids << valueAt(node, TokenModel::SubgroupIdRow);
        encrypted << valueAt(node, TokenModel::SubgroupItemsEncryptedRow);
        QStandardItem* items = node->child(TokenModel::SubgroupItemsRow, 0);
        for (int j = 0; j < items->rowCount(); ++j) {
            ids << valueAt(items->child(j, 0), TokenModel::ItemIdRow);
            paddings << valueAt(items->child(j, 0), TokenModel::ItemPaddingSizeRow);
        }
        QCOMPARE(page(&editor, k)->getSubgroupId(), k + 10);
    }
    QCOMPARE(ids, (QStringList{"10", "1", "2", "11", "1", "12", "1"}));
    QCOMPARE(paddings, (QStringList{"3", "4", "2", "4"}));
    QCOMPARE(encrypted, (QStringList{"0", "1", "0"}));
    QCOMPARE(page(&editor, 0)->getItemWidget(1)->getItemId(), 2);
}

void TestCustomOemData::movedTabsNumberedInTabOrder()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    subgroupTabs(&editor)->tabBar()->moveTab(1, 0);
    itemTabs(page(&editor, 1))->tabBar()->moveTab(1, 0); // Alpha's items: a1, a0
    editor.getModel(true);

    QStandardItem* list = subgroupList(model.get());
    QCOMPARE(valueAt(list->child(0, 0), TokenModel::SubgroupNameRow), QStringLiteral("Alpha")); // rows stay
    QCOMPARE(valueAt(list->child(0, 0), TokenModel::SubgroupIdRow), QStringLiteral("11"));
    QCOMPARE(valueAt(list->child(1, 0), TokenModel::SubgroupIdRow), QStringLiteral("10"));
    QStandardItem* alphaItems = list->child(0, 0)->child(TokenModel::SubgroupItemsRow, 0);
    QCOMPARE(valueAt(alphaItems->child(0, 0), TokenModel::ItemIdRow), QStringLiteral("2"));
    QCOMPARE(valueAt(alphaItems->child(1, 0), TokenModel::ItemIdRow), QStringLiteral("1"));
    QCOMPARE(valueAt(alphaItems->child(1, 0), TokenModel::ItemDataValueRow), QStringLiteral("12"));
}

void TestCustomOemData::addedNodes()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    QStandardItem* list = subgroupList(model.get());

    const ModelSnapshot before(model.get());
    click(&editor, "pushButton_AddSubgroup");
    QTabWidget* tabs = subgroupTabs(&editor);
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(tabs->tabText(3), QStringLiteral("Subgroup #4"));
    CustomTokenSubgroup* added = page(&editor, 3);
    QCOMPARE(added->getSubgroupId(), 13);
    QCOMPARE(added->getSubgroupFlags(), QStringLiteral("0"));

    // Only cells below the new subgroup node appear; nothing else changes.
    const QStringList diff = before.diff(ModelSnapshot(model.get()));
    QVERIFY(!diff.isEmpty());
    for (const QString& line : diff)
        QVERIFY2(line.startsWith(sg(3)) && line.endsWith(QStringLiteral(" added")), qPrintable(line));

    QStandardItem* node = list->child(3, 0);
    QCOMPARE(added->getStandardItem(), node);
    QCOMPARE(node->text(), QStringLiteral("subgroup"));
    QCOMPARE(node->data(VisibilityRole).toString(), QStringLiteral("simple"));
    QVERIFY(!node->isEditable());
    struct Row {
        const char* name;
        const char* visibility;
        const char* value;
        bool editable;
    };
    const Row subgroupRows[] = {{"name", "simple", "Subgroup #4", false},   {"id", "advanced", "13", false},
                                {"size", "advanced", "", false},            {"crypt_id", "advanced", "", true},
                                {"item_count", "simple", "0", false},       {"items_encrypted", "simple", "0", false},
                                {"flags", "simple", "0", false}};
    auto checkRows = [](QStandardItem* parent, const Row* rows, int count, const QString& blue) {
        QCOMPARE(parent->rowCount(), count);
        for (int row = 0; row < count; ++row) {
            QStandardItem* key = parent->child(row, 0);
            QStandardItem* cell = parent->child(row, 1);
            QCOMPARE(key->text(), QLatin1String(rows[row].name));
            QCOMPARE(key->data(VisibilityRole).toString(), QLatin1String(rows[row].visibility));
            QVERIFY(key->isEditable());
            QCOMPARE(cell->text(), QLatin1String(rows[row].value));
            QCOMPARE(cell->isEditable(), rows[row].editable);
            QVERIFY(!cell->data(VisibilityRole).isValid());
            const bool isBlue = key->text() == blue;
            QCOMPARE(key->data(Qt::ForegroundRole).isValid(), isBlue);
            if (isBlue)
                QCOMPARE(key->foreground(), QBrush(Qt::blue));
        }
    };
    checkRows(node, subgroupRows, 7, QStringLiteral("flags"));

    // Saved without items and loaded again: a tab without item tabs.
    editor.getModel(true);
    QCOMPARE(subgroupCount(model.get()), QStringLiteral("4"));
    editor.updateUiFromModel();
    QCOMPARE(tabs->count(), 4);
    added = page(&editor, 3);
    QCOMPARE(added->getItemCount(), 0);
    QCOMPARE(added->getStandardItem(), list->child(3, 0));

    // The first item creates the item list at row 7.
    QVERIFY(added->findChild<QPushButton*>("pushButton_AddItem")->isEnabled());
    click(added, "pushButton_AddItem");
    QCOMPARE(added->getItemCount(), 1);
    QCOMPARE(itemTabs(added)->tabText(0), QStringLiteral("Item #1"));
    QStandardItem* items = list->child(3, 0)->child(TokenModel::SubgroupItemsRow, 0);
    QVERIFY(items != nullptr);
    QCOMPARE(items->text(), QStringLiteral("items"));
    QCOMPARE(items->data(VisibilityRole).toString(), QStringLiteral("simple"));
    QVERIFY(!items->isEditable());
    QStandardItem* item = items->child(0, 0);
    QCOMPARE(added->getItemWidget(0)->getStandardItem(), item);
    QCOMPARE(item->text(), QStringLiteral("item"));
    QCOMPARE(item->data(VisibilityRole).toString(), QStringLiteral("simple"));
    QVERIFY(!item->isEditable());
    const Row itemRows[] = {{"name", "simple", "Item #1", false},     {"id", "advanced", "1", false},
                            {"packed", "advanced", "0", false},       {"data_size", "advanced", "", false},
                            {"data_type", "advanced", "6", false},    {"padding_size", "advanced", "4", false},
                            {"data_value", "simple", "", false}};
    checkRows(item, itemRows, 7, QStringLiteral("data_value"));

    // A loaded subgroup with two items gets the third after them.
    CustomTokenSubgroup* alpha = page(&editor, 0);
    click(alpha, "pushButton_AddItem");
    QCOMPARE(itemTabs(alpha)->currentIndex(), 2);
    QCOMPARE(itemTabs(alpha)->tabText(2), QStringLiteral("Item #3"));
    QStandardItem* alphaItems = list->child(0, 0)->child(TokenModel::SubgroupItemsRow, 0);
    QCOMPARE(alphaItems->rowCount(), 3);
    QCOMPARE(valueAt(alphaItems->child(2, 0), TokenModel::ItemIdRow), QStringLiteral("3"));
}

void TestCustomOemData::removeThenAddIds()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    editor.getModel(true); // ids 10, 11, 12; items 1 and 2 in Alpha
    QStandardItem* list = subgroupList(model.get());
    ModalDriver driver;

    // Items: remove the first of Alpha's two, add one (its id, 2, repeats
    // that of the item left), then remove the new one again.
    CustomTokenSubgroup* alpha = page(&editor, 0);
    QStandardItem* alphaItems = list->child(0, 0)->child(TokenModel::SubgroupItemsRow, 0);
    driver.expectMessageBox(QMessageBox::Yes);
    alpha->closeTab(0);
    QCOMPARE(alphaItems->rowCount(), 1);
    click(alpha, "pushButton_AddItem");
    QCOMPARE(alpha->getItemWidget(1)->getItemId(), 2);
    alpha->getItemWidget(1)->findChild<QLineEdit*>("lineEdit_ItemValue")->setText(QStringLiteral("99"));
    driver.expectMessageBox(QMessageBox::Yes);
    click(alpha, "pushButton_RemoveItem"); // the new item is the current one
    QCOMPARE(alphaItems->rowCount(), 1);
    QCOMPARE(valueAt(alphaItems->child(0, 0), TokenModel::ItemNameRow), QStringLiteral("a1"));

    // Subgroups: the same with Alpha removed and a new subgroup taking id 12, Gamma's.
    driver.expectMessageBox(QMessageBox::Yes);
    editor.closeTab(0);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(subgroupCount(model.get()), QStringLiteral("3")); // until the next save
    click(&editor, "pushButton_AddSubgroup");
    QCOMPARE(page(&editor, 2)->getSubgroupId(), 12);
    driver.expectMessageBox(QMessageBox::Yes);
    click(&editor, "pushButton_RemoveSubgroup");
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(valueAt(list->child(1, 0), TokenModel::SubgroupNameRow), QStringLiteral("Gamma"));

    click(&editor, "pushButton_AddSubgroup");
    editor.getModel(true);
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.messageTitles(),
             (QStringList{"Remove Item", "Remove Item", "Remove Subgroup", "Remove Subgroup"}));
    QCOMPARE(driver.messageTexts().at(0), QStringLiteral("Are you sure you want to remove \"a0\" item?"));
    QCOMPARE(driver.messageTexts().at(2),
             QStringLiteral("Are you sure you want to remove \"Alpha\" subgroup and all its items?"));

    QCOMPARE(subgroupCount(model.get()), QStringLiteral("3"));
    QStringList names, ids;
    for (int k = 0; k < list->rowCount(); ++k) {
        names << valueAt(list->child(k, 0), TokenModel::SubgroupNameRow);
        ids << valueAt(list->child(k, 0), TokenModel::SubgroupIdRow);
    }
    QCOMPARE(names, (QStringList{"Beta", "Gamma", "Subgroup #3"}));
    QCOMPARE(ids, (QStringList{"10", "11", "12"}));
}

void TestCustomOemData::confirmationBoxes()
{
    ModalDriver driver;
    {
        // No keeps the tab and the model.
        auto model = fixture();
        CustomOemDataTokenWidget editor;
        editor.setModel(model.get());
        const ModelSnapshot before(model.get());
        driver.expectMessageBox(QMessageBox::No);
        editor.closeTab(1);
        driver.expectMessageBox(QMessageBox::No);
        page(&editor, 0)->closeTab(0);
        QCOMPARE(subgroupTabs(&editor)->count(), 3);
        QCOMPARE(page(&editor, 0)->getItemCount(), 2);
        QVERIFY(before.diff(ModelSnapshot(model.get())).isEmpty());
    }
    {
        // Yes on the last tab hides the tab widget and empties the list at once.
        auto model = TokenModelBuilder().subgroup(QStringLiteral("Only"), {QStringLiteral("1")}).build();
        CustomOemDataTokenWidget editor;
        editor.setModel(model.get());
        CustomTokenSubgroup* only = page(&editor, 0);
        driver.expectMessageBox(QMessageBox::Yes);
        click(only, "pushButton_RemoveItem");
        QVERIFY(itemTabs(only)->isHidden());
        QCOMPARE(only->getStandardItem()->child(TokenModel::SubgroupItemsRow, 0)->rowCount(), 0);
        driver.expectMessageBox(QMessageBox::Yes);
        click(&editor, "pushButton_RemoveSubgroup");
        QVERIFY(subgroupTabs(&editor)->isHidden());
        QCOMPARE(subgroupList(model.get())->rowCount(), 0);
        QCOMPARE(subgroupCount(model.get()), QStringLiteral("1"));
        editor.getModel(true);
        QCOMPARE(subgroupCount(model.get()), QStringLiteral("0"));

        // Without a tab the Remove buttons show no box.
        click(&editor, "pushButton_RemoveSubgroup");
        CustomTokenSubgroup lone;
        click(&lone, "pushButton_RemoveItem");
    }
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.messageTitles(), (QStringList{"Remove Subgroup", "Remove Item", "Remove Item", "Remove Subgroup"}));
}

void TestCustomOemData::tabChangedDuringConfirmation_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("subgroup tab moved") << "move subgroup";
    QTest::newRow("subgroup tabs reloaded") << "reload for subgroup";
    QTest::newRow("item tab moved") << "move item";
    QTest::newRow("item's subgroup reloaded") << "reload for item";
}

void TestCustomOemData::tabChangedDuringConfirmation()
{
    QFETCH(QString, change);
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    QStandardItem* list = subgroupList(model.get());
    QStandardItem* alphaItems = list->child(0, 0)->child(TokenModel::SubgroupItemsRow, 0);
    const ModelSnapshot before(model.get());
    QPointer<CustomTokenSubgroup> alpha = page(&editor, 0);

    ModalDriver driver;
    const bool forItem = change.endsWith(QLatin1String("item"));
    const bool reload = change.startsWith(QLatin1String("reload"));
    driver.expect(answerBox(QMessageBox::Yes, [&]() {
        if (reload)
            editor.updateUiFromModel();
        else if (forItem)
            itemTabs(alpha)->tabBar()->moveTab(0, 1);
        else
            subgroupTabs(&editor)->tabBar()->moveTab(0, 2);
    }));
    if (forItem)
        alpha->closeTab(0); // asks about a0
    else
        editor.closeTab(0); // asks about Alpha
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    if (reload) {
        // The tab asked about is gone: nothing is removed.
        QVERIFY(alpha.isNull());
        QVERIFY(before.diff(ModelSnapshot(model.get())).isEmpty());
        QCOMPARE(subgroupTabs(&editor)->count(), 3);
    } else if (forItem) {
        QCOMPARE(WidgetProbes::tabTexts(itemTabs(alpha)), QStringList{"a1"});
        QCOMPARE(alphaItems->rowCount(), 1);
        QCOMPARE(valueAt(alphaItems->child(0, 0), TokenModel::ItemNameRow), QStringLiteral("a1"));
    } else {
        QCOMPARE(WidgetProbes::tabTexts(subgroupTabs(&editor)), (QStringList{"Beta", "Gamma"}));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(valueAt(list->child(0, 0), TokenModel::SubgroupNameRow), QStringLiteral("Beta"));
    }
}

void TestCustomOemData::renameBySendingPage()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    QTabWidget* tabs = subgroupTabs(&editor);
    QCOMPARE(tabs->currentIndex(), 2);

    // The page renamed is not the current one; "&" stays a character.
    field(page(&editor, 0), "lineEdit_SubgroupName")->setText(QStringLiteral("R&D <b>"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("R&&D <b>"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Gamma"));

    CustomTokenSubgroup* alpha = page(&editor, 0);
    QCOMPARE(itemTabs(alpha)->currentIndex(), 1);
    field(alpha->getItemWidget(0), "lineEdit_ItemName")->setText(QStringLiteral("first"));
    QCOMPARE(WidgetProbes::tabTexts(itemTabs(alpha)), (QStringList{"first", "a1"}));

    // The confirmation shows the name as typed, as plain text.
    ModalDriver driver;
    Qt::TextFormat format = Qt::RichText;
    driver.expect([&format](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    driver.expectMessageBox(QMessageBox::No);
    editor.closeTab(0);
    QCOMPARE(format, Qt::PlainText);
    editor.getModel(true);
    QCOMPARE(valueAt(subgroupList(model.get())->child(0, 0), TokenModel::SubgroupNameRow),
             QStringLiteral("R&D <b>"));
    QTest::keyClicks(field(page(&editor, 0), "lineEdit_SubgroupName"), QStringLiteral("!"));
    editor.closeTab(0);
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.messageTexts(),
             QStringList{QStringLiteral("Are you sure you want to remove \"R&D <b>!\" subgroup and all its items?")});
}

void TestCustomOemData::flagButtons()
{
    auto model = fixture();
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    ModalDriver driver;
    QStringList dialogs;
    auto tick = [&dialogs](const char* box, bool on) {
        return [&dialogs, box, on](QWidget* dialog) {
            dialogs << QString::fromLatin1(dialog->metaObject()->className());
            dialog->findChild<QCheckBox*>(QLatin1String(box))->setChecked(on);
        };
    };

    // An accepted datagroup flags dialog also applies the token flags' visibility.
    field(&editor, "lineEdit_TokenFlags")->setText(QStringLiteral("3"));
    QCOMPARE(hiddenState(&editor), QStringLiteral("shown/shown"));
    driver.expectAccept(tick("checkBox_MinimumVersionUpdate", true));
    click(&editor, "pushButton_EditDatagroupFlags");
    QCOMPARE(field(&editor, "lineEdit_DatagroupFlags")->text(), QStringLiteral("1"));
    QCOMPARE(hiddenState(&editor), QStringLiteral("hidden/hidden"));

    // Cancel leaves the text; OK writes the dialog's value.
    driver.expectReject();
    click(&editor, "pushButton_EditTokenFlags");
    QCOMPARE(field(&editor, "lineEdit_TokenFlags")->text(), QStringLiteral("3"));
    driver.expectAccept(tick("checkBox_DisableLifetimeBinding", false));
    click(&editor, "pushButton_EditTokenFlags");
    QCOMPARE(field(&editor, "lineEdit_TokenFlags")->text(), QStringLiteral("1"));
    QCOMPARE(hiddenState(&editor), QStringLiteral("hidden/shown"));

    // The subgroup flags dialog opened on "3" shows both boxes ticked.
    CustomTokenSubgroup* beta = page(&editor, 1);
    beta->setSubgroupFlags(QStringLiteral("3"));
    bool bothTicked = false;
    driver.expectAccept([&](QWidget* dialog) {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        auto* online = dialog->findChild<QCheckBox*>("checkBox_OnlineEncryptionUsed");
        auto* offline = dialog->findChild<QCheckBox*>("checkBox_OfflineEncryptionUsed");
        bothTicked = online->isChecked() && offline->isChecked();
        online->setChecked(false);
        offline->setChecked(false);
    });
    click(beta, "pushButton_EditSubgroupFlags");
    QVERIFY(bothTicked);
    QCOMPARE(beta->getSubgroupFlags(), QStringLiteral("0"));

    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(dialogs, (QStringList{"DatagroupFlagsEditor", "TokenFlagsEditor", "SubgroupFlagsEditor"}));
}

void TestCustomOemData::countsFollowNodes_data()
{
    QTest::addColumn<QVector<int>>("dropped"); // value cell dropped, rows from the token node
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("alphaItemTabs");
    QTest::addColumn<QString>("subgroups");
    QTest::addColumn<QString>("alphaItems");

    QTest::newRow("item without data value") << QVector<int>{9, 8, 0, 7, 0, 6} << 3 << 0 << "3" << "2";
    QTest::newRow("subgroup without name") << QVector<int>{9, 8, 1, 0} << 1 << 2 << "3" << "2";
}

void TestCustomOemData::countsFollowNodes()
{
    QFETCH(QVector<int>, dropped);
    QFETCH(int, tabs);
    QFETCH(int, alphaItemTabs);
    QFETCH(QString, subgroups);
    QFETCH(QString, alphaItems);

    // A load that stopped early leaves nodes without tabs: the counts written
    // are those of the nodes, which the token holds.
    auto model = fixture();
    QVERIFY(TokenModelBuilder::drop(model.get(), {dropped, true}));
    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    QCOMPARE(subgroupTabs(&editor)->count(), tabs);
    QCOMPARE(page(&editor, 0)->getItemCount(), alphaItemTabs);
    editor.getModel(true);
    QCOMPARE(subgroupCount(model.get()), subgroups);
    QCOMPARE(valueAt(subgroupList(model.get())->child(0, 0), TokenModel::SubgroupItemCountRow), alphaItems);
}

void TestCustomOemData::ownership()
{
    QPointer<QStandardItemModel> host = fixture().release();
    QPointer<QStandardItemModel> placeholder;
    {
        CustomOemDataTokenWidget editor;
        placeholder = editor.getModel(false);
        QVERIFY(!placeholder.isNull());
        editor.setModel(host);
        QVERIFY(placeholder.isNull()); // released when replaced
        QCOMPARE(editor.getModel(true), host.data());

        editor.setModel(nullptr);
        QCOMPARE(subgroupTabs(&editor)->count(), 0);
        QCOMPARE(editor.getModel(true), nullptr);
        editor.updateData(false);
        editor.updateData(true);
        editor.setModel(host);
    }
    QVERIFY(!host.isNull()); // the host's model outlives the editor
    {
        auto* editor = new CustomOemDataTokenWidget;
        placeholder = editor->getModel(true);
        delete editor;
        QVERIFY(placeholder.isNull());
    }
    delete host.data();
}

// One subgroup with one item: every node and cell of it is dropped in turn.
QStandardItemModel* smallFixture()
{
    return TokenModelBuilder().subgroup(QStringLiteral("Only"), {QStringLiteral("(h)01")}).buildRaw();
}

void TestCustomOemData::hostileModels_data()
{
    QTest::addColumn<HostileModel>("hostile");
    for (const HostileModel& hostile :
         HostileModel::variants(smallFixture, {HostileModel::NoModel, HostileModel::NoTokenNode}))
        QTest::newRow(qPrintable(hostile.name)) << hostile;
}

void TestCustomOemData::hostileModels()
{
    QFETCH(HostileModel, hostile);
    const std::unique_ptr<QStandardItemModel> model(hostile.make(smallFixture));
    const bool nodeDropped = hostile.nodeDropped;

    CustomOemDataTokenWidget editor;
    editor.setModel(model.get());
    const ModelSnapshot before(model.get());
    editor.getModel(true);
    // Values may change, but no cell is created or removed.
    for (const QString& line : before.diff(ModelSnapshot(model.get())))
        QVERIFY2(!line.endsWith(QStringLiteral(" added")) && !line.endsWith(QStringLiteral(" gone")),
                 qPrintable(line));

    // An Add button is enabled only where the new node lands in the token;
    // which it is depends on the nodes alone, not on the value cells.
    QStandardItem* list = subgroupList(model.get());
    QPushButton* addSubgroup = editor.findChild<QPushButton*>("pushButton_AddSubgroup");
    QCOMPARE(addSubgroup->isEnabled(), list != nullptr);
    if (!addSubgroup->isEnabled() || !nodeDropped)
        return;
    addSubgroup->click();
    QTabWidget* tabs = subgroupTabs(&editor);
    QCOMPARE(page(&editor, tabs->count() - 1)->getStandardItem(), list->child(list->rowCount() - 1, 0));
    for (int i = 0; i < tabs->count(); ++i) {
        CustomTokenSubgroup* subgroup = page(&editor, i);
        if (!subgroup->findChild<QPushButton*>("pushButton_AddItem")->isEnabled())
            continue;
        click(subgroup, "pushButton_AddItem");
        QStandardItem* items = TokenModel::child(subgroup->getStandardItem(), TokenModel::SubgroupItemsRow, 0);
        CustomTokenItem* item = subgroup->getItemWidget(subgroup->getItemCount() - 1);
        QVERIFY(items != nullptr);
        QCOMPARE(items->child(items->rowCount() - 1, 0), item->getStandardItem());
    }
    editor.getModel(true);
}

QTEST_MAIN(TestCustomOemData)
#include "tst_customoemdata.moc"
