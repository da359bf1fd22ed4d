/*
 * Shows a token tree, held in a QStandardItemModel, as a form and writes the form back into the
 * tree on request. setModel scans the tree for the positions of its parts, and loadUiFromModel
 * fills the fields and builds a tab page per profile. Edits then stay in the widgets until
 * getModel(true) runs saveUiToModel, except for key usage policies, which have their own dialog on
 * the model. The position table decides what can be edited: a part the tree lacks is disabled and
 * skipped on saving. Stored values are recorded at loading and consulted again at saving. Key
 * hashes come from PEM files or the signing service.
 */
#include "SimplifiedTeePolicyTokenWidget.h"
#include "ui_SimplifiedTeePolicyTokenWidget.h"

#include "Converter.h"
#include "KeptValues.h"
#include "KeyPoliciesModel.h"
#include "KeyPoliciesView.h"
#include "LogHandler.h"
#include "PolicyFlagsField.h"
#include "PolicyFlagsSelectionEditor.h"
#include "SPIDWidget.h"
#include "SigningServiceClient.h"
#include "TabBatch.h"
#include "TabTitle.h"
#include "TeePolicyTokenTree.h"
#include "TokenHeaderWidget.h"
#include "TokenModel.h"
#include "TokenProfileEditor.h"
#include "TokenValue.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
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
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

// Size in bytes of a flags value, so its text has 32 hexadecimal digits.
constexpr int kPolicyFlagsSize = 16;
constexpr int kBulletSize = 10;

// Dynamic property that marks a widget for the advanced view: setAdvancedUi shows or hides the
// widgets on which it is true and leaves the others alone.
const char* const kAdvancedProperty = "advanced";
// Dynamic property in which a boot target page carries its tab index, so that
// onVrlImageMagicStateChanged can find the tab of the page that sent the signal.
const char* const kBootTargetTabProperty = "BootTargetTab";

// The returned text keeps the div with the id "advanced", because setAdvancedUi finds the part to
// replace by that div the next time too. The href values are the ones onLinkClicked compares with.
QString linkText(bool p_bAdvanced)
{
    return p_bAdvanced ? QStringLiteral("<div id=\"advanced\"><a href=\"show_basic\">Show basic settings...</a></div>")
                       : QStringLiteral(
                           "<div id=\"advanced\"><a href=\"show_advanced\">Show advanced settings...</a></div>");
}

// The colour is part of a resource file name in updateBootTargetTab, so a new one needs a bullet
// image of that name. The empty state leaves the switch and shares grey with values the
// enumeration does not list.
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

// One key-hash row of the form: the key index it asks the signing service
// for, its cell in the token tree and its widgets.
struct KeyHashRow {
    // Stored as the "KeyId" property of the field and read back by onDownloadHash.
    int keyId;
    TeePolicyTokenTree::Position cell;
    QLabel* label;
    QLineEdit* field;
    QToolButton* browse;
    QPushButton* download;
};

// The key-hash rows #14 to #17, in the order of the form.
std::array<KeyHashRow, 4> keyHashRows(const Ui_SimplifiedTeePolicyTokenWidget* ui)
{
    using Tree = TeePolicyTokenTree;
    // The table is built anew on each call and owns nothing; the widgets belong to the form.
    // Loading, saving, enabling and the signal connections all go through it, so a further row is
    // added here and in the array size.
    return {{{14, Tree::KeyHash14Cell, ui->label_KeyIndex14, ui->lineEdit_KeyIndex14, ui->toolButton_BrowseKeyIndex14,
              ui->pushButton_GetKeyHash14FromServer},
             {15, Tree::KeyHash15Cell, ui->label_KeyIndex15, ui->lineEdit_KeyIndex15, ui->toolButton_BrowseKeyIndex15,
              ui->pushButton_GetKeyHash15FromServer},
             {16, Tree::KeyHash16Cell, ui->label_KeyIndex16, ui->lineEdit_KeyIndex16, ui->toolButton_BrowseKeyIndex16,
              ui->pushButton_GetKeyHash16FromServer},
             {17, Tree::KeyHash17Cell, ui->label_KeyIndex17, ui->lineEdit_KeyIndex17, ui->toolButton_BrowseKeyIndex17,
              ui->pushButton_GetKeyHash17FromServer}}};
}

