#include "TmzDebugTokenManifestExtensionWidget.h"

#include "DebugObjectHolder.h"

#include "TmzSecureTokenManifestExtension.h"

TmzDebugTokenManifestExtensionWidget::TmzDebugTokenManifestExtensionWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtension(new DebugObjectHolder<TmzSecureTokenManifestExtension>)
{
    setObjectName(QStringLiteral("TmzDebugTokenManifestExtensionWidget"));
}

TmzDebugTokenManifestExtensionWidget::~TmzDebugTokenManifestExtensionWidget() = default;

void TmzDebugTokenManifestExtensionWidget::setManifestExtension(TmzSecureTokenManifestExtension* manifestExtension)
{
    m_manifestExtension->set(manifestExtension);
}

TmzSecureTokenManifestExtension* TmzDebugTokenManifestExtensionWidget::getManifestExtension()
{
    return m_manifestExtension->get();
}
