#include "SimplifiedTeePolicyTokenWidget.h"
#include "ui_SimplifiedTeePolicyTokenWidget.h"

#include "AppSettings.h"
#include "Converter.h"
#include "JsonObject.h"
#include "KeptValues.h"
#include "KeyHashHelper.h"
#include "KeyPoliciesModel.h"
#include "KeyPoliciesView.h"
#include "LogHandler.h"
#include "PolicyFlagsSelectionEditor.h"
#include "SPIDWidget.h"
#include "TabBatch.h"
#include "TabTitle.h"
#include "TeePolicyTokenTree.h"
#include "TokenHeaderWidget.h"
#include "TokenModel.h"
#include "TokenProfileEditor.h"
#include "TokenValue.h"
#include "ZQT_API.h"
#include "ZqtApiStatus.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <cstdio>
#include <utility>

namespace {

constexpr int kPolicyFlagsSize = 16;
constexpr int kBulletSize = 10;

const char* const kAdvancedProperty = "advanced";
const char* const kBootTargetTabProperty = "BootTargetTab";

QString linkText(bool p_bAdvanced)
{
    return p_bAdvanced ? QStringLiteral("<div id=\"advanced\"><a href=\"show_basic\">Show basic settings...</a></div>")
                       : QStringLiteral(
                           "<div id=\"advanced\"><a href=\"show_advanced\">Show advanced settings...</a></div>");
}

QString bulletColour(BootTargetProfileEditor::VRLMagicState p_eState)
{
    switch (p_eState) {
    case BootTargetProfileEditor::VRLMagicValid:
        return QStringLiteral("green");
    case BootTargetProfileEditor::VRLMagicIncomplete:
        return QStringLiteral("yellow");
    case BootTargetProfileEditor::VRLMagicInvalid:
        return QStringLiteral("red");
    case BootTargetProfileEditor::VRLMagicEmpty:
        break;
    }
    return QStringLiteral("grey");
}

// Visits every page of a tab widget and comes back to the current one, so
// that pages laid out while hidden take the sizes of the view just chosen.
// Screen updates stay off meanwhile: each change of page would otherwise
// switch them off and on again for every page.
void cycleTabs(QTabWidget* p_pkTabs)
{
    if (p_pkTabs->count() == 0)
        return;
    const bool holdUpdates = p_pkTabs->updatesEnabled();
    if (holdUpdates)
        p_pkTabs->setUpdatesEnabled(false);
    const int current = p_pkTabs->currentIndex();
    for (int i = 0; i < p_pkTabs->count(); ++i)
        p_pkTabs->setCurrentIndex(i);
    p_pkTabs->setCurrentIndex(current);
    if (holdUpdates)
        p_pkTabs->setUpdatesEnabled(true);
}

} // namespace

SimplifiedTeePolicyTokenWidget::SimplifiedTeePolicyTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_api(nullptr)
    , m_settings(nullptr)
    , m_logHandler(new LogHandler(QStringLiteral("LibTavrin"), QString()))
    , ui(new Ui_SimplifiedTeePolicyTokenWidget)
    , m_content(new QWidget)
    , m_linkLabel(new QLabel(this))
    , m_downloadMapper(new QSignalMapper(this))
    , m_browseMapper(new QSignalMapper(this))
    , m_model(nullptr)
    , m_antiCloning(false)
    , m_positions(new TeePolicyTokenTree)
    , m_keptValues(new KeptValues)
{
    setObjectName(QStringLiteral("SimplifiedTeePolicyTokenWidget"));

    auto* scrollArea = new QScrollArea(this);
    m_content->setParent(scrollArea);
    ui->setupUi(m_content);
    scrollArea->setWidget(m_content);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->installEventFilter(this);

    // The name goes first: the content is already polished (the scroll area
    // showed it), and only a new style sheet makes it match its selector again.
    m_content->setObjectName(QStringLiteral("SimplifiedTeePolicyTokenWidgetContent"));
    m_content->setStyleSheet(QStringLiteral("#SimplifiedTeePolicyTokenWidgetContent {background:#FFF;}"));
    scrollArea->setFrameShape(QFrame::NoFrame);

    m_linkLabel->setText(QStringLiteral("<html><body><div id=\"advanced\"></div></body></html>"));
    m_linkLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    layout->addWidget(m_linkLabel);

    struct KeyRow {
        QLineEdit* field;
        QToolButton* browse;
        QPushButton* download;
    };
    const KeyRow keyRows[] = {
        {ui->lineEdit_KeyIndex14, ui->toolButton_BrowseKeyIndex14, ui->pushButton_GetKeyHash14FromServer},
        {ui->lineEdit_KeyIndex15, ui->toolButton_BrowseKeyIndex15, ui->pushButton_GetKeyHash15FromServer},
        {ui->lineEdit_KeyIndex16, ui->toolButton_BrowseKeyIndex16, ui->pushButton_GetKeyHash16FromServer},
        {ui->lineEdit_KeyIndex17, ui->toolButton_BrowseKeyIndex17, ui->pushButton_GetKeyHash17FromServer},
    };
    int keyId = 14;
    for (const KeyRow& row : keyRows)
        row.field->setProperty("KeyId", keyId++);
    for (const KeyRow& row : keyRows) {
        m_browseMapper->setMapping(row.browse, row.field);
        m_downloadMapper->setMapping(row.download, row.field);
    }

    connect(ui->pushButton_KeyUsagePolicy, SIGNAL(clicked()), this, SLOT(onEditKeyUsagePolicies()));
    connect(ui->pushButton_DefaultMfgConfigFlags, SIGNAL(clicked()), this,
            SLOT(onEditManufacturingConfigurationFlags()));
    connect(ui->pushButton_DefaultUserConfigFlags, SIGNAL(clicked()), this, SLOT(onEditUserConfigurationFlags()));
    for (const KeyRow& row : keyRows)
        connect(row.browse, SIGNAL(clicked()), m_browseMapper, SLOT(map()));
    connect(m_browseMapper, SIGNAL(mapped(QWidget*)), this, SLOT(onOpenHash(QWidget*)));
    for (const KeyRow& row : keyRows)
        connect(row.download, SIGNAL(clicked()), m_downloadMapper, SLOT(map()));
    connect(m_downloadMapper, SIGNAL(mapped(QWidget*)), this, SLOT(onDownloadHash(QWidget*)));
    connect(m_linkLabel, SIGNAL(linkActivated(QString)), this, SLOT(onLinkClicked(QString)));
}

