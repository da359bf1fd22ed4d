#ifndef KEYHASHHELPER_H
#define KEYHASHHELPER_H

#include "tavrinhost_export.h"

#include <QString>

struct rsa_st;

/**
 * Hashes RSA public keys.
 *
 * The hash of a key is the first 16 bytes of the SHA-256 digest of the key's
 * DER SubjectPublicKeyInfo encoding, so that the same key always gives the
 * same hash whatever file form it came in. The text form is "(h)" followed
 * by the 32 lower-case hexadecimal digits of the hash.
 */
class TAVRINHOST_EXPORT KeyHashHelper
{
public:
    /** Size in bytes of a key hash. */
    static constexpr int HashSize = 16;
    /** Largest key file or key buffer that is read. */
    static constexpr int MaxKeySize = 64 * 1024;

    /**
     * Fills the 16 bytes at @p hash with the hash of @p key.
     * Returns false, and leaves the buffer alone, when the key or the buffer
     * is null or the key cannot be encoded.
     */
    static bool GeneratePublicKeyHashFromPublicKey(rsa_st* key, unsigned char*& hash);

    /**
     * Reads the PEM public key file at @p path and returns its hash text, or
     * an empty text when the file cannot be read or holds no RSA public key.
     */
    static QString getKeyHash(QString path);

    /**
     * Returns the hash text of a public key given as bytes (PEM text, DER
     * SubjectPublicKeyInfo or DER PKCS#1), or an empty text when the bytes
     * hold no RSA public key.
     */
    static QString getKeyHashFromBinaryKey(const void* key, unsigned int length);
};

#endif // KEYHASHHELPER_H
