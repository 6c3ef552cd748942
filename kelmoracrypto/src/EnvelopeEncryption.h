#pragma once

#include "AsymmetricKey.h"
#include "Data.h"
#include "Envelope.h"

#include <openssl/types.h>

#include <memory>

namespace KelmoraCrypto {

// Hybrid encryption: a fresh random symmetric key encrypts the data and the
// RSA public key encrypts that symmetric key.
class EnvelopeEncryption
{
public:
    EnvelopeEncryption(std::shared_ptr<AsymmetricKey> key, const EVP_CIPHER *cipher, int padding);

    Envelope seal(const Data &plaintext) const;
    // Always AES-256-CBC and RSA-OAEP, whatever the sealing side chose.
    static Data open(std::shared_ptr<AsymmetricKey> privateKey, const Envelope &envelope);

private:
    std::shared_ptr<AsymmetricKey> m_key;
    const EVP_CIPHER *m_cipher;
    int m_padding;
};

} // namespace KelmoraCrypto