SimplifiedTeePolicyTokenWidget::~SimplifiedTeePolicyTokenWidget()
{
    delete ui;
    delete m_model;
}

QStandardItemModel* SimplifiedTeePolicyTokenWidget::getModel(bool update)
{
    if (update)
        saveUiToModel();
    return m_model;
}

QString SimplifiedTeePolicyTokenWidget::getPlatformName() const
{
    return m_platformName;
}

QString SimplifiedTeePolicyTokenWidget::getFileName() const
{
    return m_fileName;
}

bool SimplifiedTeePolicyTokenWidget::getAntiCloning() const
{
    return m_antiCloning;
}

QString SimplifiedTeePolicyTokenWidget::getPolicyVersion() const
{
    return m_policyVersion;
}

bool SimplifiedTeePolicyTokenWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* const scrollArea = qobject_cast<QScrollArea*>(watched);
    if (scrollArea != nullptr && event->type() == QEvent::Resize) {
        int width = m_content->minimumSizeHint().width();
        const QScrollBar* const bar = scrollArea->verticalScrollBar();
        if (bar != nullptr && bar->isVisible())
            width += bar->width();
        scrollArea->setMinimumWidth(width);
    }
    return false;
}

void SimplifiedTeePolicyTokenWidget::setAdvancedUi(bool p_bAdvanced)
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant advanced = widget->property(kAdvancedProperty);
        if (!advanced.isValid() || !advanced.toBool())
            continue;
        widget->setVisible(p_bAdvanced);
        const QWidget* const parent = widget->parentWidget();
        if (parent != nullptr && parent->layout() != nullptr)
            parent->layout()->invalidate();
    }
    layout()->invalidate();

    cycleTabs(ui->tabWidget_TokenProfiles);
    cycleTabs(ui->tabWidget_BootTargetProfiles);

    const QString link = linkText(p_bAdvanced);
    m_content->layout()->invalidate();
    static const QRegularExpression linkArea(QStringLiteral("<div id=\"advanced\">.*</div>"));
    QString text = m_linkLabel->text();
    text.replace(linkArea, link);
    m_linkLabel->setText(text);
}

void SimplifiedTeePolicyTokenWidget::updateBootTargetTab(int p_nIndex, BootTargetProfileEditor::VRLMagicState p_eState)
{
    QTabWidget* const tabs = ui->tabWidget_BootTargetProfiles;
    if (p_nIndex < 0 || p_nIndex >= tabs->count())
        return;
    // Each of the four bullets is read and scaled once, not once per tab.
    const QString file = QStringLiteral(":/tavrin/bullet-") + bulletColour(p_eState) + QStringLiteral(".png");
    const QString key = file + QStringLiteral("@%1").arg(kBulletSize);
    QPixmap bullet;
    if (!QPixmapCache::find(key, &bullet)) {
        bullet = QPixmap(file).scaled(kBulletSize, kBulletSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QPixmapCache::insert(key, bullet);
    }
    tabs->setTabIcon(p_nIndex, QIcon(bullet));
}

void SimplifiedTeePolicyTokenWidget::setFileName(const QString& p_sFileName)
{
    m_fileName = p_sFileName;
}

void SimplifiedTeePolicyTokenWidget::setPlatformName(const QString& p_sPlatformName)
{
    m_platformName = p_sPlatformName;
}

void SimplifiedTeePolicyTokenWidget::setAntiCloning(bool p_bAntiCloning)
{
    m_antiCloning = p_bAntiCloning;
}

void SimplifiedTeePolicyTokenWidget::setSettings(const AppSettings* p_pkSettings)
{
    m_settings = p_pkSettings;
}

void SimplifiedTeePolicyTokenWidget::setAPI(ZQT_API* p_pkApi)
{
    m_api = p_pkApi;
}

void SimplifiedTeePolicyTokenWidget::setModel(QStandardItemModel* p_pkModel)
{
    // A model replaced here is not deleted: the host may still hold it.
    m_positions->clear();
    if (p_pkModel == nullptr) {
        m_model = nullptr;
        loadUiFromModel();
        setAdvancedUi(false);
        return;
    }
    if (!TeePolicyTokenTree::accepts(p_pkModel)) {
        // Not a token tree: it stays the host's, and the view stays as it is.
        m_model = nullptr;
        loadUiFromModel();
        return;
    }
    m_positions->scan(p_pkModel, &m_policyVersion);
    m_model = p_pkModel;
    loadUiFromModel();
    setAdvancedUi(false);
}

void SimplifiedTeePolicyTokenWidget::onLinkClicked(const QString& p_sLink)
{
    if (p_sLink == QLatin1String("show_basic"))
        setAdvancedUi(false);
    else if (p_sLink == QLatin1String("show_advanced"))
        setAdvancedUi(true);
}

void SimplifiedTeePolicyTokenWidget::onVrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState p_eState)
{
    const auto* const page = qobject_cast<const QWidget*>(sender());
    if (page == nullptr)
        return;
    const QVariant tab = page->property(kBootTargetTabProperty);
    bool isNumber = false;
    const int index = tab.toInt(&isNumber);
    if (tab.isValid() && isNumber)
        updateBootTargetTab(index, p_eState);
}

