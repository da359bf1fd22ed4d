#include "SigningServiceClient.h"

#include "AppSettings.h"
#include "JsonObject.h"
#include "KeyHashHelper.h"
#include "LogHandler.h"
#include "TokenValue.h"
#include "ZQT_API.h"
#include "ZqtApiStatus.h"

#include <QByteArray>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>

#include <openssl/crypto.h>

#include <cstdio>
#include <memory>

namespace {

// The one ContentID, besides "*", that grants the retrieval of public keys.
const QLatin1String kKeyRetrievalContentId("0x2451575A");
// fetchPublicKey is only asked for keys kept at this location.
constexpr int kServiceKeyLocation = 2;
constexpr quint32 kStatusPreset = 0xFFFF0000u;

// The service's text for a status code; never null.
const char* statusText(int p_nStatus)
{
    const char* text = VLTX_STR_GENERAL;
    switch (static_cast<quint32>(p_nStatus)) {
    case 0: text = VLTX_STR_OK; break;
    case 0x10001: text = VLTX_STR_SIGNING_FAIL; break;
    case 0x10002: text = VLTX_STR_SIGNING_INVALID_INPUT; break;
    case 0x10003: text = VLTX_STR_SIGNING_OUTPUT_BUFFER_INVALID; break;
    case 0x10004: text = VLTX_STR_VLTX_SIGNING_SPID_KEY_ID_COMBINATION; break;
    case 0x10005: text = VLTX_STR_SIGNING_INVALID_SPID; break;
    case 0x10006: text = VLTX_STR_SIGNING_CAN_NOT_READ_CLIENT_INI_FILE; break;
    case 0x10007: text = VLTX_STR_SIGNING_INVALID_CLIENT_INI_FILE; break;
    case 0x10008: text = VLTX_STR_SIGNING_INVALID_COMPONENT_COUNT; break;
    case 0x10009: text = VLTX_STR_SIGNING_ACL_MISMATCH; break;
    case 0x10010: text = VLTX_STR_SIGNING_INVALID_COMPONENT_LENGTH; break;
    case 0x20001: text = VLTX_STR_AUTHORIZATION_DENY; break;
    case 0x20002: text = VLTX_STR_AUTHORIZATION_INVALID_WWID; break;
    case 0x20003: text = VLTX_STR_AUTHORIZATION_USER_CERTIFICATE_NOT_VALID; break;
    case 0x40001: text = VLTX_STR_SCREENING_DENY; break;
    case 0x50001: text = VLTX_STR_PUBKEY_INVALID_INPUT; break;
    case 0x50002: text = VLTX_STR_PUBKEY_SPID_KEY_ID_COMBINATION; break;
    case 0x50003: text = VLTX_STR_PUBKEY_HSM_KEY_NOT_FOUND; break;
    case 0xFFFF0001: text = VLTX_STR_GENERAL_SS_NOT_INITIALIZED; break;
    case 0xFFFF0002: text = VLTX_STR_GENERAL_NOT_IMPLEMENTED; break;
    case 0xFFFF0003: text = VLTX_STR_GENERAL_INTERNAL_ERROR; break;
    case 0xFFFF0010: text = VLTX_STR_GENERAL_LOCAL_SIGNING_FAIL; break;
    default: break;
    }
    return text != nullptr ? text : "";
}

// Shows a cursor on a widget for as long as it lives, or until release().
class CursorGuard
{
public:
    CursorGuard(QWidget* p_pkWidget, Qt::CursorShape p_eShape)
        : m_widget(p_pkWidget)
    {
        m_widget->setCursor(p_eShape);
    }
    ~CursorGuard() { release(); }
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

