#pragma once

#include "AsymmetricKey.h"

namespace KelmoraCrypto {

class PrivateKey : public AsymmetricKey
{
public:
    // Loads a PEM private key (PKCS#1 or PKCS#8, not encrypted); throws "Could not load pem" when the text holds none.
    PrivateKey(std::string name, const std::string &pem);
    // Adopts protected material that the caller keeps alive for this object's
    // lifetime; material that does not rebuild gives key size 0.
    PrivateKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
               const unsigned char *maskedAesKey, const unsigned char *maskedAesIv);
    ~PrivateKey() override;

    EvpPkeyPointer getKey() const override;
};

} // namespace KelmoraCrypto