bool SimplifiedTeePolicyTokenWidget::editFlags(const QString& sTitle, QLineEdit* p_pkField)
{
    if (p_pkField == nullptr)
        return false;
    unsigned char buffer[kPolicyFlagsSize] = {};
    unsigned char* bytes = buffer;
    // Bytes the text does not supply stay zero.
    Converter::convertStringToByteArray2(bytes, p_pkField->text(), kPolicyFlagsSize, false);

    const QPointer<QLineEdit> field(p_pkField);
    QPointer<PolicyFlagsSelectionEditor> dialog =
        new PolicyFlagsSelectionEditor(sTitle, m_platformName, buffer, true, this);
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog.isNull();
    if (accepted) {
        dialog->getPolicyFlags(buffer, kPolicyFlagsSize);
        if (!field.isNull())
            field->setText(Converter::convertByteArrayToHexString(buffer, kPolicyFlagsSize, false, true, false));
        m_policyVersion = dialog->version;
    }
    delete dialog;
    return accepted;
}

void SimplifiedTeePolicyTokenWidget::onEditUserConfigurationFlags()
{
    editFlags(tr("TEE Token - User Configuration Flags"), ui->lineEdit_DefaultUserConfigFlags);
}

void SimplifiedTeePolicyTokenWidget::onEditManufacturingConfigurationFlags()
{
    editFlags(tr("TEE Token - Manufacturing Configuration Flags"), ui->lineEdit_DefaultMfgConfigFlags);
}

void SimplifiedTeePolicyTokenWidget::onEditKeyUsagePolicies()
{
    editKeyPolicies(m_positions->index(TeePolicyTokenTree::KeyUsagePolicyItems));
}

void SimplifiedTeePolicyTokenWidget::editKeyPolicies(const QModelIndex& p_kRootData)
{
    QDialog dialog;
    dialog.setWindowTitle(tr("Key Usage Policies"));
    dialog.setWindowModality(Qt::ApplicationModal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply,
                                         Qt::Horizontal, &dialog);
    buttons->setCenterButtons(true);

    auto* model = new KeyPoliciesModel;
    model->setSource(m_model, p_kRootData);
    QTableView* view = KeyPoliciesView::create(&dialog, model);
    view->setAlternatingRowColors(true);
    const KeyPoliciesView::Size size = KeyPoliciesView::measure(view, &dialog);
    view->setMinimumWidth(size.fullWidth);
    view->setMinimumHeight(size.height);

    auto* label = new QLabel(&dialog);
    label->setText(QStringLiteral("<html><body><div>") + tr("Select additional SW keys for following components:")
                   + QStringLiteral("</div><div style=\"color:grey\">")
                   + tr("Be aware that due to boot flow dependencies for key policies, not all keys are available for "
                        "all components (check Security FAS for more details)")
                   + QStringLiteral("</div></body></html>"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(view);
    layout->addWidget(buttons);

    connect(buttons->button(QDialogButtonBox::Apply), SIGNAL(clicked()), model, SLOT(saveToSource()));
    connect(buttons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), model, SLOT(saveToSource()));
    connect(buttons, SIGNAL(accepted()), &dialog, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), &dialog, SLOT(reject()));

    dialog.show();
    view->setMinimumWidth(size.narrowWidth);
    dialog.exec();
}

namespace {

using Tree = TeePolicyTokenTree;

// The digits of a policy-flags value as the form shows it ("(h)" and up to
// 32 digits, the prefix optional). Upper-case digits are read too; only the
// editor's own form (lower case) goes back into the token without the
// stored text being kept.
const QRegularExpression kFlagsText(QStringLiteral("^([0-9a-fA-F]{0,32})$"));
const QRegularExpression kFlagsOwnForm(QStringLiteral("^[0-9a-f]{0,32}$"));
// The digits of a key hash: exactly 32, or nothing.
const QRegularExpression kHashText(QStringLiteral("^([0-9a-fA-F]{32}|)$"));
const QRegularExpression kHashOwnForm(QStringLiteral("^([0-9a-f]{32}|)$"));

constexpr int kMaxResetInterval = 2147483647;

void enable(std::initializer_list<QWidget*> p_kWidgets, bool p_bEnabled)
{
    for (QWidget* widget : p_kWidgets)
        widget->setEnabled(p_bEnabled);
}

} // namespace

QStringList SimplifiedTeePolicyTokenWidget::spidIdentifiers() const
{
    const SPIDWidget* spid = ui->widget_spid;
    return {spid->getPlatformFamilyID(false), spid->getProductLineID(false), spid->getHardwareModelID(false),
            spid->getCustomerID(false),       spid->getVendorID(false),      spid->getDeviceManufacturerID(false)};
}

