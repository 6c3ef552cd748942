#pragma once

#include "Data.h"

namespace KelmoraCrypto {

// A newly generated RSA key pair (public exponent 65537) in PKCS#1 PEM form:
// "RSA PRIVATE KEY" without encryption and "RSA PUBLIC KEY".
struct RsaKeyPair
{
    Data privatePem;
    Data publicPem;

    static RsaKeyPair generate(unsigned int bits);
};

} // namespace KelmoraCrypto
