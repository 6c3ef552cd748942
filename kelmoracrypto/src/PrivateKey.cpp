/*
 * Builds private keys on AsymmetricKey, either from PEM text or from protected material, and
 * rebuilds the OpenSSL key from its DER form on demand.
 */
#include "PrivateKey.h"

#include <openssl/x509.h>

#include <utility>

namespace KelmoraCrypto {

PrivateKey::PrivateKey(std::string name, const std::string &pem)
    : AsymmetricKey(std::move(name), pem, PEM_read_bio_PrivateKey, i2d_PrivateKey, "Error in i2d_PrivateKey")
{
}

PrivateKey::PrivateKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
                       const unsigned char *maskedAesKey, const unsigned char *maskedAesIv)
    : AsymmetricKey(std::move(name), protectedKey, protectedKeyLength, maskedAesKey, maskedAesIv)
{
    learnKeySize();
}

PrivateKey::~PrivateKey() = default;

EvpPkeyPointer PrivateKey::getKey() const
{
    // d2i_AutoPrivateKey works out the key algorithm from the DER itself, unlike PublicKey's
    // reader, which assumes RSA.
    return rebuild([](const unsigned char **in, long length) { return d2i_AutoPrivateKey(nullptr, in, length); });
}

} // namespace KelmoraCrypto