void SimplifiedTeePolicyTokenWidget::loadUiFromModel()
{
    m_keptValues->clear();
    m_loadedSpid.clear();
    if (m_model == nullptr) {
        for (QLineEdit* field : {ui->lineEdit_DefaultUserConfigFlags, ui->lineEdit_DefaultMfgConfigFlags,
                                 ui->lineEdit_KeyIndex14, ui->lineEdit_KeyIndex15, ui->lineEdit_KeyIndex16,
                                 ui->lineEdit_KeyIndex17})
            field->clear();
        ui->spinBox_MfgWatchdogTimeout->setValue(0);
        // The pages go with the next token; until then they are only out of sight.
        TabBatch::removeAll(ui->tabWidget_TokenProfiles);
        TabBatch::removeAll(ui->tabWidget_BootTargetProfiles);
        ui->widget_Headers->loadFromModel(nullptr);
        updateEnabledStates();
        return;
    }

    const bool hasSpid = m_positions->isValid(Tree::SpidItems);
    if (hasSpid) {
        ui->widget_spid->loadItemsFromModel(m_positions->item(m_model, Tree::SpidItems));
        m_loadedSpid = spidIdentifiers();
    }
    ui->groupBox_spid->setProperty(kAdvancedProperty, hasSpid);
    ui->groupBox_spid->hide();

    if (QStandardItem* token = TokenModel::tokenNode(m_model))
        ui->widget_Headers->loadFromModel(token);

    loadPolicyFlags(ui->lineEdit_DefaultUserConfigFlags, m_positions->index(Tree::EndUserFlagsCell));
    loadPolicyFlags(ui->lineEdit_DefaultMfgConfigFlags, m_positions->index(Tree::ManufacturingFlagsCell));

    const QModelIndex interval = m_positions->index(Tree::ResetIntervalCell);
    if (interval.isValid()) {
        bool readable = false;
        const unsigned int seconds = Converter::convertStringToUInt32(interval.data().toString(), 0, &readable);
        QSpinBox* spin = ui->spinBox_MfgWatchdogTimeout;
        spin->setValue(seconds > static_cast<unsigned int>(kMaxResetInterval) ? kMaxResetInterval
                                                                                : static_cast<int>(seconds));
        m_keptValues->record(spin, interval.data(), spin->value(),
                             readable && seconds <= static_cast<unsigned int>(kMaxResetInterval));
    }

    loadKeyHash(ui->lineEdit_KeyIndex14, m_positions->index(Tree::KeyHash14Cell));
    loadKeyHash(ui->lineEdit_KeyIndex15, m_positions->index(Tree::KeyHash15Cell));
    loadKeyHash(ui->lineEdit_KeyIndex16, m_positions->index(Tree::KeyHash16Cell));
    loadKeyHash(ui->lineEdit_KeyIndex17, m_positions->index(Tree::KeyHash17Cell));

    loadProfiles();
    updateEnabledStates();
}

void SimplifiedTeePolicyTokenWidget::loadPolicyFlags(QLineEdit* p_pkField, const QModelIndex& p_kCell)
{
    if (!p_kCell.isValid())
        return;
    const QString stored = TokenValue::hexadecimalDigits(p_kCell.data().toString());
    const QRegularExpressionMatch match = kFlagsText.match(stored);
    const QString digits = match.hasMatch() ? match.captured(1).toLower() : QString();
    p_pkField->setText(QStringLiteral("%1").arg(digits, 32, QLatin1Char('0')));
    m_keptValues->record(p_pkField, p_kCell.data(), p_pkField->text(), kFlagsOwnForm.match(stored).hasMatch());
}

void SimplifiedTeePolicyTokenWidget::loadKeyHash(QLineEdit* p_pkField, const QModelIndex& p_kCell)
{
    if (!p_kCell.isValid())
        return;
    const QString stored = TokenValue::hexadecimalDigits(p_kCell.data().toString());
    const QRegularExpressionMatch match = kHashText.match(stored);
    p_pkField->setText(match.hasMatch() ? match.captured(1).toLower() : QString());
    m_keptValues->record(p_pkField, p_kCell.data(), p_pkField->text(), kHashOwnForm.match(stored).hasMatch());
}

void SimplifiedTeePolicyTokenWidget::loadProfiles()
{
    const TabBatch::LoadScope scope(m_content);
    TabBatch::removeAll(ui->tabWidget_TokenProfiles);
    qDeleteAll(m_tokenProfileEditors);
    m_tokenProfileEditors.clear();
    const QModelIndex tokenProfiles = m_positions->index(Tree::TokenProfileItems);
    if (tokenProfiles.isValid()) {
        TabBatch batch(ui->tabWidget_TokenProfiles);
        for (int row = 0; row < m_model->rowCount(tokenProfiles); ++row) {
            auto* page = new TokenProfileEditor(nullptr);
            const QString title = page->setRootIndex(m_model->index(row, 0, tokenProfiles));
            batch.add(page, TabTitle::fromName(title));
            m_tokenProfileEditors.append(page);
            connect(page, SIGNAL(editFlags(QString,QLineEdit*)), this, SLOT(editFlags(QString,QLineEdit*)));
        }
    }

    TabBatch::removeAll(ui->tabWidget_BootTargetProfiles);
    qDeleteAll(m_bootTargetProfileEditors);
    m_bootTargetProfileEditors.clear();
    const QModelIndex bootTargets = m_positions->index(Tree::BootTargetProfileItems);
    if (bootTargets.isValid()) {
        TabBatch batch(ui->tabWidget_BootTargetProfiles);
        for (int row = 0; row < m_model->rowCount(bootTargets); ++row) {
            auto* page = new BootTargetProfileEditor(nullptr);
            const QString title = page->setRootIndex(m_model->index(row, 0, bootTargets));
            const int tab = batch.add(page, TabTitle::fromName(title));
            m_bootTargetProfileEditors.append(page);
            page->setProperty(kBootTargetTabProperty, tab);
            connect(page, SIGNAL(editFlags(QString,QLineEdit*)), this, SLOT(editFlags(QString,QLineEdit*)));
            connect(page, SIGNAL(vrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)), this,
                    SLOT(onVrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)));
            updateBootTargetTab(tab, page->isVRLMagicValid());
        }
    }
}