// Visits every page of a tab widget and comes back to the current one, so
// that pages laid out while hidden take the sizes of the view just chosen.
// Screen updates stay off meanwhile: each change of page would otherwise
// switch them off and on again for every page.
void cycleTabs(QTabWidget* p_pkTabs)
{
    // Without pages there is no current index to come back to.
    if (p_pkTabs->count() == 0)
        return;
    // Updates are switched on again only if they were on before, so a caller that holds them off
    // keeps them off.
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

// The signing service client gets the log handler as a plain pointer that it does not own, so the
// handler has to be created before it and outlive it. No model is set yet; the form stays without
// a link text until setAdvancedUi first runs.
SimplifiedTeePolicyTokenWidget::SimplifiedTeePolicyTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_logHandler(new LogHandler(QStringLiteral("LibTavrin"), QString()))
    , m_signingService(new SigningServiceClient(this, m_logHandler.get()))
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
    // eventFilter depends on this to learn of the resizes of the scroll area.
    scrollArea->installEventFilter(this);

    // The name goes first: the content is already polished (the scroll area
    // showed it), and only a new style sheet makes it match its selector again.
    m_content->setObjectName(QStringLiteral("SimplifiedTeePolicyTokenWidgetContent"));
    m_content->setStyleSheet(QStringLiteral("#SimplifiedTeePolicyTokenWidgetContent {background:#FFF;}"));
    scrollArea->setFrameShape(QFrame::NoFrame);

    // The empty div is the place that setAdvancedUi fills with the link.
    m_linkLabel->setText(QStringLiteral("<html><body><div id=\"advanced\"></div></body></html>"));
    m_linkLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    layout->addWidget(m_linkLabel);

    // Each mapper turns a click on one of four buttons into a signal that carries the line edit of
    // the same row, so that one slot serves all four rows.
    const std::array<KeyHashRow, 4> keyRows = keyHashRows(ui);
    for (const KeyHashRow& row : keyRows) {
        row.field->setProperty("KeyId", row.keyId);
        m_browseMapper->setMapping(row.browse, row.field);
        m_downloadMapper->setMapping(row.download, row.field);
    }

    // These connections are matched by their text at run time. A slot renamed or given other
    // parameters still compiles here and then merely fails to connect with a warning.
    connect(ui->pushButton_KeyUsagePolicy, SIGNAL(clicked()), this, SLOT(onEditKeyUsagePolicies()));
    connect(ui->pushButton_DefaultMfgConfigFlags, SIGNAL(clicked()), this,
            SLOT(onEditManufacturingConfigurationFlags()));
    connect(ui->pushButton_DefaultUserConfigFlags, SIGNAL(clicked()), this, SLOT(onEditUserConfigurationFlags()));
    for (const KeyHashRow& row : keyRows)
        connect(row.browse, SIGNAL(clicked()), m_browseMapper, SLOT(map()));
    connect(m_browseMapper, SIGNAL(mapped(QWidget*)), this, SLOT(onOpenHash(QWidget*)));
    for (const KeyHashRow& row : keyRows)
        connect(row.download, SIGNAL(clicked()), m_downloadMapper, SLOT(map()));
    connect(m_downloadMapper, SIGNAL(mapped(QWidget*)), this, SLOT(onDownloadHash(QWidget*)));
    connect(m_linkLabel, SIGNAL(linkActivated(QString)), this, SLOT(onLinkClicked(QString)));
}

// The widget owns the model it currently holds. A host that wants to keep that model takes it back
// with setModel(nullptr), which drops the pointer without deleting. The form structure holds just
// pointers; its widgets are deleted with their Qt parents.
SimplifiedTeePolicyTokenWidget::~SimplifiedTeePolicyTokenWidget()
{
    delete ui;
    delete m_model;
}

// With update set, the form is written into the tree first; otherwise the tree is returned without
// the edits still waiting in the fields. The result is null when no token tree is set, and the
// widget goes on owning it.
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

