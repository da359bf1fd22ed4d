#ifndef ZQT_API_H
#define ZQT_API_H

#include "tavrinhost_export.h"

#include <QByteArray>
#include <QMap>

#include <string>

/**
 * The host's signing-service API object.
 *
 * This stand-in answers from what the host program scripted into it instead
 * of reaching a service: the user-permissions answer and one public key per
 * key ID. When an expected password is set, a call that brings another one is
 * refused with the certificate status, as the service would refuse it.
 */
class TAVRINHOST_EXPORT ZQT_API
{
public:
    /** Status codes the service reports. */
    enum Status : int {
        StatusOk = 0,
        StatusUserCertificateNotValid = 0x20003,
        StatusPublicKeyHsmKeyNotFound = 0x50003,
    };

    ZQT_API();
    virtual ~ZQT_API();

    ZQT_API(const ZQT_API&) = delete;
    ZQT_API& operator=(const ZQT_API&) = delete;

    /**
     * Asks for the user's permissions. Writes the status through @p status
     * and, on success, a NUL-terminated JSON text through @p answer; the text
     * stays owned by this object until the next call or its destruction.
     * Returns 0 when the call went through, non-zero otherwise.
     */
    int getUserPermissions(const std::string& hsmConfigFilePath, const std::string& password,
                           const std::string& certificateFilePath, int* status, char** answer);

    /**
     * Fetches the public key of @p keyId. On success @p key receives a new
     * array (released by the caller with delete[]) and @p keyLength its size.
     */
    bool fetchPublicKey(const std::string& hsmConfigFilePath, const std::string& password,
                        const std::string& certificateFilePath, unsigned int keyLocation, const std::string& spid,
                        unsigned int keyId, unsigned char*& key, unsigned int& keyLength, int* error);

    // Scripting.
    void setUserPermissionsAnswer(int result, int status, const QByteArray& answer);
    void setPublicKey(unsigned int keyId, const QByteArray& keyBytes);
    void setExpectedPassword(const std::string& password);

    // What the calls received, for the host program and tests.
    int userPermissionsCallCount() const;
    int fetchPublicKeyCallCount() const;
    std::string lastSpid() const;
    unsigned int lastKeyLocation() const;
    unsigned int lastKeyId() const;

private:
    bool passwordAccepted(const std::string& password) const;

    int m_permissionsResult = 1;
    int m_permissionsStatus = 0;
    QByteArray m_permissionsAnswer;
    QByteArray m_answerBuffer;
    QMap<unsigned int, QByteArray> m_publicKeys;
    QByteArray m_expectedPasswordHash;
    int m_userPermissionsCalls = 0;
    int m_fetchPublicKeyCalls = 0;
    std::string m_lastSpid;
    unsigned int m_lastKeyLocation = 0;
    unsigned int m_lastKeyId = 0;
};

#endif // ZQT_API_H