void SimplifiedTeePolicyTokenWidget::updateEnabledStates()
{
    const bool userFlags = m_positions->isValid(Tree::EndUserFlagsCell);
    const bool mfgFlags = m_positions->isValid(Tree::ManufacturingFlagsCell);
    const bool interval = m_positions->isValid(Tree::ResetIntervalCell);
    ui->groupBox_DefaultConfiguration->setEnabled(userFlags || mfgFlags || interval);
    enable({ui->label_DefaultMfgConfigFlags, ui->lineEdit_DefaultMfgConfigFlags, ui->pushButton_DefaultMfgConfigFlags},
               mfgFlags);
    enable({ui->label_DefaultUserConfigFlags, ui->pushButton_DefaultUserConfigFlags,
                ui->lineEdit_DefaultUserConfigFlags},
               userFlags);
    enable({ui->label_MfgWatchdogTimeout, ui->spinBox_MfgWatchdogTimeout}, interval);

    const bool hash14 = m_positions->isValid(Tree::KeyHash14Cell);
    const bool hash15 = m_positions->isValid(Tree::KeyHash15Cell);
    const bool hash16 = m_positions->isValid(Tree::KeyHash16Cell);
    const bool hash17 = m_positions->isValid(Tree::KeyHash17Cell);
    const bool keyUsage = m_positions->isValid(Tree::KeyUsagePolicyItems);
    ui->groupBox_Keys->setEnabled(hash14 || hash15 || hash16 || hash17 || keyUsage);
    enable({ui->label_KeyIndex14, ui->lineEdit_KeyIndex14, ui->toolButton_BrowseKeyIndex14,
                ui->pushButton_GetKeyHash14FromServer},
               hash14);
    enable({ui->label_KeyIndex15, ui->lineEdit_KeyIndex15, ui->toolButton_BrowseKeyIndex15,
                ui->pushButton_GetKeyHash15FromServer},
               hash15);
    enable({ui->label_KeyIndex16, ui->lineEdit_KeyIndex16, ui->toolButton_BrowseKeyIndex16,
                ui->pushButton_GetKeyHash16FromServer},
               hash16);
    enable({ui->label_KeyIndex17, ui->lineEdit_KeyIndex17, ui->toolButton_BrowseKeyIndex17,
                ui->pushButton_GetKeyHash17FromServer},
               hash17);
    enable({ui->pushButton_KeyUsagePolicy, ui->label_KeyUsagePolicy}, keyUsage);

    const bool tokenProfiles = m_positions->isValid(Tree::TokenProfileItems);
    enable({ui->groupBox_TokenProfiles, ui->tabWidget_TokenProfiles}, tokenProfiles);
    const bool bootTargets = m_positions->isValid(Tree::BootTargetProfileItems);
    enable({ui->groupBox_BootTargetProfile, ui->tabWidget_BootTargetProfiles}, bootTargets);
}

void SimplifiedTeePolicyTokenWidget::saveUiToModel()
{
    if (m_model == nullptr)
        return;
    if (m_positions->isValid(Tree::SpidItems) && spidIdentifiers() != m_loadedSpid)
        ui->widget_spid->saveItemsToModel(m_positions->item(m_model, Tree::SpidItems));
    if (QStandardItem* token = TokenModel::tokenNode(m_model))
        ui->widget_Headers->saveToModel(token);

    const std::pair<QLineEdit*, Tree::Position> flagFields[] = {
        {ui->lineEdit_DefaultUserConfigFlags, Tree::EndUserFlagsCell},
        {ui->lineEdit_DefaultMfgConfigFlags, Tree::ManufacturingFlagsCell}};
    for (const auto& flags : flagFields) {
        const QString text = flags.first->text();
        writeText(m_positions->index(flags.second), flags.first, text, TokenValue::hexadecimal(text));
    }

    const QModelIndex interval = m_positions->index(Tree::ResetIntervalCell);
    if (interval.isValid()) {
        const QSpinBox* spin = ui->spinBox_MfgWatchdogTimeout;
        m_model->setData(interval, m_keptValues->toSave(spin, spin->value(), QVariant(spin->value())),
                         Qt::DisplayRole);
    }

    const std::pair<QLineEdit*, Tree::Position> hashes[] = {{ui->lineEdit_KeyIndex14, Tree::KeyHash14Cell},
                                                            {ui->lineEdit_KeyIndex15, Tree::KeyHash15Cell},
                                                            {ui->lineEdit_KeyIndex16, Tree::KeyHash16Cell},
                                                            {ui->lineEdit_KeyIndex17, Tree::KeyHash17Cell}};
    for (const auto& hash : hashes) {
        const QString text = hash.first->text();
        writeText(m_positions->index(hash.second), hash.first, text,
                  text.isEmpty() ? QString() : TokenValue::hexadecimal(text));
    }

    const QModelIndex version = m_positions->index(Tree::PolicyVersionCell);
    if (version.isValid())
        m_model->setData(version, m_policyVersion, Qt::DisplayRole);

    for (TokenProfileEditor* page : qAsConst(m_tokenProfileEditors))
        page->saveToModel(m_model);
    for (BootTargetProfileEditor* page : qAsConst(m_bootTargetProfileEditors))
        page->saveToModel(m_model);
}

