#include "DebugFamilies.h"
#include "ModalDriver.h"
#include "WidgetProbes.h"
#include "TmzDebugTokenWidget.h"
#include "TmzSecureToken.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

using DebugFamilies::lineEdit;
using DebugFamilies::withFamily;

// The part ID of each tab, in tab order.
template <typename F>
QList<typename F::PartId*> tabPartIds(QTabWidget* p_pkTabs)
{
    QList<typename F::PartId*> partIds;
    for (int i = 0; i < p_pkTabs->count(); ++i)
        partIds << qobject_cast<typename F::Page*>(p_pkTabs->widget(i))->getPartId();
    return partIds;
}

// Ends the flags dialog @p p_pkModal with OK or Cancel, as the user does.
void closeFlagsDialog(QWidget* p_pkModal, bool p_bOk)
{
    p_pkModal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(p_bOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
        ->click();
}

QStringList checkedBoxes(const QDialog* p_pkDialog)
{
    QStringList checked;
    for (const QCheckBox* box : p_pkDialog->findChildren<QCheckBox*>()) {
        if (box->isChecked())
            checked << box->objectName();
    }
    checked.sort();
    return checked;
}

} // namespace

class TestDebugManifest : public QObject
{
    Q_OBJECT

private slots:
    void partIdTabs_data();
    void partIdTabs();
    void withoutManifestExtension();
    void flagsDialog_data();
    void flagsDialog();
    void flagsThroughEditor_data();
    void flagsThroughEditor();
    void fieldsSave_data();
    void fieldsSave();
    void refreshFromTokenWidget();
};

void TestDebugManifest::partIdTabs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    QTest::newRow("Sorvik") << "Svk" << 231;
    QTest::newRow("Tamzel") << "Tmz" << 252;
}

void TestDebugManifest::partIdTabs()
{
    QFETCH(QString, family);
    QFETCH(int, height);
    withFamily(family, [&](auto p_kFamily) {
        using F = decltype(p_kFamily);
        typename F::Extension extension;
        QList<typename F::PartId*> ids;
        for (int i = 0; i < 3; ++i) {
            ids << new typename F::PartId;
            extension.addPartId(ids.last());
        }
        // A null entry of the host's list has no tab and is never touched.
        extension.partIds.insert(1, nullptr);

        typename F::Editor editor;
        QCOMPARE(editor.height(), height);
        QCOMPARE(editor.getCurrentPartIdIndex(), -1);
        QVERIFY(editor.getCurrentPartIdWidget() == nullptr);
        QVERIFY(editor.template findChild<QWidget*>(QStringLiteral("widget_PartId")) == nullptr);

        editor.setManifestExtension(&extension);
        editor.setManifestExtension(&extension); // shows each part ID once
        QTabWidget* tabs = editor.getPartIdTabWidget();
        QCOMPARE(WidgetProbes::tabTexts(tabs), (QStringList{"#0", "#1", "#2"}));
        QCOMPARE(editor.getCurrentPartIdIndex(), 2);
        QCOMPARE(editor.getCurrentPartIdWidget()->getPartId(), ids[2]);
        QCOMPARE(tabPartIds<F>(tabs), ids);

        ModalDriver driver;
        // Closing #1: No keeps it, Yes takes it out of the list at once and deletes its page.
        QPointer<QWidget> closedPage = tabs->widget(1);
        driver.expectMessageBox(QMessageBox::No);
        emit tabs->tabCloseRequested(1);
        QCOMPARE(WidgetProbes::tabTexts(tabs), (QStringList{"#0", "#1", "#2"}));
        QCOMPARE(extension.partIds.size(), 4);
        driver.expectMessageBox(QMessageBox::Yes);
        emit tabs->tabCloseRequested(1);
        const QString question = QStringLiteral("Are you sure you want to remove part ID #1 and all its items?");
        QCOMPARE(driver.messageTexts(), (QStringList{question, question}));
        QVERIFY(closedPage.isNull());
        QCOMPARE(extension.partIds, (QList<typename F::PartId*>{ids[0], nullptr, ids[2]}));

        // An added part ID comes last, is titled by the tab count and joins the list at once.
        editor.template findChild<QPushButton*>(QStringLiteral("pushButton_AddPartId"))->click();
        QCOMPARE(WidgetProbes::tabTexts(tabs), (QStringList{"#0", "#2", "#2"}));
        QCOMPARE(editor.getCurrentPartIdIndex(), 2);
        typename F::PartId* added = editor.getCurrentPartIdWidget()->getPartId();
        QCOMPARE(extension.partIds.last(), added);

        // A save follows the visible order.
        tabs->tabBar()->moveTab(2, 0);
        QCOMPARE(editor.getManifestExtension(), &extension);
        QCOMPARE(extension.partIds, (QList<typename F::PartId*>{added, ids[0], ids[2]}));

        // The last tab cannot be closed.
        driver.expectMessageBox(QMessageBox::Yes);
        driver.expectMessageBox(QMessageBox::Yes);
        emit tabs->tabCloseRequested(0);
        emit tabs->tabCloseRequested(0);
        QCOMPARE(tabs->count(), 1);
        driver.expectMessageBox(QMessageBox::Ok);
        emit tabs->tabCloseRequested(0);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(driver.messageTitles().last(), QStringLiteral("Remove Part ID"));
        QCOMPARE(driver.messageTexts().last(), QStringLiteral("Token shall contain at least one part ID"));
        QCOMPARE(extension.partIds, QList<typename F::PartId*>{ids[2]});
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());
    });
}

