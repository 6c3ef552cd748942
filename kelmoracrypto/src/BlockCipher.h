#pragma once

#include "Data.h"

#include <openssl/types.h>

#include <optional>

namespace KelmoraCrypto {

// One pass of a block cipher in CBC mode with PKCS#7 padding under a given key
// and IV. Answers nothing when the key or IV does not fit the cipher or OpenSSL
// refuses a step, so that each caller reports the failure in its own words.
class BlockCipher
{
public:
    static std::optional<Data> encrypt(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input);
    static std::optional<Data> decrypt(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input);

private:
    static std::optional<Data> run(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input,
                                   bool encrypting);
};

} // namespace KelmoraCrypto
