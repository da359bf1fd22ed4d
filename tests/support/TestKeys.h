#ifndef TESTKEYS_H
#define TESTKEYS_H

#include <QByteArray>
#include <QString>

struct rsa_st;

/**
 * RSA key pairs made for a test run, and their public halves as PEM text
 * and as DER SubjectPublicKeyInfo bytes.
 */
class TestKey
{
public:
    /** Generates a new 1024-bit key (small: tests only need distinct keys). */
    TestKey();
    ~TestKey();

    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    bool isValid() const { return !m_pem.isEmpty(); }
    /** "-----BEGIN PUBLIC KEY-----" text of the public key. */
    QByteArray publicPem() const { return m_pem; }
    /** DER SubjectPublicKeyInfo of the public key. */
    QByteArray publicDer() const { return m_der; }
    /** The key as an OpenSSL RSA structure, owned by this object; null when generation failed. */
    rsa_st* rsa() const { return m_rsa; }

    /** Writes @p bytes to @p path; false when the file could not be written whole. */
    static bool writeFile(const QString& path, const QByteArray& bytes);

private:
    QByteArray m_pem;
    QByteArray m_der;
    rsa_st* m_rsa = nullptr;
};

#endif // TESTKEYS_H
