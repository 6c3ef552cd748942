#pragma once

#include "Data.h"
#include "KelmoraCryptoException.h"

#include <string>

namespace cryptotest {

KelmoraCrypto::Data dataOf(const std::string &bytes);
std::string bytesOf(const KelmoraCrypto::Data &data);
std::string hexOf(const std::string &bytes);
std::string bytesOfHex(const std::string &hex);
std::string randomBytes(std::size_t size);

// The text of the KelmoraCryptoException that `action` throws.
template <typename Action>
std::string thrownText(Action &&action)
{
    try {
        action();
    } catch (const KelmoraCryptoException &exception) {
        return exception.what();
    }
    return "(nothing thrown)";
}

// `openssl pkeyutl` options for the RSA-OAEP that the product uses.
inline const char *const oaepSha1Options =
    " -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1 -pkeyopt rsa_mgf1_md:sha1";

// Runs the real `openssl` with no terminal to prompt on and a time limit;
// throws when it fails, so the test reports the command.
std::string openssl(const std::string &arguments, const std::string &input = {});

// An RSA key made by `openssl genrsa` once per process and size, with its
// public half as "PUBLIC KEY" PEM; the files stay for the process's lifetime.
struct GeneratedKey
{
    std::string privatePemPath;
    std::string publicPemPath;
    std::string privatePem;
    std::string publicPem;
};
const GeneratedKey &generatedKey(int bits);

} // namespace cryptotest
