#ifndef TMZDEBUGTOKENWIDGET_H
#define TMZDEBUGTOKENWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class TmzSecureToken;
class TmzDebugTokenManifestExtensionWidget;
class TmzDebugTokenPayloadWidget;
class Ui_TmzDebugTokenWidget;
template <typename Token, typename ManifestExtensionWidget, typename PayloadWidget>
class DebugTokenEditorCore;

/**
 * Editor of a Tamzel debug token: the manifest extension above the payload.
 * The token and everything reachable from it stay the host's.
 */
class TAVRIN_EXPORT TmzDebugTokenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TmzDebugTokenWidget(QWidget* parent = nullptr);
    ~TmzDebugTokenWidget() override;

    /** Shows @p token; the manifest extension first, then the payload. */
    void setToken(TmzSecureToken* token);
    /** With @p save true writes the form into the token first; returns the token. */
    TmzSecureToken* getToken(bool save);
    /** Writes the form into the token. */
    void saveToToken();
    /** Shows the token's current manifest extension and payload again. */
    void loadUiFromToken();
    /** The current part-ID tab shows its part ID again. */
    void updateTokenPartIdUi();
    /** The part-ID tab at @p p_nIndex shows its part ID again. */
    void updateTokenPartIdUi(int p_nIndex);
    TmzDebugTokenManifestExtensionWidget* getTmzDebugTokenManifestExtensionWidget();

private:
    Ui_TmzDebugTokenWidget* ui;
    std::unique_ptr<DebugTokenEditorCore<TmzSecureToken, TmzDebugTokenManifestExtensionWidget, TmzDebugTokenPayloadWidget>>
        m_core; // holds the token

public:
    /** The factory's texts; nothing in the editor reads them. */
    QString platformName;
    QString fileName;
};

#endif