void SimplifiedTeePolicyTokenWidget::writeText(const QModelIndex& p_kCell, const QObject* p_pkField,
                                               const QString& p_sShown, const QString& p_sFromField)
{
    if (p_kCell.isValid())
        m_model->setData(p_kCell, m_keptValues->toSave(p_pkField, p_sShown, p_sFromField), Qt::DisplayRole);
}

// ---------------------------------------------------------------------------
// Hardware SPID choice and key hashes

namespace {

// The one ContentID, besides "*", that grants the retrieval of public keys.
const QLatin1String kKeyRetrievalContentId("0x2451575A");
// fetchPublicKey is only asked for keys kept at this location.
constexpr int kServiceKeyLocation = 2;
constexpr quint32 kStatusPreset = 0xFFFF0000u;

// The service's text for a status code; never null.
const char* statusText(int p_nStatus)
{
    const char* text = VLTX_STR_GENERAL;
    switch (static_cast<quint32>(p_nStatus)) {
    case 0: text = VLTX_STR_OK; break;
    case 0x10001: text = VLTX_STR_SIGNING_FAIL; break;
    case 0x10002: text = VLTX_STR_SIGNING_INVALID_INPUT; break;
    case 0x10003: text = VLTX_STR_SIGNING_OUTPUT_BUFFER_INVALID; break;
    case 0x10004: text = VLTX_STR_VLTX_SIGNING_SPID_KEY_ID_COMBINATION; break;
    case 0x10005: text = VLTX_STR_SIGNING_INVALID_SPID; break;
    case 0x10006: text = VLTX_STR_SIGNING_CAN_NOT_READ_CLIENT_INI_FILE; break;
    case 0x10007: text = VLTX_STR_SIGNING_INVALID_CLIENT_INI_FILE; break;
    case 0x10008: text = VLTX_STR_SIGNING_INVALID_COMPONENT_COUNT; break;
    case 0x10009: text = VLTX_STR_SIGNING_ACL_MISMATCH; break;
    case 0x10010: text = VLTX_STR_SIGNING_INVALID_COMPONENT_LENGTH; break;
    case 0x20001: text = VLTX_STR_AUTHORIZATION_DENY; break;
    case 0x20002: text = VLTX_STR_AUTHORIZATION_INVALID_WWID; break;
    case 0x20003: text = VLTX_STR_AUTHORIZATION_USER_CERTIFICATE_NOT_VALID; break;
    case 0x40001: text = VLTX_STR_SCREENING_DENY; break;
    case 0x50001: text = VLTX_STR_PUBKEY_INVALID_INPUT; break;
    case 0x50002: text = VLTX_STR_PUBKEY_SPID_KEY_ID_COMBINATION; break;
    case 0x50003: text = VLTX_STR_PUBKEY_HSM_KEY_NOT_FOUND; break;
    case 0xFFFF0001: text = VLTX_STR_GENERAL_SS_NOT_INITIALIZED; break;
    case 0xFFFF0002: text = VLTX_STR_GENERAL_NOT_IMPLEMENTED; break;
    case 0xFFFF0003: text = VLTX_STR_GENERAL_INTERNAL_ERROR; break;
    case 0xFFFF0010: text = VLTX_STR_GENERAL_LOCAL_SIGNING_FAIL; break;
    default: break;
    }
    return text != nullptr ? text : "";
}

// Shows a cursor on a widget for as long as it lives, or until release().
class CursorGuard
{
public:
    CursorGuard(QWidget* p_pkWidget, Qt::CursorShape p_eShape)
        : m_widget(p_pkWidget)
    {
        m_widget->setCursor(p_eShape);
    }
    ~CursorGuard() { release(); }
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

    void release()
    {
        if (m_widget != nullptr)
            m_widget->unsetCursor();
        m_widget = nullptr;
    }

private:
    QWidget* m_widget;
};

// Overwrites the bytes of a text that held a secret, in a way the compiler
// cannot drop as a dead store.
void wipe(QByteArray& p_kBytes)
{
    if (!p_kBytes.isEmpty())
        OPENSSL_cleanse(p_kBytes.data(), static_cast<size_t>(p_kBytes.size()));
}

void wipe(std::string& p_sText)
{
    if (!p_sText.empty())
        OPENSSL_cleanse(&p_sText[0], p_sText.size());
}

// What the signing service is called with, read from the settings in the
// order the calls need: certificate, password, HSM configuration. The
// password copy is wiped when the credentials go.
struct SigningCredentials {
    explicit SigningCredentials(const AppSettings& p_kSettings)
        : certificateFilePath(p_kSettings.getProdCertificateFilePath().toUtf8().toStdString())
    {
        QString plain = p_kSettings.getProdPassword();
        QByteArray utf8 = plain.toUtf8();
        password.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
        wipe(utf8);
        if (!plain.isEmpty())
            OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()) * sizeof(QChar));
        hsmConfigFilePath = p_kSettings.getHSMConfigFilePath().toUtf8().toStdString();
    }
    ~SigningCredentials() { wipe(password); }
    SigningCredentials(const SigningCredentials&) = delete;
    SigningCredentials& operator=(const SigningCredentials&) = delete;

    std::string certificateFilePath;
    std::string password;
    std::string hsmConfigFilePath;
};

// A hash text as the key fields show it: without a leading "(h)".
QString shownHash(const QString& p_sHash)
{
    return TokenValue::hexadecimalDigits(p_sHash);
}

