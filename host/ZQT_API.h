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
 * refused with the certificate status, as the service would refuse it. Each
 * call's arguments are recorded for the host program and tests; of the
 * password only whether one was given and whether it was the expected one is
 * kept (the expected password itself is held as a digest).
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

    /**
     * Faults a broken service or transport could show, scripted with
     * setFetchPublicKeyFault() so that callers can be tried against them.
     */
    enum class FetchFault {
        None,               ///< answers as the service does
        SuccessWithoutKey,  ///< reports success but hands out no buffer
        SuccessWithEmptyKey,///< reports success with a buffer of length 0
        FailureWithBuffer,  ///< reports failure but still hands out a buffer
    };

    /** What one call received. */
    struct Call {
        std::string hsmConfigFilePath;
        std::string certificateFilePath;
        bool passwordGiven = false;   ///< a non-empty password was passed
        bool passwordMatched = false; ///< it was the expected one (or none is expected)
        unsigned int keyLocation = 0; ///< fetchPublicKey only
        std::string spid;             ///< fetchPublicKey only
        unsigned int keyId = 0;       ///< fetchPublicKey only
    };

    ZQT_API();
    virtual ~ZQT_API();

    ZQT_API(const ZQT_API&) = delete;
    ZQT_API& operator=(const ZQT_API&) = delete;

    /**
     * Asks for the user's permissions. Writes the status through @p status
     * and, when the call went through with status 0, a NUL-terminated JSON
     * text through @p answer (left alone otherwise).
     *
     * The answer buffer belongs to this object: it stays valid until the
     * next call of getUserPermissions or the object's destruction, and the
     * caller copies what it needs and never frees it.
     *
     * Returns 0 when the call went through, non-zero otherwise.
     */
    int getUserPermissions(const std::string& hsmConfigFilePath, const std::string& password,
                           const std::string& certificateFilePath, int* status, char** answer);

    /**
     * Fetches the public key of @p keyId for the hardware @p spid. On success
     * @p key receives a new array, which the caller owns and releases with
     * delete[], and @p keyLength its size; @p error receives a status code.
     */
    bool fetchPublicKey(const std::string& hsmConfigFilePath, const std::string& password,
                        const std::string& certificateFilePath, unsigned int keyLocation, const std::string& spid,
                        unsigned int keyId, unsigned char*& key, unsigned int& keyLength, int* error);

    // Scripting.
    void setUserPermissionsAnswer(int result, int status, const QByteArray& answer);
    void setPublicKey(unsigned int keyId, const QByteArray& keyBytes);
    void setExpectedPassword(const std::string& password);
    void setFetchPublicKeyFault(FetchFault fault);

    // What the calls received, for the host program and tests.
    int userPermissionsCallCount() const;
    int fetchPublicKeyCallCount() const;
    Call lastUserPermissionsCall() const;
    Call lastFetchPublicKeyCall() const;

private:
    Call record(const std::string& hsmConfigFilePath, const std::string& password,
                const std::string& certificateFilePath) const;

    int m_permissionsResult = 1;
    int m_permissionsStatus = 0;
    QByteArray m_permissionsAnswer;
    QByteArray m_answerBuffer;
    QMap<unsigned int, QByteArray> m_publicKeys;
    QByteArray m_expectedPasswordHash;
    FetchFault m_fetchFault = FetchFault::None;
    int m_userPermissionsCalls = 0;
    int m_fetchPublicKeyCalls = 0;
    Call m_lastPermissionsCall;
    Call m_lastFetchCall;
};

#endif // ZQT_API_H