void TestDebugManifest::withoutManifestExtension()
{
    TmzSecureTokenManifestExtension extension;
    extension.addPartId(new TmzSecureTokenManifestExtensionPartId);
    TmzDebugTokenManifestExtensionWidget editor;
    editor.setManifestExtension(&extension);
    editor.setManifestExtension(nullptr);
    QCOMPARE(editor.getPartIdTabWidget()->count(), 0);
    QVERIFY(editor.getManifestExtension() == nullptr);

    // Added part IDs belong to no token; the editor frees them itself.
    auto* add = editor.findChild<QPushButton*>(QStringLiteral("pushButton_AddPartId"));
    add->click();
    add->click();
    QCOMPARE(WidgetProbes::tabTexts(editor.getPartIdTabWidget()), (QStringList{"#0", "#1"}));
    ModalDriver driver;
    driver.expectMessageBox(QMessageBox::Yes);
    emit editor.getPartIdTabWidget()->tabCloseRequested(0);
    QCOMPARE(WidgetProbes::tabTexts(editor.getPartIdTabWidget()), QStringList{"#1"});
    QCOMPARE(extension.partIds.size(), 1);
    QVERIFY(driver.unexpected().isEmpty());
}

void TestDebugManifest::flagsDialog_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("checkedAtStart");
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");

    const QStringList svkAll = {"checkBox_Bit0_SingleBoot",         "checkBox_Bit1_GloballyValid",
                                "checkBox_Bit2_NoAntiReplay",       "checkBox_Bit3_NoExpiration",
                                "checkBox_Bit4_RestrictedManufacturingLot", "checkBox_Bit5_ManufacturingPartId"};
    const QStringList tmzAll = {"checkBox_Bit0_GloballyValid", "checkBox_Bit1_NoAntiReplay",
                                "checkBox_Bit2_NoExpiration", "checkBox_Bit3_ManufacturingPartId"};

    QTest::newRow("Sorvik 0, two boxes") << "Svk" << 0 << QStringList()
                                         << QStringList{svkAll[0], svkAll[3]} << "9" << true << 9;
    QTest::newRow("Sorvik 63, every box") << "Svk" << 63 << svkAll << QStringList{svkAll[0]} << "62" << true << 62;
    QTest::newRow("Sorvik box there and back")
        << "Svk" << 5 << QStringList{svkAll[0], svkAll[2]} << QStringList{svkAll[4], svkAll[4]} << "5" << true << 5;
    QTest::newRow("Sorvik, Cancel") << "Svk" << 5 << QStringList{svkAll[0], svkAll[2]} << QStringList{svkAll[1]}
                                    << "7" << false << 5;
    QTest::newRow("Sorvik bit 31 kept") << "Svk" << int(0x80000040u) << QStringList() << QStringList{svkAll[5]}
                                        << "-2147483552" << true << int(0x80000060u);
    QTest::newRow("Tamzel 15, every box") << "Tmz" << 15 << tmzAll << QStringList() << "15" << true << 15;
    QTest::newRow("Tamzel 48, uncovered bits kept")
        << "Tmz" << 48 << QStringList() << QStringList{tmzAll[0]} << "49" << true << 49;
    QTest::newRow("Tamzel all bits") << "Tmz" << -1 << tmzAll << QStringList{tmzAll[3]} << "-9" << true << -9;
    QTest::newRow("Tamzel, Cancel") << "Tmz" << 48 << QStringList() << QStringList{tmzAll[2]} << "52" << false << 48;
}