    void release()
    {
        if (m_widget != nullptr)
            m_widget->unsetCursor();
        m_widget = nullptr;
    }

private:
    QWidget* m_widget;
};

// Overwrites the bytes of a text that held a secret, in a way the compiler
// cannot drop as a dead store.
void wipe(QByteArray& p_kBytes)
{
    if (!p_kBytes.isEmpty())
        OPENSSL_cleanse(p_kBytes.data(), static_cast<size_t>(p_kBytes.size()));
}

void wipe(std::string& p_sText)
{
    if (!p_sText.empty())
        OPENSSL_cleanse(&p_sText[0], p_sText.size());
}

// What the signing service is called with, read from the settings in the
// order the calls need: certificate, password, HSM configuration. The
// password copy is wiped when the credentials go.
struct SigningCredentials {
    explicit SigningCredentials(const AppSettings& p_kSettings)
        : certificateFilePath(p_kSettings.getProdCertificateFilePath().toUtf8().toStdString())
    {
        QString plain = p_kSettings.getProdPassword();
        QByteArray utf8 = plain.toUtf8();
        password.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
        wipe(utf8);
        if (!plain.isEmpty())
            OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()) * sizeof(QChar));
        hsmConfigFilePath = p_kSettings.getHSMConfigFilePath().toUtf8().toStdString();
    }
    ~SigningCredentials() { wipe(password); }
    SigningCredentials(const SigningCredentials&) = delete;
    SigningCredentials& operator=(const SigningCredentials&) = delete;

    std::string certificateFilePath;
    std::string password;
    std::string hsmConfigFilePath;
};

// A hash text as the key fields show it: without a leading "(h)".
QString shownHash(const QString& p_sHash)
{
    return TokenValue::hexadecimalDigits(p_sHash);
}

// "0102A0" as "01:02:A0".
QString formattedSpid(QString p_sSpid)
{
    p_sSpid.replace(QRegularExpression(QStringLiteral("(..)")), QStringLiteral("\\1:"));
    p_sSpid.replace(QRegularExpression(QStringLiteral(":$")), QString());
    return p_sSpid;
}

// The key of a permissions answer that was missing or badly formed, as the
// trace line and the user are told.
QString formatFault(int p_nStatus, const QString& p_sKey)
{
    return p_nStatus == JsonObject::BadFormat
               ? QStringLiteral("User permissions invalid format (bad %1 key format) - Operation aborted").arg(p_sKey)
               : QStringLiteral("User permissions invalid format (no %1 key) - Operation aborted").arg(p_sKey);
}

bool isLookupFault(int p_nStatus)
{
    return p_nStatus == JsonObject::BadFormat || p_nStatus == JsonObject::Missing;
}

} // namespace

SigningServiceClient::SigningServiceClient(QWidget* p_pkEditor, const LogHandler* p_pkLog)
    : m_editor(p_pkEditor)
    , m_log(p_pkLog)
    , m_settings(nullptr)
    , m_api(nullptr)
{
}

SigningServiceClient::~SigningServiceClient() = default;

void SigningServiceClient::setSettings(const AppSettings* p_pkSettings)
{
    m_settings = p_pkSettings;
}

void SigningServiceClient::setApi(ZQT_API* p_pkApi)
{
    m_api = p_pkApi;
}

