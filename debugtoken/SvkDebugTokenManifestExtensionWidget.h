#ifndef SVKDEBUGTOKENMANIFESTEXTENSIONWIDGET_H
#define SVKDEBUGTOKENMANIFESTEXTENSIONWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class SvkSecureTokenManifestExtension;
template <typename T>
class DebugObjectHolder;

/** Editor of the manifest extension of a Sorvik debug token. */
class TAVRIN_EXPORT SvkDebugTokenManifestExtensionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenManifestExtensionWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenManifestExtensionWidget() override;

    /** Shows @p manifestExtension (the host's; null shows nothing). */
    void setManifestExtension(SvkSecureTokenManifestExtension* manifestExtension);
    /** The manifest extension held, with the form written into it. */
    SvkSecureTokenManifestExtension* getManifestExtension();

private:
    std::unique_ptr<DebugObjectHolder<SvkSecureTokenManifestExtension>> m_manifestExtension;
};

#endif
