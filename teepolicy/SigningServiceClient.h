#ifndef SIGNINGSERVICECLIENT_H
#define SIGNINGSERVICECLIENT_H

#include "tavrin_export.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <string>

class AppSettings;
class LogHandler;
class QByteArray;
class QWidget;
class ZQT_API;

/**
 * The TEE policy editor's client of the signing service, reached through the
 * host's API object with the credentials of the host's settings.
 *
 * It asks for the user's permissions and lets the user choose one hardware
 * allowed to retrieve keys, fetches a public key of that hardware and hashes
 * it, and hashes PEM public key files. Every step is traced, and every
 * failure that the user would otherwise not notice is told in a message box.
 * The cursor, the message boxes and the hardware dialog belong to the
 * editor given at construction; the texts the user reads keep the editor's
 * translation context.
 *
 * The production password is read only for the call that needs it, and its
 * copies are wiped as soon as the call returns.
 */
class TAVRIN_AUTOTEST_EXPORT SigningServiceClient
{
    Q_DECLARE_TR_FUNCTIONS(SimplifiedTeePolicyTokenWidget)

public:
    /** One user right of a permissions answer. */
    struct UserRight {
        QString spid;
        QString name;
        /** One of its use cases has the ContentID "*" or "0x2451575A". */
        bool grantsKeyRetrieval = false;
    };

    /** What reading a permissions answer gave. */
    struct Permissions {
        /** Number of objects listed under "UserRights"; -1 when that list could not be read. */
        int listed = -1;
        /**
         * The user rights in list order. On a fault, those whose "SPID" and
         * "Name" were read before it (the trace names them too).
         */
        QList<UserRight> rights;
        /** Why the answer could not be read, as the trace and the user are told; null when it was read whole. */
        QString fault;
    };

    /**
     * @p p_pkEditor shows the cursors, parents the message boxes and the
     * hardware dialog; @p p_pkLog receives the trace lines (none when null).
     * Neither is owned.
     */
    SigningServiceClient(QWidget* p_pkEditor, const LogHandler* p_pkLog);
    ~SigningServiceClient();

    SigningServiceClient(const SigningServiceClient&) = delete;
    SigningServiceClient& operator=(const SigningServiceClient&) = delete;

    void setSettings(const AppSettings* p_pkSettings);
    void setApi(ZQT_API* p_pkApi);

    /**
     * Reads a user-permissions answer of the signing service. An answer
     * that does not parse as it is is read again with its single quotes
     * turned into double quotes. A missing or badly formed "UserRights",
     * "SPID", "Name" or "UseCases" ends the reading with a fault; a missing
     * or badly formed "ContentID" only passes over its use case.
     */
    static Permissions readPermissions(const QByteArray& p_kAnswer);

    /**
     * Whether keys can be fetched: settings and API object set (each
     * missing one traced) and the settings' key location the service's.
     */
    bool canFetchKeys() const;

    /**
     * Asks the signing service for the user's permissions and lets the user
     * pick one hardware allowed to retrieve keys: the last one chosen is
     * preselected, failing that the first named after @p p_sPlatformName.
     * Returns its SPID, or a null text on any failure, when none is offered
     * or the user cancels. The editor may be deleted while the dialog runs;
     * the call then returns a null text without touching it or this client.
     */
    QString chooseHardware(const QString& p_sPlatformName);

    /**
     * Remembers @p p_sSpid as the hardware last chosen, then fetches public
     * key @p p_nKeyId of that hardware and returns its hash as the key
     * fields show it (no "(h)"). Warns and returns a null text when no
     * usable key comes; traces and returns a null text when the settings or
     * the API object are no longer set.
     */
    QString fetchKeyHash(const QString& p_sSpid, unsigned int p_nKeyId);

    /**
     * The hash of the PEM public key file @p p_sPath as the key fields show
     * it; warns and returns a null text when the file holds no key.
     */
    QString keyFileHash(const QString& p_sPath) const;

    /**
     * Writes one trace line: @p p_sLogMessage to the log handler at level 3
     * (skipped when null), then @p p_sOutputMessage, dated and marked Info
     * or Error, to the standard output.
     */
    void trace(bool p_bError, const QString& p_sLogMessage, const QString& p_sOutputMessage) const;

private:
    /** Whether settings and API object are set; traces the first one missing. */
    bool hasServiceObjects() const;

    QWidget* m_editor;
    const LogHandler* m_log;
    const AppSettings* m_settings;
    ZQT_API* m_api;
    /** SPID of the hardware last chosen, preselected at the next choice. */
    std::string m_lastHardwareSpid;
};

#endif // SIGNINGSERVICECLIENT_H
