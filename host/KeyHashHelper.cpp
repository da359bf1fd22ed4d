#include "KeyHashHelper.h"

#include "Converter.h"

#include <QByteArray>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

// Public keys are never encrypted; without this callback OpenSSL would ask
// for a pass phrase on the console for a file that claims to be.
int refusePassphrase(char*, int, int, void*)
{
    return 0;
}

// Reads an RSA public key in any of the forms a key file or a key service
// hands out. The caller frees the result with RSA_free.
RSA* readPublicKey(const unsigned char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return nullptr;

    RSA* key = nullptr;
    if (BIO* bio = BIO_new_mem_buf(bytes, length)) {
        key = PEM_read_bio_RSA_PUBKEY(bio, nullptr, refusePassphrase, nullptr);
        BIO_free_all(bio);
    }
    if (key == nullptr) {
        if (BIO* bio = BIO_new_mem_buf(bytes, length)) {
            key = PEM_read_bio_RSAPublicKey(bio, nullptr, refusePassphrase, nullptr);
            BIO_free_all(bio);
        }
    }
    if (key == nullptr) {
        const unsigned char* cursor = bytes;
        key = d2i_RSA_PUBKEY(nullptr, &cursor, length);
    }
    if (key == nullptr) {
        const unsigned char* cursor = bytes;
        key = d2i_RSAPublicKey(nullptr, &cursor, length);
    }
    // The failed attempts leave their reasons on the thread's error queue.
    ERR_clear_error();
    return key;
}

QString hashText(RSA* key)
{
    unsigned char hash[KeyHashHelper::HashSize] = {};
    unsigned char* out = hash;
    if (!KeyHashHelper::GeneratePublicKeyHashFromPublicKey(key, out))
        return QString();
    return Converter::convertByteArrayToHexString(hash, KeyHashHelper::HashSize, true, true, false);
}

} // namespace

bool KeyHashHelper::GeneratePublicKeyHashFromPublicKey(rsa_st* key, unsigned char*& hash)
{
    if (key == nullptr || hash == nullptr)
        return false;

    unsigned char* der = nullptr;
    const int derLength = i2d_RSA_PUBKEY(key, &der);
    if (derLength <= 0 || der == nullptr)
        return false;

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    const bool ok = EVP_Digest(der, static_cast<size_t>(derLength), digest, &digestLength, EVP_sha256(), nullptr) == 1
                    && digestLength >= static_cast<unsigned int>(HashSize);
    OPENSSL_free(der);
    if (!ok)
        return false;

    for (int i = 0; i < HashSize; ++i)
        hash[i] = digest[i];
    return true;
}

QString KeyHashHelper::getKeyHash(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(MaxKeySize);
    return getKeyHashFromBinaryKey(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

QString KeyHashHelper::getKeyHashFromBinaryKey(const void* key, unsigned int length)
{
    if (key == nullptr || length == 0 || length > static_cast<unsigned int>(MaxKeySize))
        return QString();

    RSA* rsa = readPublicKey(static_cast<const unsigned char*>(key), static_cast<int>(length));
    if (rsa == nullptr)
        return QString();
    const QString text = hashText(rsa);
    RSA_free(rsa);
    return text;
}
