#include "PublicKey.h"

#include <openssl/x509.h>

#include <utility>

namespace KelmoraCrypto {

PublicKey::PublicKey(std::string name, const std::string &pem)
    : AsymmetricKey(std::move(name), pem, PEM_read_bio_PUBKEY, i2d_PublicKey, "Error in i2d_PublicKey")
{
}

PublicKey::PublicKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
                     const unsigned char *maskedAesKey, const unsigned char *maskedAesIv)
    : AsymmetricKey(std::move(name), protectedKey, protectedKeyLength, maskedAesKey, maskedAesIv)
{
    learnKeySize();
}

PublicKey::~PublicKey() = default;

// The DER form is PKCS#1 RSAPublicKey, which names no algorithm: it is read
// back as RSA, so another kind of public key loads but never rebuilds.
EvpPkeyPointer PublicKey::getKey() const
{
    return rebuild(
        [](const unsigned char **in, long length) { return d2i_PublicKey(EVP_PKEY_RSA, nullptr, in, length); });
}

} // namespace KelmoraCrypto
