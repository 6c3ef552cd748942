#include "AsymmetricEncryption.h"

#include "KelmoraCryptoException.h"
#include "OpenSslError.h"

#include <openssl/err.h>
#include <openssl/rsa.h>

#include <utility>

namespace KelmoraCrypto {

AsymmetricEncryption::AsymmetricEncryption(std::shared_ptr<AsymmetricKey> key, int padding)
    : m_key(std::move(key)), m_padding(padding)
{
    const EvpPkeyPointer rebuilt = m_key ? m_key->getKey() : nullptr;
    if (rebuilt)
        m_keySize = static_cast<std::size_t>(EVP_PKEY_get_size(rebuilt.get()));
}

Data AsymmetricEncryption::encrypt(const Data &data) const
{
    // A key that does not rebuild (size 0) fails below as an encryption
    // error instead of posing as too small for every input.
    if (m_keySize > 0 && data.size() + paddingOverhead > m_keySize)
        throw KelmoraCryptoException(
            "AsymmetricEncryption::encrypt(Data *data) data too big for asymmetric encryption");
    std::optional<Data> encrypted = transform(EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, data);
    if (!encrypted)
        throw KelmoraCryptoException("AsymmetricEncryption::encrypt error");
    return std::move(*encrypted);
}

Data AsymmetricEncryption::decrypt(const Data &data) const
{
    if (data.size() != m_keySize)
        throw KelmoraCryptoException("AsymmetricEncryption::decrypt(Data *data) wrong input size");
    std::optional<Data> decrypted = transform(EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, data);
    if (!decrypted)
        throw KelmoraCryptoException("AsymmetricEncryption::decrypt error: " + opensslErrorText());
    return std::move(*decrypted);
}

std::optional<Data> AsymmetricEncryption::transform(Initialiser initialise, Operation operate, const Data &data) const
{
    ERR_clear_error();
    Data output(m_keySize);
    std::size_t written = output.size();
    const PkeyContextPointer context = prepareContext(initialise);
    // Without an output buffer OpenSSL would only report the length it needs.
    if (!context || output.empty() || operate(context.get(), output.bytes(), &written, data.bytes(), data.size()) != 1
        || !output.resize(written))
        return std::nullopt;
    return output;
}

PkeyContextPointer AsymmetricEncryption::prepareContext(Initialiser initialise) const
{
    const EvpPkeyPointer key = m_key ? m_key->getKey() : nullptr;
    // The context keeps its own reference to the key.
    PkeyContextPointer context(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr);
    if (!context || initialise(context.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), m_padding) != 1)
        return nullptr;
    // OpenSSL's OAEP defaults may change; the product decrypts with SHA-1.
    if (m_padding == RSA_PKCS1_OAEP_PADDING
        && (EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) != 1
            || EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) != 1))
        return nullptr;
    return context;
}

} // namespace KelmoraCrypto
