#ifndef SVKDEBUGTOKENWIDGET_H
#define SVKDEBUGTOKENWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class SvkSecureToken;
class SvkDebugTokenManifestExtensionWidget;
class SvkDebugTokenPayloadWidget;
class Ui_SvkDebugTokenWidget;
template <typename Token, typename ManifestExtensionWidget, typename PayloadWidget>
class DebugTokenEditorCore;

/**
 * Editor of a Sorvik debug token: the manifest extension above the payload.
 * The token and everything reachable from it stay the host's.
 */
class TAVRIN_EXPORT SvkDebugTokenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenWidget() override;

    /** Shows @p token; the manifest extension first, then the payload. */
    void setToken(SvkSecureToken* token);
    /** With @p save true writes the form into the token first; returns the token. */
    SvkSecureToken* getToken(bool save);
    /** Writes the form into the token. */
    void saveToToken();
    /** Shows the token's current manifest extension and payload again. */
    void loadUiFromToken();
    /** The current part-ID tab shows its part ID again. */
    void updateTokenPartIdUi();
    /** The part-ID tab at @p p_nIndex shows its part ID again. */
    void updateTokenPartIdUi(int p_nIndex);
    SvkDebugTokenManifestExtensionWidget* getSvkDebugTokenManifestExtensionWidget();

private:
    Ui_SvkDebugTokenWidget* ui;
    std::unique_ptr<DebugTokenEditorCore<SvkSecureToken, SvkDebugTokenManifestExtensionWidget, SvkDebugTokenPayloadWidget>>
        m_core; // holds the token

public:
    /** The factory's texts; nothing in the editor reads them. */
    QString platformName;
    QString fileName;
};

#endif