void TestDebugManifest::flagsDialog()
{
    QFETCH(QString, family);
    QFETCH(int, value);
    QFETCH(QStringList, checkedAtStart);
    QFETCH(QStringList, toggles);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    QFETCH(int, result);

    withFamily(family, [&](auto p_kFamily) {
        using F = decltype(p_kFamily);
        QWidget parent;
        auto* dialog = new typename F::Dialog(&parent, value);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Token Flags Selection"));
        QCOMPARE(lineEdit(dialog, "FlagsValue")->text(), QString::number(value));
        QStringList expectedChecked = checkedAtStart;
        expectedChecked.sort();
        QCOMPARE(checkedBoxes(dialog), expectedChecked);

        ModalDriver driver;
        QString shownBeforeClosing;
        driver.expect([&](QWidget* p_pkModal) {
            for (const QString& name : toggles)
                p_pkModal->findChild<QCheckBox*>(name)->click();
            shownBeforeClosing = lineEdit(p_pkModal, "FlagsValue")->text();
            closeFlagsDialog(p_pkModal, ok);
        });
        QCOMPARE(dialog->exec(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog->getFlagsValue(), result);
        QCOMPARE(shownBeforeClosing, shown);
        delete dialog;
        QVERIFY(driver.unexpected().isEmpty());
    });
}

void TestDebugManifest::flagsThroughEditor_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownInDialog");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<uint>("saved");

    QTest::newRow("Sorvik 63, first box off")
        << "Svk" << "63" << "63" << "checkBox_Bit0_SingleBoot" << true << "62" << 62u;
    QTest::newRow("bit 31 stays set") << "Svk" << "4294967295" << "-1" << "checkBox_Bit0_SingleBoot" << true
                                      << "4294967294" << 0xfffffffeu;
    QTest::newRow("bit 31 alone") << "Tmz" << "2147483648" << "-2147483648" << "checkBox_Bit0_GloballyValid" << true
                                  << "2147483649" << 0x80000001u;
    // Letters: the dialog starts from 0, and the stored flags stay as they were.
    QTest::newRow("letters, Cancel") << "Tmz" << "abc" << "0" << "checkBox_Bit0_GloballyValid" << false << "abc"
                                     << 0x12345678u;
}

void TestDebugManifest::flagsThroughEditor()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, shownInDialog);
    QFETCH(QString, toggle);
    QFETCH(bool, ok);
    QFETCH(QString, textAfter);
    QFETCH(uint, saved);

    withFamily(family, [&](auto p_kFamily) {
        using F = decltype(p_kFamily);
        typename F::Extension extension;
        extension.extensionFlags = 0x12345678u;
        typename F::Editor editor;
        editor.setManifestExtension(&extension);
        lineEdit(&editor, "Flags")->setText(text);

        ModalDriver driver;
        QString shown;
        driver.expect([&](QWidget* p_pkModal) {
            QCOMPARE(p_pkModal->parentWidget(), &editor);
            shown = lineEdit(p_pkModal, "FlagsValue")->text();
            p_pkModal->findChild<QCheckBox*>(toggle)->click();
            closeFlagsDialog(p_pkModal, ok);
        });
        editor.template findChild<QPushButton*>(QStringLiteral("pushButton_EditFlags"))->click();
        QCOMPARE(shown, shownInDialog);
        QCOMPARE(lineEdit(&editor, "Flags")->text(), textAfter);
        editor.saveToToken();
        QCOMPARE(extension.extensionFlags, saved);
        QVERIFY(driver.unexpected().isEmpty());
    });
}