void SigningServiceClient::trace(bool p_bError, const QString& p_sLogMessage, const QString& p_sOutputMessage) const
{
    if (!p_sLogMessage.isNull() && m_log != nullptr)
        m_log->logMessage(static_cast<Logger::LogLevel>(3), p_sLogMessage);
    const QByteArray line = '[' + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8()
                            + (p_bError ? "] ZQT - [Error] " : "] ZQT - [Info] ") + p_sOutputMessage.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

bool SigningServiceClient::hasServiceObjects() const
{
    if (m_settings == nullptr) {
        trace(true, QString(), QStringLiteral("Missing settings in Tee policy"));
        return false;
    }
    if (m_api == nullptr) {
        trace(true, QString(), QStringLiteral("Missing API in Tee policy"));
        return false;
    }
    return true;
}

bool SigningServiceClient::canFetchKeys() const
{
    return hasServiceObjects() && m_settings->getKeyLocation() == kServiceKeyLocation;
}

SigningServiceClient::Permissions SigningServiceClient::readPermissions(const QByteArray& p_kAnswer)
{
    Permissions read;
    const auto fail = [&read](const QString& p_sFault) {
        read.fault = p_sFault;
        return read;
    };

    // Some services write the answer with single quotes; only such an
    // answer, which does not parse as it is, gets them turned into double
    // quotes, so that an apostrophe inside a valid answer's name survives.
    JsonObject root;
    if (!root.loadMemory(p_kAnswer, nullptr)) {
        QByteArray requoted = p_kAnswer;
        requoted.replace('\'', '"');
        if (!root.loadMemory(requoted, nullptr))
            return fail(QStringLiteral("User permissions can't be parsed! - Operation aborted"));
    }

    JsonObjectList rights;
    const int rightsStatus = root.getObjectList(QStringLiteral("UserRights"), rights);
    if (isLookupFault(rightsStatus))
        return fail(formatFault(rightsStatus, QStringLiteral("UserRights")));
    read.listed = static_cast<int>(rights.size());

    for (const JsonObject& right : rights) {
        UserRight entry;
        const int spidStatus = right.getString(QStringLiteral("SPID"), entry.spid);
        if (isLookupFault(spidStatus))
            return fail(formatFault(spidStatus, QStringLiteral("SPID")));
        const int nameStatus = right.getString(QStringLiteral("Name"), entry.name);
        if (isLookupFault(nameStatus))
            return fail(formatFault(nameStatus, QStringLiteral("Name")));
        read.rights.append(entry);

        JsonObjectList useCases;
        const int useCasesStatus = right.getObjectList(QStringLiteral("UseCases"), useCases);
        if (isLookupFault(useCasesStatus))
            return fail(formatFault(useCasesStatus, QStringLiteral("UseCases")));
        for (const JsonObject& useCase : useCases) {
            QString contentId;
            if (isLookupFault(useCase.getString(QStringLiteral("ContentID"), contentId)))
                continue;
            if (contentId == QLatin1String("*") || contentId == kKeyRetrievalContentId) {
                read.rights.last().grantsKeyRetrieval = true;
                break;
            }
        }
    }
    return read;
}

QString SigningServiceClient::chooseHardware(const QString& p_sPlatformName)
{
    if (!hasServiceObjects())
        return QString();

    CursorGuard cursor(m_editor, Qt::WaitCursor);
    const auto info = [this](const QString& p_sMessage) { trace(false, p_sMessage, p_sMessage); };
    const QString permissionsTitle = tr("Get User Permissions");

    info(QStringLiteral("calling API to fetch permissions..."));
    int status = static_cast<int>(kStatusPreset);
    char* answer = nullptr;
    int result = 0;
    {
        SigningCredentials credentials(*m_settings);
        result = m_api->getUserPermissions(credentials.hsmConfigFilePath, credentials.password,
                                           credentials.certificateFilePath, &status, &answer);
    }
    const QString text = QString::fromUtf8(statusText(status));
    info(QStringLiteral("Done! Error code returned = ") + text);

    if (result != 0 || status != 0) {
        cursor.release();
        trace(true, QStringLiteral("Can't get user permissions!"), QStringLiteral("Can't get user permissions!"));
        QMessageBox::critical(m_editor, permissionsTitle,
                              QStringLiteral("Error getting user permissions: %1").arg(text), QMessageBox::Ok);
        return QString();
    }

    // The buffer stays the API object's; what is parsed is our copy. The
    // answer names the user's rights, so only its size goes to the output.
    const QByteArray received(answer != nullptr ? answer : "");
    trace(false, QStringLiteral("User permissions have been retrieved successfully!"),
          QStringLiteral("User permissions have been retrieved successfully:\n(answer of %1 bytes)")
              .arg(received.size()));

    const Permissions permissions = readPermissions(received);
    if (permissions.listed >= 0)
        info(QStringLiteral("number of user rights = %1").arg(permissions.listed));
    for (const UserRight& right : permissions.rights)
        info(QStringLiteral("SPID = ") + right.spid + QStringLiteral(" ; Name = ") + right.name);
    if (!permissions.fault.isNull()) {
        // Every way the answer can be unreadable ends here: traced, and told
        // to the user, who would otherwise see nothing happen.
        trace(true, QStringLiteral("User permissions can't be parsed!"), permissions.fault);
        cursor.release();
        QMessageBox::critical(m_editor, permissionsTitle,
                              tr("The user permissions received from the signing service could not be read:\n%1")
                                  .arg(permissions.fault),
                              QMessageBox::Ok);
        return QString();
    }

    // On the heap: as the editor's child it goes with the editor, which the
    // host may delete while the dialog runs.
    std::unique_ptr<QDialog> owned(new QDialog(m_editor));
    const QPointer<QDialog> alive(owned.get());
    QDialog& dialog = *owned;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Select hardware:"), &dialog));
    auto* hardware = new QComboBox(&dialog);
    layout->addWidget(hardware);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, SIGNAL(accepted()), &dialog, SLOT(accept()));
    QObject::connect(buttons, SIGNAL(rejected()), &dialog, SLOT(reject()));

    const QByteArray lastSpid = QByteArray::fromStdString(m_lastHardwareSpid);
    int preselected = -1;
    for (const UserRight& right : permissions.rights) {
        if (!right.grantsKeyRetrieval)
            continue;
        // The hardware chosen last wins (its last entry); failing that,
        // the first one named after the platform.
        if (right.spid.toUtf8() == lastSpid)
            preselected = hardware->count();
        else if (preselected == -1 && right.name.contains(p_sPlatformName))
            preselected = hardware->count();
        hardware->addItem(right.name + QStringLiteral(" (") + formattedSpid(right.spid) + QLatin1Char(')'),
                          right.spid);
    }
    cursor.release();

    if (hardware->count() == 0)
        return QString();
    hardware->setCurrentIndex(preselected);
    const int choice = dialog.exec();
    if (alive.isNull()) {
        // Deleted with the editor, and this client with it: none of them
        // may be touched any more.
        (void)owned.release();
        return QString();
    }
    if (choice != QDialog::Accepted || hardware->currentIndex() < 0)
        return QString();
    return hardware->currentData(Qt::UserRole).toString();
}

