#include "DatagroupFlagsEditor.h"
#include "DebugConfigurationFlagsEditor.h"
#include "GenericConfigurationFlagsEditor.h"
#include "ModalDriver.h"
#include "SubgroupFlagsEditor.h"
#include "TokenFlagsEditor.h"
#include "WidgetProbes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds a dialog of the class named @p className; the five share their
// operations through FlagWordDialog.
FlagWordDialog* makeDialog(const QString& className, QWidget* parent, int value)
{
    if (className == QLatin1String("TokenFlagsEditor"))
        return new TokenFlagsEditor(parent, value);
    if (className == QLatin1String("DatagroupFlagsEditor"))
        return new DatagroupFlagsEditor(parent, value);
    if (className == QLatin1String("SubgroupFlagsEditor"))
        return new SubgroupFlagsEditor(parent, value);
    if (className == QLatin1String("DebugConfigurationFlagsEditor"))
        return new DebugConfigurationFlagsEditor(parent, value);
    return new GenericConfigurationFlagsEditor(parent, value);
}

// Check boxes of each class in mask order, with their masks.
QList<QPair<QString, int>> boxesOf(const QString& className)
{
    if (className == QLatin1String("TokenFlagsEditor"))
        return {{"checkBox_DisableDeviceBinding", 1}, {"checkBox_DisableLifetimeBinding", 2},
                {"checkBox_EnableTokenAccessControl", 4}};
    if (className == QLatin1String("DatagroupFlagsEditor"))
        return {{"checkBox_MinimumVersionUpdate", 1}};
    if (className == QLatin1String("SubgroupFlagsEditor"))
        return {{"checkBox_OnlineEncryptionUsed", 1}, {"checkBox_OfflineEncryptionUsed", 2}};
    if (className == QLatin1String("DebugConfigurationFlagsEditor"))
        return {{"checkBox_RavdinJtag", 1},         {"checkBox_RavdinRomTracking", 2},
                {"checkBox_DcuOrvexPersonality", 4}, {"checkBox_DcuOemPersonality", 8},
                {"checkBox_RavdinPtiTracking", 16},  {"checkBox_DisableDhcp", 32}};
    return {{"checkBox_Arb", 1}, {"checkBox_Debug", 2}, {"checkBox_Simlock", 4}, {"checkBox_RpmbInit", 8}};
}

QStringList tickedBoxes(const QDialog* dialog)
{
    QStringList ticked;
    for (const auto& box : boxesOf(QString::fromLatin1(dialog->metaObject()->className()))) {
        auto* checkBox = dialog->findChild<QCheckBox*>(box.first);
        if (checkBox != nullptr && checkBox->isChecked())
            ticked << box.first;
    }
    return ticked;
}

QString fieldText(const QDialog* dialog)
{
    return WidgetProbes::fieldTexts(dialog, {QStringLiteral("lineEdit_FlagsValue")}).first();
}

const QStringList kClasses = {"TokenFlagsEditor", "DatagroupFlagsEditor", "SubgroupFlagsEditor",
                              "DebugConfigurationFlagsEditor", "GenericConfigurationFlagsEditor"};

} // namespace

class TestFlagDialogs : public QObject
{
    Q_OBJECT

private slots:
    void runModally_data();
    void runModally();
    void form_data();
    void form();
    void initShowsWithoutStoring_data();
    void initShowsWithoutStoring();
};