// "0102A0" as "01:02:A0".
QString formattedSpid(QString p_sSpid)
{
    p_sSpid.replace(QRegularExpression(QStringLiteral("(..)")), QStringLiteral("\\1:"));
    p_sSpid.replace(QRegularExpression(QStringLiteral(":$")), QString());
    return p_sSpid;
}

// The key of a permissions answer that was missing or badly formed, as the
// trace line and the user are told.
QString formatFault(int p_nStatus, const QString& p_sKey)
{
    return p_nStatus == JsonObject::BadFormat
               ? QStringLiteral("User permissions invalid format (bad %1 key format) - Operation aborted").arg(p_sKey)
               : QStringLiteral("User permissions invalid format (no %1 key) - Operation aborted").arg(p_sKey);
}

bool isLookupFault(int p_nStatus)
{
    return p_nStatus == JsonObject::BadFormat || p_nStatus == JsonObject::Missing;
}

} // namespace

void SimplifiedTeePolicyTokenWidget::writeTrace(bool p_bError, const QString& p_sLogMessage,
                                                const QString& p_sOutputMessage) const
{
    if (!p_sLogMessage.isNull())
        m_logHandler->logMessage(static_cast<Logger::LogLevel>(3), p_sLogMessage);
    const QByteArray line = '[' + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8()
                            + (p_bError ? "] ZQT - [Error] " : "] ZQT - [Info] ") + p_sOutputMessage.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

QString SimplifiedTeePolicyTokenWidget::getSPID()
{
    if (m_settings == nullptr) {
        writeTrace(true, QString(), QStringLiteral("Missing settings in Tee policy"));
        return QString();
    }
    if (m_api == nullptr) {
        writeTrace(true, QString(), QStringLiteral("Missing API in Tee policy"));
        return QString();
    }

    CursorGuard cursor(this, Qt::WaitCursor);
    const auto info = [this](const QString& p_sMessage) { writeTrace(false, p_sMessage, p_sMessage); };
    const QString permissionsTitle = tr("Get User Permissions");
    // Every way the answer can be unreadable ends here: traced, and told to
    // the user, who would otherwise see nothing happen.
    const auto abortUnreadable = [this, &cursor, &permissionsTitle](const QString& p_sOutputMessage) {
        writeTrace(true, QStringLiteral("User permissions can't be parsed!"), p_sOutputMessage);
        cursor.release();
        QMessageBox::critical(this, permissionsTitle,
                              tr("The user permissions received from the signing service could not be read:\n%1")
                                  .arg(p_sOutputMessage),
                              QMessageBox::Ok);
        return QString();
    };

    info(QStringLiteral("calling API to fetch permissions..."));
    int status = static_cast<int>(kStatusPreset);
    char* answer = nullptr;
    int result = 0;
    {
        SigningCredentials credentials(*m_settings);
        result = m_api->getUserPermissions(credentials.hsmConfigFilePath, credentials.password,
                                           credentials.certificateFilePath, &status, &answer);
    }
    const QString text = QString::fromUtf8(statusText(status));
    info(QStringLiteral("Done! Error code returned = ") + text);

    if (result != 0 || status != 0) {
        cursor.release();
        writeTrace(true, QStringLiteral("Can't get user permissions!"), QStringLiteral("Can't get user permissions!"));
        QMessageBox::critical(this, permissionsTitle, QStringLiteral("Error getting user permissions: %1").arg(text),
                              QMessageBox::Ok);
        return QString();
    }

    // The buffer stays the API object's; what is parsed is our copy. The
    // answer names the user's rights, so only its size goes to the output.
    const QByteArray received(answer != nullptr ? answer : "");
    writeTrace(false, QStringLiteral("User permissions have been retrieved successfully!"),
               QStringLiteral("User permissions have been retrieved successfully:\n(answer of %1 bytes)")
                   .arg(received.size()));

    // Some services write the answer with single quotes; only such an
    // answer, which does not parse as it is, gets them turned into double
    // quotes, so that an apostrophe inside a valid answer's name survives.
    JsonObject root;
    if (!root.loadMemory(received, nullptr)) {
        QByteArray requoted = received;
        requoted.replace('\'', '"');
        if (!root.loadMemory(requoted, nullptr))
            return abortUnreadable(QStringLiteral("User permissions can't be parsed! - Operation aborted"));
    }

    JsonObjectList rights;
    const int rightsStatus = root.getObjectList(QStringLiteral("UserRights"), rights);
    if (isLookupFault(rightsStatus))
        return abortUnreadable(formatFault(rightsStatus, QStringLiteral("UserRights")));
    info(QStringLiteral("number of user rights = %1").arg(rights.size()));

    // On the heap: as the editor's child it goes with the editor, which the
    // host may delete while the dialog runs.
    std::unique_ptr<QDialog> owned(new QDialog(this));
    const QPointer<QDialog> alive(owned.get());
    QDialog& dialog = *owned;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Select hardware:"), &dialog));
    auto* hardware = new QComboBox(&dialog);
    layout->addWidget(hardware);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, SIGNAL(accepted()), &dialog, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), &dialog, SLOT(reject()));

    const QByteArray lastSpid = QByteArray::fromStdString(m_lastHardwareSpid);
    int preselected = -1;
    for (const JsonObject& right : rights) {
        QString spid;
        QString name;
        const int spidStatus = right.getString(QStringLiteral("SPID"), spid);
        if (isLookupFault(spidStatus))
            return abortUnreadable(formatFault(spidStatus, QStringLiteral("SPID")));
        const int nameStatus = right.getString(QStringLiteral("Name"), name);
        if (isLookupFault(nameStatus))
            return abortUnreadable(formatFault(nameStatus, QStringLiteral("Name")));
        info(QStringLiteral("SPID = ") + spid + QStringLiteral(" ; Name = ") + name);

        JsonObjectList useCases;
        const int useCasesStatus = right.getObjectList(QStringLiteral("UseCases"), useCases);
        if (isLookupFault(useCasesStatus))
            return abortUnreadable(formatFault(useCasesStatus, QStringLiteral("UseCases")));

        for (const JsonObject& useCase : useCases) {
            QString contentId;
            if (isLookupFault(useCase.getString(QStringLiteral("ContentID"), contentId)))
                continue;
            if (contentId != QLatin1String("*") && contentId != kKeyRetrievalContentId)
                continue;
            // The hardware chosen last wins (its last entry); failing that,
            // the first one named after the platform.
            if (spid.toUtf8() == lastSpid)
                preselected = hardware->count();
            else if (preselected == -1 && name.contains(m_platformName))
                preselected = hardware->count();
            hardware->addItem(name + QStringLiteral(" (") + formattedSpid(spid) + QLatin1Char(')'), spid);
            break;
        }
    }
    cursor.release();

    if (hardware->count() == 0)
        return QString();
    hardware->setCurrentIndex(preselected);
    const int choice = dialog.exec();
    if (alive.isNull()) {
        // Deleted with the editor: neither may be touched any more.
        (void)owned.release();
        return QString();
    }
    if (choice != QDialog::Accepted || hardware->currentIndex() < 0)
        return QString();
    return hardware->currentData(Qt::UserRole).toString();
}