QString SigningServiceClient::fetchKeyHash(const QString& p_sSpid, unsigned int p_nKeyId)
{
    m_lastHardwareSpid = p_sSpid.toUtf8().toStdString();
    // The host may have taken either away while the hardware dialog ran.
    if (!hasServiceObjects())
        return QString();

    CursorGuard cursor(m_editor, Qt::BusyCursor);
    const QString title = tr("Download public key");
    const auto fail = [this, &cursor, &title](const QString& p_sTrace, const QString& p_sUserText) {
        trace(true, p_sTrace, p_sTrace);
        cursor.release();
        QMessageBox::warning(m_editor, title, p_sUserText, QMessageBox::Ok);
        return QString();
    };

    const unsigned int keyLocation = static_cast<unsigned int>(m_settings->getKeyLocation());
    unsigned char* keyBuffer = nullptr;
    unsigned int keyLength = 0;
    int error = 0;
    bool fetched = false;
    {
        SigningCredentials credentials(*m_settings);
        fetched = m_api->fetchPublicKey(credentials.hsmConfigFilePath, credentials.password,
                                        credentials.certificateFilePath, keyLocation, m_lastHardwareSpid, p_nKeyId,
                                        keyBuffer, keyLength, &error);
    }
    // Ours from here on, whatever the result says.
    const std::unique_ptr<unsigned char[]> key(keyBuffer);

    if (!fetched)
        return fail(QStringLiteral("Can't fetch public key #%1!").arg(p_nKeyId),
                    tr("Unable to fetch public key #%1 from the signing service.").arg(p_nKeyId));
    if (key == nullptr || keyLength == 0)
        return fail(QStringLiteral("No public key #%1 received!").arg(p_nKeyId),
                    tr("The signing service sent no public key #%1.").arg(p_nKeyId));
    const QString hash = KeyHashHelper::getKeyHashFromBinaryKey(key.get(), keyLength);
    if (hash.isEmpty())
        return fail(QStringLiteral("Public key #%1 received can't be hashed!").arg(p_nKeyId),
                    tr("The public key #%1 sent by the signing service is not an RSA public key.").arg(p_nKeyId));
    return shownHash(hash);
}

QString SigningServiceClient::keyFileHash(const QString& p_sPath) const
{
    const QString hash = KeyHashHelper::getKeyHash(p_sPath);
    // A file without a key must not cost the token the hash it holds.
    if (hash.isEmpty()) {
        QMessageBox::warning(m_editor, tr("Public key error"),
                             tr("Unable to read an RSA public key from file \"%1\"").arg(QDir::toNativeSeparators(p_sPath)),
                             QMessageBox::Ok);
        return QString();
    }
    return shownHash(hash);
}