void TestDebugManifest::fieldsSave_data()
{
    QTest::addColumn<QString>("field"); // Flags, Type, ManufacturingLot or Expiration
    QTest::addColumn<QString>("text");  // null: untouched; a number for the spin box
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<qint64>("saved");

    QTest::newRow("type, largest") << "Type" << "4294967295" << qint64(7) << qint64(4294967295);
    QTest::newRow("type, above 32 bits") << "Type" << "4294967296" << qint64(7) << qint64(7);
    QTest::newRow("type, negative") << "Type" << "-1" << qint64(7) << qint64(7);
    QTest::newRow("lot, empty") << "ManufacturingLot" << "" << qint64(7) << qint64(7);
    QTest::newRow("lot, edited") << "ManufacturingLot" << "12" << qint64(7) << qint64(12);
    QTest::newRow("flags, signed form") << "Flags" << "-2" << qint64(7) << qint64(0xfffffffe);
    QTest::newRow("flags untouched, bit 31") << "Flags" << QString() << qint64(0x80000001) << qint64(0x80000001);
    QTest::newRow("expiration, largest") << "Expiration" << "2147483647" << qint64(5) << qint64(2147483647);
    QTest::newRow("expiration untouched, negative") << "Expiration" << QString() << qint64(-5) << qint64(-5);
    QTest::newRow("expiration edited over negative") << "Expiration" << "3" << qint64(-5) << qint64(3);
}

void TestDebugManifest::fieldsSave()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(qint64, stored);
    QFETCH(qint64, saved);

    SvkSecureTokenManifestExtension extension;
    auto member = [&]() -> qint64 {
        if (field == QLatin1String("Flags"))
            return extension.extensionFlags;
        if (field == QLatin1String("Type"))
            return extension.tokenType;
        if (field == QLatin1String("ManufacturingLot"))
            return extension.manufacturingLot;
        return extension.expiration;
    };
    extension.extensionFlags = static_cast<quint32>(stored);
    extension.tokenType = static_cast<quint32>(stored);
    extension.manufacturingLot = static_cast<quint32>(stored);
    extension.expiration = static_cast<qint32>(stored);

    SvkDebugTokenManifestExtensionWidget editor;
    editor.setManifestExtension(&extension);
    auto* spinBox = editor.findChild<QSpinBox*>(QStringLiteral("spinBox_Expiration"));
    QCOMPARE(spinBox->suffix(), QStringLiteral("sec."));
    QCOMPARE(spinBox->minimum(), 0);
    if (!text.isNull()) {
        if (field == QLatin1String("Expiration"))
            spinBox->setValue(text.toInt());
        else
            lineEdit(&editor, field)->setText(text);
    }
    QCOMPARE(editor.getManifestExtension(), &extension);
    QCOMPARE(member(), saved);

    // The next save sees the field as stored now, so going back is a change as well.
    if (field != QLatin1String("Expiration") && !text.isNull() && saved != stored) {
        lineEdit(&editor, field)->setText(QString::number(stored));
        editor.saveToToken();
        QCOMPARE(member(), stored);
    }
}

void TestDebugManifest::refreshFromTokenWidget()
{
    TmzSecureToken token;
    auto* first = new TmzSecureTokenManifestExtensionPartId;
    auto* second = new TmzSecureTokenManifestExtensionPartId;
    token.manifestExtension->addPartId(first);
    token.manifestExtension->addPartId(second);
    TmzDebugTokenWidget widget;
    widget.setToken(&token);
    TmzDebugTokenManifestExtensionWidget* editor = widget.getTmzDebugTokenManifestExtensionWidget();
    auto nonceOf = [editor](int p_nIndex) {
        return lineEdit(editor->getPartIdTabWidget()->widget(p_nIndex), "Nonce")->text();
    };

    first->nonce[0] = 0x11;
    second->nonce[0] = 0x22;
    widget.updateTokenPartIdUi();
    QCOMPARE(nonceOf(0), QStringLiteral("00000000"));
    QCOMPARE(nonceOf(1), QStringLiteral("00000022"));
    widget.updateTokenPartIdUi(0);
    QCOMPARE(nonceOf(0), QStringLiteral("00000011"));
    widget.updateTokenPartIdUi(5); // no such tab
}

QTEST_MAIN(TestDebugManifest)
#include "tst_debugmanifest.moc"