void TestFlagDialogs::runModally_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("tickedAtStart");
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QString>("fieldAfterToggles");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expectedValue");

    const QString token = QStringLiteral("TokenFlagsEditor");
    const QString datagroup = QStringLiteral("DatagroupFlagsEditor");
    const QString subgroup = QStringLiteral("SubgroupFlagsEditor");
    const QString debug = QStringLiteral("DebugConfigurationFlagsEditor");
    const QString generic = QStringLiteral("GenericConfigurationFlagsEditor");
    const QString device = QStringLiteral("checkBox_DisableDeviceBinding");
    const QString lifetime = QStringLiteral("checkBox_DisableLifetimeBinding");
    const QString access = QStringLiteral("checkBox_EnableTokenAccessControl");

    QTest::newRow("token 0, OK") << token << 0 << QStringList() << QStringList() << "0" << true << 0;
    QTest::newRow("token 9, two toggles, OK")
        << token << 9 << QStringList{device} << QStringList{lifetime, device} << "10" << true << 10;
    QTest::newRow("token -1, every box ticked")
        << token << -1 << QStringList{device, lifetime, access} << QStringList{device} << "-2" << true << -2;
    QTest::newRow("token 9, Cancel keeps the value")
        << token << 9 << QStringList{device} << QStringList{access} << "13" << false << 9;
    QTest::newRow("token, high bits survive")
        << token << 0x7ffffff8 << QStringList() << QStringList{access, lifetime, access} << "2147483642" << true
        << 0x7ffffffa;
    QTest::newRow("datagroup 2, uncovered bit kept")
        << datagroup << 2 << QStringList()
        << QStringList{"checkBox_MinimumVersionUpdate", "checkBox_MinimumVersionUpdate"} << "2" << true << 2;
    QTest::newRow("datagroup 2, tick") << datagroup << 2 << QStringList() << QStringList{"checkBox_MinimumVersionUpdate"}
                                       << "3" << true << 3;
    QTest::newRow("subgroup 1, tick offline")
        << subgroup << 1 << QStringList{"checkBox_OnlineEncryptionUsed"}
        << QStringList{"checkBox_OfflineEncryptionUsed"} << "3" << true << 3;
    QTest::newRow("subgroup bit 31 only")
        << subgroup << int(0x80000000u) << QStringList() << QStringList{"checkBox_OnlineEncryptionUsed"}
        << "-2147483647" << true << int(0x80000001u);
    QTest::newRow("debug 63, untick HDCP")
        << debug << 63
        << QStringList{"checkBox_RavdinJtag",        "checkBox_RavdinRomTracking", "checkBox_DcuOrvexPersonality",
                       "checkBox_DcuOemPersonality", "checkBox_RavdinPtiTracking", "checkBox_DisableDhcp"}
        << QStringList{"checkBox_DisableDhcp"} << "31" << true << 31;
    QTest::newRow("debug 64, uncovered bit kept") << debug << 64 << QStringList()
                                                  << QStringList{"checkBox_DcuOemPersonality"} << "72" << true << 72;
    QTest::newRow("debug, Cancel") << debug << 64 << QStringList() << QStringList{"checkBox_RavdinJtag"} << "65"
                                   << false << 64;
    QTest::newRow("generic 10, OK") << generic << 10 << QStringList{"checkBox_Debug", "checkBox_RpmbInit"}
                                    << QStringList() << "10" << true << 10;
    QTest::newRow("generic, two ticks over high bits")
        << generic << 0x7ffffff0 << QStringList() << QStringList{"checkBox_Arb", "checkBox_Simlock"}
        << "2147483637" << true << 0x7ffffff5;
    QTest::newRow("generic, Cancel") << generic << 10 << QStringList{"checkBox_Debug", "checkBox_RpmbInit"}
                                     << QStringList{"checkBox_Debug"} << "8" << false << 10;
}

void TestFlagDialogs::runModally()
{
    QFETCH(QString, className);
    QFETCH(int, value);
    QFETCH(QStringList, tickedAtStart);
    QFETCH(QStringList, toggles);
    QFETCH(QString, fieldAfterToggles);
    QFETCH(bool, ok);
    QFETCH(int, expectedValue);

    QWidget parent;
    FlagWordDialog* dialog = makeDialog(className, &parent, value);
    QCOMPARE(dialog->parent(), &parent);
    QCOMPARE(fieldText(dialog), QString::number(value));
    QCOMPARE(tickedBoxes(dialog), tickedAtStart);

    ModalDriver driver;
    QString shown;
    driver.expect([&](QWidget* modal) {
        for (const QString& name : toggles) {
            auto* box = modal->findChild<QCheckBox*>(name);
            QVERIFY2(box != nullptr, qPrintable(name));
            box->click();
        }
        shown = fieldText(dialog);
        auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons != nullptr);
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const int result = dialog->exec();
    // The value is read right after exec(), as every caller does.
    const int flags = dialog->getFlagsValue();
    delete dialog;

    QVERIFY(driver.unexpected().isEmpty());
    QCOMPARE(shown, fieldAfterToggles);
    QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(flags, expectedValue);
}

void TestFlagDialogs::form_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<QStringList>("emptyLabels");
    QTest::addColumn<int>("alignment");

    const int centred = int(Qt::AlignHCenter | Qt::AlignVCenter);
    const int defaultAlignment = int(Qt::AlignLeft | Qt::AlignVCenter);

    QTest::newRow("TokenFlagsEditor")
        << "TokenFlagsEditor" << "Token Flags Selection" << QSize(286, 180)
        << "Select the flags for the token from the list below:" << "label_2"
        << QStringList{"Disable Device binding", "Disable Lifetime binding", "Enable Token AccessControl"}
        << QStringList{"Set when binding to the part specific ID should be bypassed. NOTE: Effective Policy Config "
                       "and Policy Token settings control whether this flag is respected or not.",
                       "Set when the lifetime of the Token should not be controlled. NOTE: Effective Policy Config "
                       "and Policy Token settings control whether this flag is respected or not.",
                       "Set when the Token is confidential, and must not be accessible from external TEE interfaces"}
        << QStringList() << centred;
    QTest::newRow("DatagroupFlagsEditor")
        << "DatagroupFlagsEditor" << "Datagroup Flags Selection" << QSize(309, 128)
        << "Select the flags for the datagroup from the list below:" << "label_3"
        << QStringList{"Minimum Version Update"}
        << QStringList{"When set, the value of the Datagroup Version field is set as a new minimum version number for "
                       "future consumption of Tokens belonging to this Datagroup."}
        << QStringList() << centred;
    QTest::newRow("SubgroupFlagsEditor")
        << "SubgroupFlagsEditor" << "Subgroup Flags Selection" << QSize(304, 154)
        << "Select the flags for the subgroup from the list below:" << "label_2"
        << QStringList{"Online encryption used", "Offline encryption used"}
        << QStringList{"Encrypted with RKEK, Crypt ID and Datagroup ID derived key (online scheme)",
                       "Encrypted with key provided RSA encrypted in subgroup 6 (offline scheme)"}
        << QStringList() << centred;
    QTest::newRow("DebugConfigurationFlagsEditor")
        << "DebugConfigurationFlagsEditor" << "Debug Configuration Flags Selection" << QSize(400, 290)
        << "Select the flags for the debug configuration from the list below:" << "label_3"
        << QStringList{"Enable Ravdin JTAG",         "Enable Ravdin ROM Tracking", "Enable DCU Orvex Personality",
                       "Enable DCU OEM Personality", "Enable Ravdin PTI Tracking", "Disable HDCP"}
        << QStringList{"", "", "", "", "", ""} << QStringList{"label_2", "label_4", "label_5", "label_6", "label_7", "label_8", "label_9"}
        << defaultAlignment;
    QTest::newRow("GenericConfigurationFlagsEditor")
        << "GenericConfigurationFlagsEditor" << "Generic Configuration Flags Selection" << QSize(400, 243)
        << "Select the flags for the generic configuration from the list below:" << "label_7"
        << QStringList{"Enable ARB", "Enable Debug", "Enable Simlock", "Enable RPMB Init"} << QStringList{"", "", "", ""}
        << QStringList{"label_2", "label_3", "label_4", "label_5", "label_6"} << defaultAlignment;
}

