#pragma once

#include "IEncryptor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KelmoraCrypto {
class PublicKey;
}

namespace orvik::image_preferences {

// Seals preference secrets for the erasure product with its built-in public
// key. The tool holds no private key for them: nothing here decrypts.
class Encryptor : public image_configuration::IEncryptor
{
public:
    Encryptor();
    ~Encryptor() override;

    // The one process-wide encryptor, made on first use from any thread.
    static std::shared_ptr<Encryptor> instance();

    // The envelope text of `text`: different at every call, its length fixed by
    // the text's length and the key size.
    std::string encrypt(const std::string &text) const override;

private:
    std::shared_ptr<KelmoraCrypto::PublicKey> m_key;
};

std::string encryptString(const std::string &text);

// While one lives, secrets written on this thread carry their plain text,
// marked, in place of a fresh envelope: two writes of the same document then
// give the same bytes, so that they can be compared. Nothing written so may
// reach an image; a save on another thread still encrypts.
class PlainSecretsForComparison
{
public:
    PlainSecretsForComparison();
    ~PlainSecretsForComparison();
    PlainSecretsForComparison(const PlainSecretsForComparison &) = delete;
    PlainSecretsForComparison &operator=(const PlainSecretsForComparison &) = delete;

private:
    bool m_previous;
};
std::vector<std::uint8_t> encryptBytes(const std::vector<std::uint8_t> &bytes);

} // namespace orvik::image_preferences