// Keeps the scroll area at least as wide as its content, since with the horizontal bar switched
// off anything wider could not be reached. With a content hint of 600 and a visible vertical bar
// of 17 pixels the minimum becomes 617.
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
    // The event is only observed, so the scroll area still handles its own resize.
    return false;
}

// Switches between basic and advanced view. The search for marked widgets is recursive and so
// covers the profile pages present at this moment; pages created later need another call, which is
// why setModel calls this after loading.
void SimplifiedTeePolicyTokenWidget::setAdvancedUi(bool p_bAdvanced)
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant advanced = widget->property(kAdvancedProperty);
        if (!advanced.isValid() || !advanced.toBool())
            continue;
        widget->setVisible(p_bAdvanced);
        // The layout around the widget has cached its size hints, which no longer hold once the
        // widget appears or disappears.
        const QWidget* const parent = widget->parentWidget();
        if (parent != nullptr && parent->layout() != nullptr)
            parent->layout()->invalidate();
    }
    layout()->invalidate();

    // Has to follow the visibility changes above, as the pages are laid out here for the view just
    // chosen.
    cycleTabs(ui->tabWidget_TokenProfiles);
    cycleTabs(ui->tabWidget_BootTargetProfiles);

    const QString link = linkText(p_bAdvanced);
    m_content->layout()->invalidate();
    // The expression is greedy and runs to the last closing div. That fits as long as the label
    // text contains a single div, which the constructor and linkText see to.
    static const QRegularExpression linkArea(QStringLiteral("<div id=\"advanced\">.*</div>"));
    QString text = m_linkLabel->text();
    text.replace(linkArea, link);
    m_linkLabel->setText(text);
}

// Puts the coloured bullet of a state on a boot target tab. With three tabs the indexes 0 to 2 are
// accepted; any other is ignored.
void SimplifiedTeePolicyTokenWidget::updateBootTargetTab(int p_nIndex, BootTargetProfileEditor::VRLMagicState p_eState)
{
    QTabWidget* const tabs = ui->tabWidget_BootTargetProfiles;
    if (p_nIndex < 0 || p_nIndex >= tabs->count())
        return;
    // Each of the four bullets is read and scaled once, not once per tab.
    const QString file = QStringLiteral(":/tavrin/bullet-") + bulletColour(p_eState) + QStringLiteral(".png");
    // The size is part of the key, so a changed bullet size cannot pick up an image scaled for
    // another one. The green bullet has the key ":/tavrin/bullet-green.png@10".
    const QString key = file + QStringLiteral("@%1").arg(kBulletSize);
    QPixmap bullet;
    // The cache may drop entries at any time, so a miss is normal and the image is read again.
    if (!QPixmapCache::find(key, &bullet)) {
        bullet = QPixmap(file).scaled(kBulletSize, kBulletSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QPixmapCache::insert(key, bullet);
    }
    tabs->setTabIcon(p_nIndex, QIcon(bullet));
}

void SimplifiedTeePolicyTokenWidget::setFileName(const QString& p_sFileName)
{
    // Also the place where the key file dialog of onOpenHash starts.
    m_fileName = p_sFileName;
}

void SimplifiedTeePolicyTokenWidget::setPlatformName(const QString& p_sPlatformName)
{
    // Passed on to the flags dialog and to the choice of hardware; the form itself does not change
    // with it.
    m_platformName = p_sPlatformName;
}

void SimplifiedTeePolicyTokenWidget::setAntiCloning(bool p_bAntiCloning)
{
    m_antiCloning = p_bAntiCloning;
}

void SimplifiedTeePolicyTokenWidget::setSettings(const AppSettings* p_pkSettings)
{
    m_signingService->setSettings(p_pkSettings);
}

void SimplifiedTeePolicyTokenWidget::setAPI(ZQT_API* p_pkApi)
{
    m_signingService->setApi(p_pkApi);
}

// Takes over a token tree and rebuilds the form; null or a model that is not a token tree empties
// it. The positions are cleared first because they point into the previous model. An accepted
// model belongs to this widget from here on and is deleted in the destructor.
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
    // Has to come before loading, which finds its cells through these positions. The policy
    // version is handed over by address so that the scan can set it, and saveUiToModel writes it
    // back.
    m_positions->scan(p_pkModel, &m_policyVersion);
    m_model = p_pkModel;
    loadUiFromModel();
    // Comes after loading, because loading decides whether the SPID group takes part in the
    // advanced view and creates the pages to be adjusted.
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
    // sender() is null when the slot is called directly rather than through a signal; there is no
    // tab to update then.
    const auto* const page = qobject_cast<const QWidget*>(sender());
    if (page == nullptr)
        return;
    // A page without the property gives an invalid value, which toInt would turn into 0. Checking
    // both the value and the conversion keeps such a page from changing the first tab.
    const QVariant tab = page->property(kBootTargetTabProperty);
    bool isNumber = false;
    const int index = tab.toInt(&isNumber);
    if (tab.isValid() && isNumber)
        updateBootTargetTab(index, p_eState);
}

