#ifndef SIMPLIFIEDTEEPOLICYTOKENWIDGET_H
#define SIMPLIFIEDTEEPOLICYTOKENWIDGET_H

#include "tavrin_export.h"

#include "BootTargetProfileEditor.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <memory>

class AppSettings;
class KeptValues;
class LogHandler;
class QEvent;
class QLabel;
class QLineEdit;
class QSignalMapper;
class QStandardItemModel;
class SigningServiceClient;
class TeePolicyTokenTree;
class TokenProfileEditor;
class Ui_SimplifiedTeePolicyTokenWidget;
class ZQT_API;

/**
 * Editor of the TEE policy token.
 *
 * A scrolling form with the token header, the SPID, the default
 * configuration, the key hashes and one tab per token profile and per
 * boot-target profile. Widgets marked with the dynamic property "advanced"
 * show only in the advanced view; the link below the form switches views.
 *
 * A model is taken only when its item (0, 0) reads "tokens" and that item's
 * child (0, 0) reads "token"; the editor then owns it. A rejected model stays
 * the caller's.
 */
class TAVRIN_EXPORT SimplifiedTeePolicyTokenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimplifiedTeePolicyTokenWidget(QWidget* parent = nullptr);
    ~SimplifiedTeePolicyTokenWidget() override;

    /** With @p update true writes the form into the model first; returns the model held (or null). */
    QStandardItemModel* getModel(bool update);

    QString getPlatformName() const;
    QString getFileName() const;
    bool getAntiCloning() const;
    QString getPolicyVersion() const;

    /** Keeps the scroll area at least as wide as the form; never consumes the event. */
    bool eventFilter(QObject* watched, QEvent* event) override;

    /** Shows the widgets marked "advanced" (true) or hides them (false), and offers the other view. */
    void setAdvancedUi(bool p_bAdvanced);
    /**
     * Fills the form from the token held: every field whose place in the
     * tree was found, one tab per token profile and per boot-target profile;
     * fields without a place are disabled. Without a token, empties it.
     */
    void loadUiFromModel();
    /** Writes the form into the token held; nothing without one. */
    void saveUiToModel();

    /** Shows the bullet of @p p_eState on boot-target tab @p p_nIndex. */
    void updateBootTargetTab(int p_nIndex, BootTargetProfileEditor::VRLMagicState p_eState);

public slots:
    void setFileName(const QString& p_sFileName);
    void setPlatformName(const QString& p_sPlatformName);
    void setAntiCloning(bool p_bAntiCloning);
    void setSettings(const AppSettings* p_pkSettings);
    void setAPI(ZQT_API* p_pkApi);
    void setModel(QStandardItemModel* p_pkModel);

private slots:
    void onLinkClicked(const QString& p_sLink);
    void onVrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState p_eState);
    /** Runs the policy-flag dialog on the 16-byte value shown in @p p_pkField; true when accepted. */
    bool editFlags(const QString& sTitle, QLineEdit* p_pkField);
    void onEditUserConfigurationFlags();
    void onEditManufacturingConfigurationFlags();
    void onEditKeyUsagePolicies();
    /** Runs the "Key Usage Policies" dialog over the key usage items at @p p_kRootData; Ok and Apply write them. */
    void editKeyPolicies(const QModelIndex& p_kRootData);

private:
    void loadPolicyFlags(QLineEdit* p_pkField, const QModelIndex& p_kCell);
    void loadKeyHash(QLineEdit* p_pkField, const QModelIndex& p_kCell);
    void writeText(const QModelIndex& p_kCell, const QObject* p_pkField, const QString& p_sShown,
                   const QString& p_sFromField);
    void loadProfiles();
    void updateEnabledStates();
    QStringList spidIdentifiers() const;

    std::unique_ptr<LogHandler> m_logHandler;
    // Talks to the signing service for the key rows; traces to the log handler.
    std::unique_ptr<SigningServiceClient> m_signingService;
    Ui_SimplifiedTeePolicyTokenWidget* ui;
    QWidget* m_content;
    QLabel* m_linkLabel;
    QSignalMapper* m_downloadMapper;
    QSignalMapper* m_browseMapper;
    QList<TokenProfileEditor*> m_tokenProfileEditors;
    QList<BootTargetProfileEditor*> m_bootTargetProfileEditors;
    QStandardItemModel* m_model;
    QString m_platformName;
    QString m_fileName;
    bool m_antiCloning;
    QString m_policyVersion;

    // Positions in the token tree, found when a model is set.
    std::unique_ptr<TeePolicyTokenTree> m_positions;
    // Stored values the fields could not show, written back while untouched.
    std::unique_ptr<KeptValues> m_keptValues;
    // The SPID composer's identifiers right after loading: unchanged, the
    // SPID items are left as stored.
    QStringList m_loadedSpid;

    // ----- Hardware SPID choice and key hashes -----------------------------
private slots:
    /** "..." of a key row: hashes the PEM public key file the user picks into @p p_pkWidget (a QLineEdit). */
    void onOpenHash(QWidget* p_pkWidget);
    /**
     * "Download..." of a key row: fetches public key "KeyId" of @p p_pkWidget
     * (a QLineEdit) from the signing service for a hardware the user picks,
     * and shows its hash there.
     */
    void onDownloadHash(QWidget* p_pkWidget);

private:
    /**
     * Asks the signing service for the user's permissions and lets the user
     * pick one hardware allowed to retrieve keys. Returns its SPID, or a null
     * text on any failure, when none is offered or the user cancels.
     */
    QString getSPID();
    /** Shows the hash of the PEM public key file @p p_sPath in @p p_pkLineEdit; warns and keeps the field when there is none. */
    void computeHash(const QString& p_sPath, QLineEdit* p_pkLineEdit);
    /**
     * Writes one trace line: @p p_sLogMessage to the log handler at level 3
     * (skipped when null), then @p p_sOutputMessage, dated and marked Info
     * or Error, to the standard output.
     */
    void writeTrace(bool p_bError, const QString& p_sLogMessage, const QString& p_sOutputMessage) const;
};

#endif // SIMPLIFIEDTEEPOLICYTOKENWIDGET_H
