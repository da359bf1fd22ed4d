#include "SvkDebugTokenManifestExtensionWidget.h"

#include "DebugObjectHolder.h"

#include "SvkSecureTokenManifestExtension.h"

SvkDebugTokenManifestExtensionWidget::SvkDebugTokenManifestExtensionWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtension(new DebugObjectHolder<SvkSecureTokenManifestExtension>)
{
    setObjectName(QStringLiteral("SvkDebugTokenManifestExtensionWidget"));
}

SvkDebugTokenManifestExtensionWidget::~SvkDebugTokenManifestExtensionWidget() = default;

void SvkDebugTokenManifestExtensionWidget::setManifestExtension(SvkSecureTokenManifestExtension* manifestExtension)
{
    m_manifestExtension->set(manifestExtension);
}

SvkSecureTokenManifestExtension* SvkDebugTokenManifestExtensionWidget::getManifestExtension()
{
    return m_manifestExtension->get();
}