// Lets the user edit the flags in a field through a dialog and writes the result back as
// hexadecimal text. It serves the two flag fields of the form as well as those of the profile
// pages, which reach it by signal. Returns whether the dialog was accepted.
bool SimplifiedTeePolicyTokenWidget::editFlags(const QString& sTitle, QLineEdit* p_pkField)
{
    if (p_pkField == nullptr)
        return false;
    unsigned char buffer[kPolicyFlagsSize] = {};
    unsigned char* bytes = buffer;
    // Bytes the text does not supply stay zero.
    Converter::convertStringToByteArray2(bytes, p_pkField->text(), kPolicyFlagsSize, false);

    // The dialog runs its own event loop, in which a new model may be set and the profile pages
    // deleted together with their fields. The guarded pointer turns null in that case.
    const QPointer<QLineEdit> field(p_pkField);
    QPointer<PolicyFlagsSelectionEditor> dialog =
        new PolicyFlagsSelectionEditor(sTitle, m_platformName, buffer, true, this);
    // The dialog is a child of this widget and goes with it if the widget is deleted meanwhile.
    // The test for null therefore comes after exec(), and a lost dialog counts as not accepted, so
    // that no member is touched afterwards.
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog.isNull();
    if (accepted) {
        dialog->getPolicyFlags(buffer, kPolicyFlagsSize);
        if (!field.isNull())
            field->setText(Converter::convertByteArrayToHexString(buffer, kPolicyFlagsSize, false, true, false));
        // The version comes back with the flags and reaches the tree at the next save, whichever
        // field was edited.
        m_policyVersion = dialog->version;
    }
    // Deleting a guarded pointer that has become null does nothing.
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
    // The button is enabled only while this position is valid, so a click does not arrive here
    // without a policy node.
    editKeyPolicies(m_positions->index(TeePolicyTokenTree::KeyUsagePolicyItems));
}

void SimplifiedTeePolicyTokenWidget::editKeyPolicies(const QModelIndex& p_kRootData)
{
    KeyPoliciesView::DialogOptions options;
    options.label = QStringLiteral("<html><body><div>") + tr("Select additional SW keys for following components:")
                    + QStringLiteral("</div><div style=\"color:grey\">")
                    + tr("Be aware that due to boot flow dependencies for key policies, not all keys are available "
                         "for all components (check Security FAS for more details)")
                    + QStringLiteral("</div></body></html>");
    // saveUiToModel has no step for key usage policies, so changes made in this dialog have to
    // reach the token tree from the dialog itself.
    options.writesSource = true;
    options.alternatingRows = true;

    auto* model = new KeyPoliciesModel;
    model->setSource(m_model, p_kRootData);
    QDialog dialog;
    KeyPoliciesView::runDialog(dialog, tr("Key Usage Policies"), model, options);
}

namespace {

using Tree = TeePolicyTokenTree;

// The digits of a key hash: exactly 32, or nothing.
const QRegularExpression kHashText(QStringLiteral("^([0-9a-fA-F]{32}|)$"));
// Stricter than the pattern above: it accepts lower-case digits only, the form in which the field
// shows a hash. Stored upper-case digits are thus readable but differ from what is shown.
const QRegularExpression kHashOwnForm(QStringLiteral("^([0-9a-f]{32}|)$"));

// The largest value an int holds, and so the largest a QSpinBox can take.
constexpr int kMaxResetInterval = 2147483647;

void enable(std::initializer_list<QWidget*> p_kWidgets, bool p_bEnabled)
{
    for (QWidget* widget : p_kWidgets)
        widget->setEnabled(p_bEnabled);
}

} // namespace

