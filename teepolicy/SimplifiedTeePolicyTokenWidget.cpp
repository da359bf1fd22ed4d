#include "SimplifiedTeePolicyTokenWidget.h"
#include "ui_SimplifiedTeePolicyTokenWidget.h"

#include "Converter.h"
#include "KeyPoliciesModel.h"
#include "KeyPoliciesView.h"
#include "LogHandler.h"
#include "PolicyFlagsSelectionEditor.h"
#include "TeePolicyTokenTree.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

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
void cycleTabs(QTabWidget* p_pkTabs)
{
    if (p_pkTabs->count() == 0)
        return;
    const int current = p_pkTabs->currentIndex();
    for (int i = 0; i < p_pkTabs->count(); ++i)
        p_pkTabs->setCurrentIndex(i);
    p_pkTabs->setCurrentIndex(current);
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
    Q_UNUSED(update) // the form comes with the editor's pages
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
    const QPixmap bullet = QPixmap(QStringLiteral(":/tavrin/bullet-") + bulletColour(p_eState) + QStringLiteral(".png"))
                               .scaled(kBulletSize, kBulletSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
    QStandardItemModel* const accepted = isTeePolicyTree(p_pkModel) ? p_pkModel : nullptr;
    // The model held so far is ours: it goes unless it is handed in again.
    if (m_model != nullptr && m_model != p_pkModel)
        delete m_model;
    m_model = accepted;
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

bool SimplifiedTeePolicyTokenWidget::isTeePolicyTree(const QStandardItemModel* model)
{
    if (model == nullptr)
        return false;
    const QModelIndex tokens = model->index(0, 0);
    if (!tokens.isValid() || tokens.data(Qt::DisplayRole).toString() != QLatin1String("tokens"))
        return false;
    const QModelIndex token = model->index(0, 0, tokens);
    return token.isValid() && token.data(Qt::DisplayRole).toString() == QLatin1String("token");
}

// ---- Key hash handlers ----

void SimplifiedTeePolicyTokenWidget::onOpenHash(QWidget* p_pkField)
{
    Q_UNUSED(p_pkField) // filled by the key hash handlers
}

void SimplifiedTeePolicyTokenWidget::onDownloadHash(QWidget* p_pkField)
{
    Q_UNUSED(p_pkField) // filled by the key hash handlers
}
