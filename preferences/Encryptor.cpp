/*
 * Seals preference secrets with the product's public key, using one shared encryptor. A
 * thread-local switch turns sealing into a marked plain copy, so two writes can be compared byte
 * for byte.
 */
#include "Encryptor.h"

#include "ProductPublicKey.h"

#include <Data.h>
#include <EnvelopeEncryption.h>
#include <PublicKey.h>

#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace orvik::image_preferences {

Encryptor::Encryptor()
    : m_key(std::make_shared<KelmoraCrypto::PublicKey>(productPublicKey::name, productPublicKey::protectedKey,
                                                       sizeof productPublicKey::protectedKey,
                                                       productPublicKey::maskedAesKey, productPublicKey::maskedAesIv))
{
}

Encryptor::~Encryptor() = default;

std::shared_ptr<Encryptor> Encryptor::instance()
{
    // A function-local static is built once, even when first called from several threads.
    static const std::shared_ptr<Encryptor> encryptor = std::make_shared<Encryptor>();
    return encryptor;
}

std::string Encryptor::encrypt(const std::string &text) const
{
    // A new envelope per call, using AES-256-CBC and RSA OAEP padding, so equal texts give
    // different outputs.
    const KelmoraCrypto::EnvelopeEncryption envelope(m_key, EVP_aes_256_cbc(), RSA_PKCS1_OAEP_PADDING);
    return envelope.seal(KelmoraCrypto::Data(text.data(), text.size())).toBase64();
}

namespace {
thread_local bool plainSecrets = false;
}

// Saves the previous state so that nested guards restore it in turn.
PlainSecretsForComparison::PlainSecretsForComparison() : m_previous(plainSecrets)
{
    plainSecrets = true;
}

PlainSecretsForComparison::~PlainSecretsForComparison()
{
    plainSecrets = m_previous;
}

std::string encryptString(const std::string &text)
{
    // An envelope is Base64 and holds no space: a plain text cannot pass for one.
    if (plainSecrets)
        return "plain " + text;
    return Encryptor::instance()->encrypt(text);
}

std::vector<std::uint8_t> encryptBytes(const std::vector<std::uint8_t> &bytes)
{
    // The bytes go through as a string, and the sealed Base64 text comes back as bytes.
    const std::string sealed = encryptString(std::string(bytes.begin(), bytes.end()));
    return std::vector<std::uint8_t>(sealed.begin(), sealed.end());
}

} // namespace orvik::image_preferences
