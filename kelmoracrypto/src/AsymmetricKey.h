#pragma once

#include "Data.h"
#include "OpenSslPointers.h"

#include <openssl/pem.h>

#include <cstddef>
#include <optional>
#include <string>

namespace KelmoraCrypto {

// An RSA key held for a long time but never in usable form: only its DER
// encoding, encrypted with AES-256-CBC under a key and IV that are themselves
// kept as pairs of random halves combined by XOR. Every use rebuilds a fresh
// OpenSSL key and frees it again at once.
class AsymmetricKey
{
public:
    using PemReader = EVP_PKEY *(*)(BIO *, EVP_PKEY **, pem_password_cb *, void *);
    using DerWriter = int (*)(const EVP_PKEY *, unsigned char **);
    using DerReader = EVP_PKEY *(*)(const unsigned char **, long);

    static constexpr std::size_t maskedAesKeyLength = 64;
    static constexpr std::size_t maskedAesIvLength = 32;

    virtual ~AsymmetricKey();
    AsymmetricKey(const AsymmetricKey &) = delete;
    AsymmetricKey &operator=(const AsymmetricKey &) = delete;

    // In bytes (the RSA modulus length); 0 when the key does not rebuild.
    int getKeySize() const { return m_keySize; }
    std::string getName() const { return m_name; }
    // Base64 of SHA-256 of the big-endian RSA modulus; empty when the key does
    // not rebuild or is not an RSA key.
    std::string keyFingerprint() const;
    // Null when the material does not decrypt or parse as a key of this kind.
    virtual EvpPkeyPointer getKey() const = 0;

    // The protected material, in the form the adopting constructors take.
    const unsigned char *protectedKey() const { return m_protectedKey; }
    std::size_t protectedKeyLength() const { return m_protectedKeyLength; }
    const unsigned char *maskedAesKey() const { return m_maskedAesKey; }
    const unsigned char *maskedAesIv() const { return m_maskedAesIv; }

protected:
    // Loads the key from PEM text and protects it; throws when it cannot.
    AsymmetricKey(std::string name, const std::string &pem, PemReader readPem, DerWriter writeDer,
                  const char *derError);
    // Refers to material that the caller keeps alive for this object's lifetime.
    AsymmetricKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
                  const unsigned char *maskedAesKey, const unsigned char *maskedAesIv);

    // For the adopting constructors, once the derived object can rebuild its key.
    void learnKeySize();
    // Decrypts the DER form and parses it; null when either fails.
    EvpPkeyPointer rebuild(DerReader readDer) const;

private:
    std::optional<Data> derForm() const;
    void protect(const Data &der);

    std::string m_name;
    int m_keySize = 0;
    Data m_ownedProtectedKey;
    Data m_ownedMaskedAesKey;
    Data m_ownedMaskedAesIv;
    const unsigned char *m_protectedKey = nullptr;
    std::size_t m_protectedKeyLength = 0;
    const unsigned char *m_maskedAesKey = nullptr;
    const unsigned char *m_maskedAesIv = nullptr;
};

} // namespace KelmoraCrypto