// The identifiers as the SPID widget currently gives them, used as a snapshot: loadUiFromModel
// keeps one and saveUiToModel compares another with it to see whether the user changed anything.
// Both must list the parts in the same order.
QStringList SimplifiedTeePolicyTokenWidget::spidIdentifiers() const
{
    const SPIDWidget* spid = ui->widget_spid;
    return {spid->getPlatformFamilyID(false), spid->getProductLineID(false), spid->getHardwareModelID(false),
            spid->getCustomerID(false),       spid->getVendorID(false),      spid->getDeviceManufacturerID(false)};
}

// Fills the form from the tree, or empties it when there is no model. Records of earlier values
// are dropped first, since they describe cells of the previous model.
void SimplifiedTeePolicyTokenWidget::loadUiFromModel()
{
    m_keptValues->clear();
    m_loadedSpid.clear();
    if (m_model == nullptr) {
        ui->lineEdit_DefaultUserConfigFlags->clear();
        ui->lineEdit_DefaultMfgConfigFlags->clear();
        for (const KeyHashRow& row : keyHashRows(ui))
            row.field->clear();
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
        // Read back from the widget and not from the tree, so that the comparison at saving sees
        // the user's changes and not differences in notation.
        m_loadedSpid = spidIdentifiers();
    }
    // Without SPID items the property is false, and setAdvancedUi then passes over the group,
    // which stays hidden in both views. With them the group appears when the advanced view is
    // chosen.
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
        // The limit is tested while the number is still unsigned, because a larger one would not
        // fit into an int. A stored 3000000000 shows as 2147483647 and is recorded as not
        // faithfully shown.
        spin->setValue(seconds > static_cast<unsigned int>(kMaxResetInterval) ? kMaxResetInterval
                                                                                : static_cast<int>(seconds));
        // Recorded after setValue, so that the value noted is the one the spin box really took,
        // including any limit of its own range.
        m_keptValues->record(spin, interval.data(), spin->value(),
                             readable && seconds <= static_cast<unsigned int>(kMaxResetInterval));
    }

    for (const KeyHashRow& row : keyHashRows(ui))
        loadKeyHash(row.field, m_positions->index(row.cell));

    loadProfiles();
    updateEnabledStates();
}

void SimplifiedTeePolicyTokenWidget::loadPolicyFlags(QLineEdit* p_pkField, const QModelIndex& p_kCell)
{
    // The prefix is optional here, and upper-case digits show in lower case.
    if (p_kCell.isValid())
        PolicyFlagsField::load(p_pkField, p_kCell.data(), *m_keptValues, PolicyFlagsField::Reading::Digits);
}

// Shows a stored hash in lower case, or an empty field when it is not exactly 32 digits. With 31
// digits the field is empty and the last argument false; an empty cell also gives an empty field,
// but with true. The cell's own text is recorded in either case, not the digits taken from it.
void SimplifiedTeePolicyTokenWidget::loadKeyHash(QLineEdit* p_pkField, const QModelIndex& p_kCell)
{
    if (!p_kCell.isValid())
        return;
    const QString stored = TokenValue::hexadecimalDigits(p_kCell.data().toString());
    const QRegularExpressionMatch match = kHashText.match(stored);
    p_pkField->setText(match.hasMatch() ? match.captured(1).toLower() : QString());
    m_keptValues->record(p_pkField, p_kCell.data(), p_pkField->text(), kHashOwnForm.match(stored).hasMatch());
}

