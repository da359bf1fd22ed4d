/*
 * Generates a key, encodes its public half in two forms and keeps an RSA handle that the
 * destructor frees.
 */
#include "TestKeys.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

TestKey::TestKey()
{
    EVP_PKEY* key = EVP_RSA_gen(1024);
    if (key == nullptr)
        return;
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio != nullptr && PEM_write_bio_PUBKEY(bio, key) == 1) {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        // Copies the bytes, because the buffer belongs to the BIO and goes away with it.
        m_pem = QByteArray(data, static_cast<int>(length));
    }
    BIO_free_all(bio);
    unsigned char* der = nullptr;
    const int derLength = i2d_PUBKEY(key, &der);
    if (derLength > 0)
        m_der = QByteArray(reinterpret_cast<const char*>(der), derLength);
    OPENSSL_free(der);
    // Takes a reference of its own, so the RSA structure outlives the EVP_PKEY freed next.
    m_rsa = EVP_PKEY_get1_RSA(key);
    EVP_PKEY_free(key);
}

TestKey::~TestKey()
{
    RSA_free(m_rsa);
}

bool TestKey::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
