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
    Q_UNUSED(hsmConfigFilePath)
    Q_UNUSED(certificateFilePath)
    ++m_userPermissionsCalls;

    if (!passwordAccepted(password)) {
        if (status != nullptr)
            *status = StatusUserCertificateNotValid;
        return 0;
    }
    if (status != nullptr)
        *status = m_permissionsStatus;
    if (m_permissionsResult == 0 && m_permissionsStatus == StatusOk && answer != nullptr) {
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
    Q_UNUSED(hsmConfigFilePath)
    Q_UNUSED(certificateFilePath)
    ++m_fetchPublicKeyCalls;
    m_lastSpid = spid;
    m_lastKeyLocation = keyLocation;
    m_lastKeyId = keyId;

    if (!passwordAccepted(password)) {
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

std::string ZQT_API::lastSpid() const
{
    return m_lastSpid;
}

unsigned int ZQT_API::lastKeyLocation() const
{
    return m_lastKeyLocation;
}

unsigned int ZQT_API::lastKeyId() const
{
    return m_lastKeyId;
}

bool ZQT_API::passwordAccepted(const std::string& password) const
{
    return m_expectedPasswordHash.isEmpty() || passwordDigest(password) == m_expectedPasswordHash;
}