void TestFlagDialogs::form()
{
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, prompt);
    QFETCH(QString, valueLabel);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, toolTips);
    QFETCH(QStringList, emptyLabels);
    QFETCH(int, alignment);

    QScopedPointer<QDialog> dialog(makeDialog(className, nullptr, 0));
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), className);
    QCOMPARE(dialog->objectName(), className);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->size(), size);

    auto* label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), prompt);
    auto* flagsLabel = dialog->findChild<QLabel*>(valueLabel);
    QVERIFY(flagsLabel != nullptr);
    QCOMPARE(flagsLabel->text(), QStringLiteral("Flags value:"));
    for (const QString& name : emptyLabels) {
        auto* empty = dialog->findChild<QLabel*>(name);
        QVERIFY2(empty != nullptr && empty->text().isEmpty(), qPrintable(name));
    }

    // The boxes stand one per grid row, in mask order, with their texts and tooltips.
    const auto boxes = boxesOf(className);
    QCOMPARE(boxes.size(), texts.size());
    auto* grid = dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid != nullptr);
    QList<QWidget*> tabStops;
    for (int i = 0; i < boxes.size(); ++i) {
        auto* box = dialog->findChild<QCheckBox*>(boxes.at(i).first);
        QVERIFY2(box != nullptr, qPrintable(boxes.at(i).first));
        QCOMPARE(box->text(), texts.at(i));
        QCOMPARE(box->toolTip(), toolTips.at(i));
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, i);
        tabStops << box;
    }

    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_FlagsValue"));
    QVERIFY(field != nullptr);
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->maximumWidth(), 51);
    QCOMPARE(int(field->alignment()), alignment);
    tabStops << field;

    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QVERIFY(buttons->centerButtons());

    // Tab order: the boxes in mask order, the value field, then the buttons.
    QWidget* next = tabStops.first();
    for (int i = 1; i < tabStops.size(); ++i) {
        do
            next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus));
        QCOMPARE(next, tabStops.at(i));
    }
    do
        next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus));
    QCOMPARE(next->parentWidget(), buttons);
}

void TestFlagDialogs::initShowsWithoutStoring_data()
{
    QTest::addColumn<QString>("className");
    for (const QString& className : kClasses)
        QTest::newRow(qPrintable(className)) << className;
}

void TestFlagDialogs::initShowsWithoutStoring()
{
    QFETCH(QString, className);
    const auto boxes = boxesOf(className);
    QScopedPointer<FlagWordDialog> dialog(makeDialog(className, nullptr, 0));

    // The first and the last box ticked, with a bit that no box covers.
    const int value = boxes.first().second | boxes.last().second | 0x1000;
    QStringList expected{boxes.first().first};
    if (boxes.size() > 1)
        expected << boxes.last().first;

    dialog->Init(value);
    QCOMPARE(tickedBoxes(dialog.data()), expected);
    QCOMPARE(fieldText(dialog.data()), QString::number(value));
    QCOMPARE(dialog->getFlagsValue(), 0);

    dialog->updateDisplay(0);
    QCOMPARE(tickedBoxes(dialog.data()), QStringList());
    QCOMPARE(fieldText(dialog.data()), QStringLiteral("0"));

    // Setting a mask directly changes the field only.
    dialog->updateFlagsValueFromUserSelection(true, boxes.last().second);
    QCOMPARE(tickedBoxes(dialog.data()), QStringList());
    QCOMPARE(fieldText(dialog.data()), QString::number(boxes.last().second));
    QCOMPARE(dialog->getFlagsValue(), 0);
}

QTEST_MAIN(TestFlagDialogs)
#include "tst_flagdialogs.moc"
