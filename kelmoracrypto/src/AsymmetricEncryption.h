#pragma once

#include "AsymmetricKey.h"
#include "Data.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace KelmoraCrypto {

// RSA encryption and decryption under an AsymmetricKey with a chosen padding
// mode; OAEP uses SHA-1 for its digest and for MGF1, as the product expects.
class AsymmetricEncryption
{
public:
    // What OAEP with SHA-1 adds to every message; the largest plaintext is the
    // key size minus this, whatever the padding mode.
    static constexpr std::size_t paddingOverhead = 42;

    AsymmetricEncryption(std::shared_ptr<AsymmetricKey> key, int padding);

    // Learned once, when this object was made; 0 for a key that does not rebuild.
    std::size_t getKeySize() const { return m_keySize; }
    Data encrypt(const Data &data) const;
    // `data` must be exactly the key size.
    Data decrypt(const Data &data) const;

private:
    using Initialiser = int (*)(EVP_PKEY_CTX *);
    using Operation = int (*)(EVP_PKEY_CTX *, unsigned char *, std::size_t *, const unsigned char *, std::size_t);
    // Nothing when any OpenSSL step fails; the error stays in OpenSSL's queue.
    std::optional<Data> transform(Initialiser initialise, Operation operate, const Data &data) const;
    PkeyContextPointer prepareContext(Initialiser initialise) const;

    std::shared_ptr<AsymmetricKey> m_key;
    std::size_t m_keySize = 0;
    int m_padding;
};

} // namespace KelmoraCrypto
