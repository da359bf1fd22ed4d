#ifndef TMZDEBUGTOKENMANIFESTEXTENSIONWIDGET_H
#define TMZDEBUGTOKENMANIFESTEXTENSIONWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class TmzSecureTokenManifestExtension;
template <typename T>
class DebugObjectHolder;

/** Editor of the manifest extension of a Tamzel debug token. */
class TAVRIN_EXPORT TmzDebugTokenManifestExtensionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TmzDebugTokenManifestExtensionWidget(QWidget* parent = nullptr);
    ~TmzDebugTokenManifestExtensionWidget() override;

    /** Shows @p manifestExtension (the host's; null shows nothing). */
    void setManifestExtension(TmzSecureTokenManifestExtension* manifestExtension);
    /** The manifest extension held, with the form written into it. */
    TmzSecureTokenManifestExtension* getManifestExtension();

private:
    std::unique_ptr<DebugObjectHolder<TmzSecureTokenManifestExtension>> m_manifestExtension;
};

#endif