// Replaces the pages of both tab widgets by one page per child row of the two profile nodes. The
// old pages leave their tabs before they are deleted, and the lists are cleared because
// saveUiToModel walks through them and would otherwise meet deleted pages.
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
            // Loading the page also yields its title, so it has to happen before the page is added
            // to the tabs.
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
            // Set before the connections below, so that the first state signal already finds its
            // tab. The number holds only while the order of the tabs stays as built here.
            page->setProperty(kBootTargetTabProperty, tab);
            connect(page, SIGNAL(editFlags(QString,QLineEdit*)), this, SLOT(editFlags(QString,QLineEdit*)));
            connect(page, SIGNAL(vrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)), this,
                    SLOT(onVrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)));
            // The page read its values before the signal was connected, so the first bullet is set
            // directly.
            updateBootTargetTab(tab, page->isVRLMagicValid());
        }
    }
}

// Enables what the scanned tree contains. After setModel has cleared the positions for a null or
// refused model, this disables the parts listed here.
void SimplifiedTeePolicyTokenWidget::updateEnabledStates()
{
    const bool userFlags = m_positions->isValid(Tree::EndUserFlagsCell);
    const bool mfgFlags = m_positions->isValid(Tree::ManufacturingFlagsCell);
    const bool interval = m_positions->isValid(Tree::ResetIntervalCell);
    // A disabled group box disables everything in it, so it has to be enabled as soon as one of
    // its parts exists. The parts that are missing are then disabled singly.
    ui->groupBox_DefaultConfiguration->setEnabled(userFlags || mfgFlags || interval);
    enable({ui->label_DefaultMfgConfigFlags, ui->lineEdit_DefaultMfgConfigFlags, ui->pushButton_DefaultMfgConfigFlags},
               mfgFlags);
    enable({ui->label_DefaultUserConfigFlags, ui->pushButton_DefaultUserConfigFlags,
                ui->lineEdit_DefaultUserConfigFlags},
               userFlags);
    enable({ui->label_MfgWatchdogTimeout, ui->spinBox_MfgWatchdogTimeout}, interval);

    const std::array<KeyHashRow, 4> keyRows = keyHashRows(ui);
    const bool keyUsage = m_positions->isValid(Tree::KeyUsagePolicyItems);
    // The same rule for the keys: in a tree with just the cell of key hash 15 the group is
    // enabled, but of its rows only #15 can be used.
    bool keys = keyUsage;
    for (const KeyHashRow& row : keyRows)
        keys = keys || m_positions->isValid(row.cell);
    ui->groupBox_Keys->setEnabled(keys);
    for (const KeyHashRow& row : keyRows)
        enable({row.label, row.field, row.browse, row.download}, m_positions->isValid(row.cell));
    enable({ui->pushButton_KeyUsagePolicy, ui->label_KeyUsagePolicy}, keyUsage);

    const bool tokenProfiles = m_positions->isValid(Tree::TokenProfileItems);
    enable({ui->groupBox_TokenProfiles, ui->tabWidget_TokenProfiles}, tokenProfiles);
    const bool bootTargets = m_positions->isValid(Tree::BootTargetProfileItems);
    enable({ui->groupBox_BootTargetProfile, ui->tabWidget_BootTargetProfiles}, bootTargets);
}

