#include "CryptoTestSupport.h"

#include "TestSupport.h"

#include <map>
#include <memory>
#include <random>
#include <stdexcept>

namespace cryptotest {

KelmoraCrypto::Data dataOf(const std::string &bytes)
{
    return KelmoraCrypto::Data(bytes.data(), bytes.size());
}

std::string bytesOf(const KelmoraCrypto::Data &data)
{
    return std::string(reinterpret_cast<const char *>(data.bytes()), data.size());
}

std::string hexOf(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

std::string bytesOfHex(const std::string &hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string randomBytes(std::size_t size)
{
    static std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

std::string openssl(const std::string &arguments, const std::string &input)
{
    const std::string command = "setsid -w timeout 30 openssl " + arguments;
    const testsupport::CommandResult result = testsupport::runCommand(command, input);
    if (result.exitCode != 0)
        throw std::runtime_error("failed: " + command);
    return result.output;
}

const GeneratedKey &generatedKey(int bits)
{
    static testsupport::TempDir dir;
    static std::map<int, GeneratedKey> keys;
    auto found = keys.find(bits);
    if (found != keys.end())
        return found->second;

    GeneratedKey key;
    key.privatePemPath = dir.file("rsa" + std::to_string(bits) + ".pem");
    key.publicPemPath = dir.file("rsa" + std::to_string(bits) + ".pub.pem");
    openssl("genrsa -out " + testsupport::shellQuote(key.privatePemPath) + " " + std::to_string(bits));
    openssl("rsa -in " + testsupport::shellQuote(key.privatePemPath) + " -pubout -out "
            + testsupport::shellQuote(key.publicPemPath));
    key.privatePem = testsupport::readFile(key.privatePemPath);
    key.publicPem = testsupport::readFile(key.publicPemPath);
    return keys.emplace(bits, key).first->second;
}

} // namespace cryptotest