void SimplifiedTeePolicyTokenWidget::onOpenHash(QWidget* p_pkWidget)
{
    auto* field = qobject_cast<QLineEdit*>(p_pkWidget);
    if (field == nullptr)
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open key file"), m_fileName,
                                                      tr("PEM Files (*.pem)") + QStringLiteral(";;")
                                                          + tr("All files (*)"));
    if (!path.isEmpty())
        computeHash(path, field);
}

void SimplifiedTeePolicyTokenWidget::computeHash(const QString& p_sPath, QLineEdit* p_pkLineEdit)
{
    if (p_pkLineEdit == nullptr)
        return;
    const QString hash = KeyHashHelper::getKeyHash(p_sPath);
    // A file without a key must not cost the token the hash it holds.
    if (hash.isEmpty()) {
        QMessageBox::warning(this, tr("Public key error"),
                             tr("Unable to read an RSA public key from file \"%1\"").arg(QDir::toNativeSeparators(p_sPath)),
                             QMessageBox::Ok);
        return;
    }
    p_pkLineEdit->setText(shownHash(hash));
}

void SimplifiedTeePolicyTokenWidget::onDownloadHash(QWidget* p_pkWidget)
{
    if (m_settings == nullptr) {
        writeTrace(true, QString(), QStringLiteral("Missing settings in Tee policy"));
        return;
    }
    if (m_api == nullptr) {
        writeTrace(true, QString(), QStringLiteral("Missing API in Tee policy"));
        return;
    }
    if (m_settings->getKeyLocation() != kServiceKeyLocation)
        return;
    auto* field = qobject_cast<QLineEdit*>(p_pkWidget);
    if (field == nullptr)
        return;
    const QVariant keyIdValue = field->property("KeyId");
    bool numeric = false;
    const unsigned int keyId = keyIdValue.isNull() ? 0u : keyIdValue.toUInt(&numeric);
    if (!numeric)
        return;

    const QString spid = getSPID();
    if (spid.isNull())
        return;
    m_lastHardwareSpid = spid.toUtf8().toStdString();

    CursorGuard cursor(this, Qt::BusyCursor);
    const QString title = tr("Download public key");
    const auto fail = [this, &cursor, &title](const QString& p_sTrace, const QString& p_sUserText) {
        writeTrace(true, p_sTrace, p_sTrace);
        cursor.release();
        QMessageBox::warning(this, title, p_sUserText, QMessageBox::Ok);
    };

    const unsigned int keyLocation = static_cast<unsigned int>(m_settings->getKeyLocation());
    unsigned char* keyBuffer = nullptr;
    unsigned int keyLength = 0;
    int error = 0;
    bool fetched = false;
    {
        SigningCredentials credentials(*m_settings);
        fetched = m_api->fetchPublicKey(credentials.hsmConfigFilePath, credentials.password,
                                        credentials.certificateFilePath, keyLocation, m_lastHardwareSpid, keyId,
                                        keyBuffer, keyLength, &error);
    }
    // Ours from here on, whatever the result says.
    const std::unique_ptr<unsigned char[]> key(keyBuffer);

    if (!fetched) {
        fail(QStringLiteral("Can't fetch public key #%1!").arg(keyId),
             tr("Unable to fetch public key #%1 from the signing service.").arg(keyId));
        return;
    }
    if (key == nullptr || keyLength == 0) {
        fail(QStringLiteral("No public key #%1 received!").arg(keyId),
             tr("The signing service sent no public key #%1.").arg(keyId));
        return;
    }
    const QString hash = KeyHashHelper::getKeyHashFromBinaryKey(key.get(), keyLength);
    if (hash.isEmpty()) {
        fail(QStringLiteral("Public key #%1 received can't be hashed!").arg(keyId),
             tr("The public key #%1 sent by the signing service is not an RSA public key.").arg(keyId));
        return;
    }
    field->setText(shownHash(hash));
}