// Writes the form into the tree; parts for which the tree has no cell are skipped. Fields pass
// through the recorded values, so a new field needs both a record at loading and a matching step
// here.
void SimplifiedTeePolicyTokenWidget::saveUiToModel()
{
    if (m_model == nullptr)
        return;
    // An SPID the user did not change is not written, which leaves its items exactly as they were
    // stored.
    if (m_positions->isValid(Tree::SpidItems) && spidIdentifiers() != m_loadedSpid)
        ui->widget_spid->saveItemsToModel(m_positions->item(m_model, Tree::SpidItems));
    if (QStandardItem* token = TokenModel::tokenNode(m_model))
        ui->widget_Headers->saveToModel(token);

    const std::pair<QLineEdit*, Tree::Position> flagFields[] = {
        {ui->lineEdit_DefaultUserConfigFlags, Tree::EndUserFlagsCell},
        {ui->lineEdit_DefaultMfgConfigFlags, Tree::ManufacturingFlagsCell}};
    for (const auto& flags : flagFields) {
        const QModelIndex cell = m_positions->index(flags.second);
        if (cell.isValid())
            m_model->setData(cell, PolicyFlagsField::toSave(flags.first, *m_keptValues), Qt::DisplayRole);
    }

    const QModelIndex interval = m_positions->index(Tree::ResetIntervalCell);
    if (interval.isValid()) {
        const QSpinBox* spin = ui->spinBox_MfgWatchdogTimeout;
        // The number serves both as the value shown and as the value to store, unlike a key hash,
        // whose two notations differ.
        m_model->setData(interval, m_keptValues->toSave(spin, spin->value(), QVariant(spin->value())),
                         Qt::DisplayRole);
    }

    for (const KeyHashRow& row : keyHashRows(ui)) {
        const QString text = row.field->text();
        // An empty field is saved as an empty text without going through the hexadecimal notation.
        writeText(m_positions->index(row.cell), row.field, text,
                  text.isEmpty() ? QString() : TokenValue::hexadecimal(text));
    }

    const QModelIndex version = m_positions->index(Tree::PolicyVersionCell);
    // The version found by the scan, or the one from the last flags dialog that was accepted.
    if (version.isValid())
        m_model->setData(version, m_policyVersion, Qt::DisplayRole);

    // qAsConst keeps the loop from detaching, and so copying, the Qt list.
    for (TokenProfileEditor* page : qAsConst(m_tokenProfileEditors))
        page->saveToModel(m_model);
    for (BootTargetProfileEditor* page : qAsConst(m_bootTargetProfileEditors))
        page->saveToModel(m_model);
}

// Takes the same value in two notations: p_sShown as it stands in the field and p_sFromField as
// the tree is to hold it. The recorded value of the field is looked up under the widget's pointer.
void SimplifiedTeePolicyTokenWidget::writeText(const QModelIndex& p_kCell, const QObject* p_pkField,
                                               const QString& p_sShown, const QString& p_sFromField)
{
    if (p_kCell.isValid())
        m_model->setData(p_kCell, m_keptValues->toSave(p_pkField, p_sShown, p_sFromField), Qt::DisplayRole);
}

// ---------------------------------------------------------------------------
// Hardware SPID choice and key hashes

void SimplifiedTeePolicyTokenWidget::writeTrace(bool p_bError, const QString& p_sLogMessage,
                                                const QString& p_sOutputMessage) const
{
    m_signingService->trace(p_bError, p_sLogMessage, p_sOutputMessage);
}

QString SimplifiedTeePolicyTokenWidget::getSPID()
{
    // This widget may be gone when the call returns, so no member may be used after it.
    return m_signingService->chooseHardware(m_platformName);
}

void SimplifiedTeePolicyTokenWidget::onOpenHash(QWidget* p_pkWidget)
{
    auto* field = qobject_cast<QLineEdit*>(p_pkWidget);
    if (field == nullptr)
        return;
    // A cancelled dialog gives an empty path, and the field then keeps its hash.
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
    const QString hash = m_signingService->keyFileHash(p_sPath);
    // A null text means that no hash came and the user has been told; the field keeps what it had.
    if (!hash.isNull())
        p_pkLineEdit->setText(hash);
}

// Fetches the hash of a row's key for a hardware the user picks. The conditions that need no user
// come first, so that nobody chooses a hardware for a request that could not be made.
void SimplifiedTeePolicyTokenWidget::onDownloadHash(QWidget* p_pkWidget)
{
    if (!m_signingService->canFetchKeys())
        return;
    auto* field = qobject_cast<QLineEdit*>(p_pkWidget);
    if (field == nullptr)
        return;
    const QVariant keyIdValue = field->property("KeyId");
    bool numeric = false;
    // A field without the property leaves numeric false and ends the call, so the 0 is not used as
    // a key index. For the first row the property gives 14 and numeric becomes true.
    const unsigned int keyId = keyIdValue.isNull() ? 0u : keyIdValue.toUInt(&numeric);
    if (!numeric)
        return;

    const QString spid = getSPID();
    // Has to follow the choice directly: a null text may mean that this widget was deleted while
    // the dialog ran, and then neither the field nor the client may be touched.
    if (spid.isNull())
        return;
    const QString hash = m_signingService->fetchKeyHash(spid, keyId);
    // On a failed fetch the hash already in the field is kept.
    if (!hash.isNull())
        field->setText(hash);
}
