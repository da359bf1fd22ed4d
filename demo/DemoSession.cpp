#include "DemoSession.h"

#include "AppSettings.h"
#include "CustomOemDataTokenWidget.h"
#include "DebugSamples.h"
#include "SimplifiedTokenEditor.h"
#include "SigningServiceSamples.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "SvkDebugTokenWidget.h"
#include "SvkSecureToken.h"
#include "Tavrin.h"
#include "TmzDebugTokenWidget.h"
#include "TmzSecureToken.h"
#include "TreeWidget.h"
#include "ZQT_API.h"

#include <QDir>
#include <QStandardItemModel>

namespace {

// The model an OEM editor hands back; null for the tree editor, which
// edits the host's model in place and has no getter.
QStandardItemModel* modelOf(QWidget* editor)
{
    if (auto* tee = qobject_cast<SimplifiedTeePolicyTokenWidget*>(editor))
        return tee->getModel(true);
    if (auto* custom = qobject_cast<CustomOemDataTokenWidget*>(editor))
        return custom->getModel(true);
    // Every simplified editor shares one way of handing its token back.
    if (auto* simplified = dynamic_cast<SimplifiedTokenEditor*>(editor))
        return simplified->getModel(true);
    return nullptr;
}

QList<QStandardItem*> summaryRow(const QString& name, const QString& value)
{
    return {new QStandardItem(name), new QStandardItem(value)};
}

template <typename Token>
void summarise(QStandardItemModel* model, Token* token)
{
    auto* top = new QStandardItem(QStringLiteral("debug token"));
    model->appendRow(top);
    if (token == nullptr)
        return;
    if (auto* extension = token->manifestExtension) {
        auto* node = new QStandardItem(QStringLiteral("manifest extension"));
        top->appendRow(node);
        node->appendRow(summaryRow(QStringLiteral("token type"), QString::number(extension->tokenType)));
        node->appendRow(summaryRow(QStringLiteral("extension flags"), QString::number(extension->extensionFlags)));
        node->appendRow(summaryRow(QStringLiteral("expiration"), QString::number(extension->expiration)));
        node->appendRow(summaryRow(QStringLiteral("manufacturing lot"), QString::number(extension->manufacturingLot)));
        for (auto* partId : extension->partIds)
            node->appendRow(summaryRow(QStringLiteral("part id"),
                                       QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(partId->partId),
                                                                      SecureTokenPartIdData::PartIdSize)
                                                               .toHex())));
    }
    if (auto* payload = token->payload) {
        auto* node = new QStandardItem(QStringLiteral("payload"));
        top->appendRow(node);
        for (auto* knob : payload->knobList)
            node->appendRow(summaryRow(knob->knobName,
                                       QStringLiteral("%1 %2").arg(SecureTokenBytes::toNumber(knob->knobData))
                                           .arg(knob->activated ? QStringLiteral("on") : QStringLiteral("off"))));
    }
}

} // namespace

QList<DemoSession::Entry> DemoSession::entries(const QString& samplesDir, QStringList* errors)
{
    QList<Entry> list;
    const QDir dir(QDir(samplesDir).filePath(QStringLiteral("tokens")));
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        Entry entry;
        QString error;
        if (!entry.sample.read(dir.filePath(file), &error)) {
            errors->append(error);
            continue;
        }
        entry.name = entry.sample.name;
        entry.label = entry.sample.label;
        list.append(entry);
    }
    Entry sorvik;
    sorvik.type = Entry::SorvikDebug;
    sorvik.name = QStringLiteral("debug_sorvik");
    sorvik.label = QStringLiteral("Sorvik debug token");
    list.append(sorvik);
    Entry tamzel;
    tamzel.type = Entry::TamzelDebug;
    tamzel.name = QStringLiteral("debug_tamzel");
    tamzel.label = QStringLiteral("Tamzel debug token");
    list.append(tamzel);
    return list;
}

DemoSession::DemoSession() = default;

DemoSession::~DemoSession()
{
    close();
}

QWidget* DemoSession::open(const Entry& entry)
{
    close();
    switch (entry.type) {
    case Entry::SorvikDebug:
        m_sorvik = DebugSamples::sorvikToken();
        m_editor = Tavrin::createSorvikTokenWidget(m_sorvik.get(), entry.name + QStringLiteral(".bin"),
                                                   QStringLiteral("SORVIK_1"));
        break;
    case Entry::TamzelDebug:
        m_tamzel = DebugSamples::tamzelToken();
        m_editor = Tavrin::createTamzelTokenWidget(m_tamzel.get(), entry.name + QStringLiteral(".bin"),
                                                   QStringLiteral("TAMZEL_1"));
        break;
    case Entry::Oem: {
        const SampleToken& sample = entry.sample;
        m_model = sample.createModel();
        // The host names the platform's policy-flags catalogue, in the
        // catalogue folder, for the editors that pick policy flags.
        QString platform = sample.platformName.toLower();
        platform.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString policyFlagsFile = QStringLiteral("policy_flags_%1.xml").arg(platform);
        openSigningService(sample.platformName);
        m_editor = Tavrin::createWexlinYarvenTokenWidget(
            static_cast<Tavrin::TOKEN_ID_LIST>(sample.kind), sample.fileName, sample.platformName, false, m_model,
            sample.title, policyFlagsFile, true, sample.filter, m_settings.get(), m_api.get(), nullptr);
        break;
    }
    }
    return m_editor;
}

QStandardItemModel* DemoSession::takeBack()
{
    if (m_editor.isNull())
        return nullptr;
    if (auto* svk = qobject_cast<SvkDebugTokenWidget*>(m_editor)) {
        m_summary = std::make_unique<QStandardItemModel>();
        summarise(m_summary.get(), svk->getToken(true));
        return m_summary.get();
    }
    if (auto* tmz = qobject_cast<TmzDebugTokenWidget*>(m_editor)) {
        m_summary = std::make_unique<QStandardItemModel>();
        summarise(m_summary.get(), tmz->getToken(true));
        return m_summary.get();
    }
    if (QStandardItemModel* model = modelOf(m_editor))
        return model;
    return m_model;
}

void DemoSession::close()
{
    delete m_editor.data();
    // An editor that owned the model took it along; what is left is ours.
    delete m_model.data();
    m_summary.reset();
    m_sorvik.reset();
    m_tamzel.reset();
    // Only once the editor that used them is gone.
    m_api.reset();
    m_settings.reset();
}

void DemoSession::openSigningService(const QString& platformName)
{
    m_settings = SigningServiceSamples::createSettings();
    m_api = SigningServiceSamples::createApi(platformName);
}
