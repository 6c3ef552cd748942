#pragma once

#include "AsymmetricKey.h"

namespace KelmoraCrypto {

class PublicKey : public AsymmetricKey
{
public:
    // Loads a PEM public key ("PUBLIC KEY", SubjectPublicKeyInfo); throws "Could not load pem" when the text holds none.
    PublicKey(std::string name, const std::string &pem);
    // Adopts protected material that the caller keeps alive for this object's
    // lifetime; material that does not rebuild gives key size 0.
    PublicKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
              const unsigned char *maskedAesKey, const unsigned char *maskedAesIv);
    ~PublicKey() override;

    EvpPkeyPointer getKey() const override;
};

} // namespace KelmoraCrypto
