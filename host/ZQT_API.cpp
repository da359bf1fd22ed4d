#include "ZQT_API.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

// Only a digest of the expected password is kept in memory.
QByteArray passwordDigest(const std::string& password)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Sha256);
}

} // namespace

ZQT_API::ZQT_API() = default;

ZQT_API::~ZQT_API() = default;

int ZQT_API::getUserPermissions(const std::string& hsmConfigFilePath, const std::string& password,
                                const std::string& certificateFilePath, int* status, char** answer)
{
    ++m_userPermissionsCalls;
    m_lastPermissionsCall = record(hsmConfigFilePath, password, certificateFilePath);

    if (!m_lastPermissionsCall.passwordMatched) {
        if (status != nullptr)
            *status = StatusUserCertificateNotValid;
        return 0;
    }
    if (status != nullptr)
        *status = m_permissionsStatus;
    if (m_permissionsResult == 0 && m_permissionsStatus == StatusOk && answer != nullptr) {
        // Replaces the previous answer: the caller was told to copy it.
        m_answerBuffer = m_permissionsAnswer;
        *answer = m_answerBuffer.data(); // QByteArray keeps a terminating NUL
    }
    return m_permissionsResult;
}

bool ZQT_API::fetchPublicKey(const std::string& hsmConfigFilePath, const std::string& password,
                             const std::string& certificateFilePath, unsigned int keyLocation,
                             const std::string& spid, unsigned int keyId, unsigned char*& key,
                             unsigned int& keyLength, int* error)
{
    ++m_fetchPublicKeyCalls;
    m_lastFetchCall = record(hsmConfigFilePath, password, certificateFilePath);
    m_lastFetchCall.keyLocation = keyLocation;
    m_lastFetchCall.spid = spid;
    m_lastFetchCall.keyId = keyId;

    switch (m_fetchFault) {
    case FetchFault::SuccessWithoutKey:
        key = nullptr;
        keyLength = 0;
        return true;
    case FetchFault::SuccessWithEmptyKey:
        key = new unsigned char[1]();
        keyLength = 0;
        return true;
    case FetchFault::FailureWithBuffer:
        key = new unsigned char[16]();
        keyLength = 16;
        if (error != nullptr)
            *error = StatusPublicKeyHsmKeyNotFound;
        return false;
    case FetchFault::None:
        break;
    }

    if (!m_lastFetchCall.passwordMatched) {
        if (error != nullptr)
            *error = StatusUserCertificateNotValid;
        return false;
    }
    const auto found = m_publicKeys.constFind(keyId);
    if (found == m_publicKeys.constEnd() || found->isEmpty()) {
        if (error != nullptr)
            *error = StatusPublicKeyHsmKeyNotFound;
        return false;
    }
    keyLength = static_cast<unsigned int>(found->size());
    key = new unsigned char[keyLength];
    std::memcpy(key, found->constData(), keyLength);
    if (error != nullptr)
        *error = StatusOk;
    return true;
}

void ZQT_API::setUserPermissionsAnswer(int result, int status, const QByteArray& answer)
{
    m_permissionsResult = result;
    m_permissionsStatus = status;
    m_permissionsAnswer = answer;
}

void ZQT_API::setPublicKey(unsigned int keyId, const QByteArray& keyBytes)
{
    m_publicKeys.insert(keyId, keyBytes);
}

void ZQT_API::setExpectedPassword(const std::string& password)
{
    m_expectedPasswordHash = passwordDigest(password);
}

int ZQT_API::userPermissionsCallCount() const
{
    return m_userPermissionsCalls;
}

int ZQT_API::fetchPublicKeyCallCount() const
{
    return m_fetchPublicKeyCalls;
}

void ZQT_API::setFetchPublicKeyFault(FetchFault fault)
{
    m_fetchFault = fault;
}

ZQT_API::Call ZQT_API::lastUserPermissionsCall() const
{
    return m_lastPermissionsCall;
}

ZQT_API::Call ZQT_API::lastFetchPublicKeyCall() const
{
    return m_lastFetchCall;
}

ZQT_API::Call ZQT_API::record(const std::string& hsmConfigFilePath, const std::string& password,
                              const std::string& certificateFilePath) const
{
    Call call;
    call.hsmConfigFilePath = hsmConfigFilePath;
    call.certificateFilePath = certificateFilePath;
    call.passwordGiven = !password.empty();
    call.passwordMatched = m_expectedPasswordHash.isEmpty() || passwordDigest(password) == m_expectedPasswordHash;
    return call;
}
