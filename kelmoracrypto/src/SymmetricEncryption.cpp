#include "SymmetricEncryption.h"

#include "BlockCipher.h"
#include "Envelope.h"
#include "KelmoraCryptoException.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <iostream>
#include <optional>

namespace KelmoraCrypto {

SymmetricEncryption::SymmetricEncryption(const EVP_CIPHER *cipher) : m_cipher(cipher)
{
}

void SymmetricEncryption::setKey(const Data &key)
{
    m_key.wrap(key);
}

Data SymmetricEncryption::encrypt(const Data &plaintext)
{
    const char *const error = "SymmetricEncryption::encrypt error";
    if (!m_cipher)
        throw KelmoraCryptoException(error);
    Data iv(static_cast<std::size_t>(EVP_CIPHER_get_iv_length(m_cipher)));
    // The IV length comes from the cipher (16 bytes for AES-256-CBC); a cipher with no IV skips
    // the draw.
    if (!iv.empty() && RAND_bytes_ex(nullptr, iv.bytes(), iv.size(), 0) != 1)
        throw KelmoraCryptoException(error);
    std::optional<Data> ciphertext = BlockCipher::encrypt(m_cipher, m_key.unwrap(), iv, plaintext);
    if (!ciphertext)
        throw KelmoraCryptoException(error);
    // The IV is stored only after encryption succeeds, so a failure keeps the previous one.
    m_iv.swap(iv);
    return std::move(*ciphertext);
}

Data SymmetricEncryption::decrypt(const Data &ciphertext, const Data &iv)
{
    m_iv = iv;
    std::optional<Data> plaintext = BlockCipher::decrypt(m_cipher, m_key.unwrap(), m_iv, ciphertext);
    if (!plaintext)
        throw KelmoraCryptoException("SymmetricEncryption::decrypt() error");
    return std::move(*plaintext);
}

std::string SymmetricEncryption::s2sEncrypt(const std::string &text, const ObfuscatedData &key)
{
    try {
        SymmetricEncryption encryption(EVP_aes_256_cbc());
        // The masked key is copied as it is and never unwrapped here.
        encryption.m_key = key;
        Envelope envelope;
        envelope.ciphertext = encryption.encrypt(Data(text.data(), text.size()));
        envelope.iv = encryption.getIv();
        return envelope.toBase64();
    } catch (const KelmoraCryptoException &) {
        return {};
    }
}

std::string SymmetricEncryption::s2sDecrypt(const std::string &text, const ObfuscatedData &key)
{
    try {
        const EVP_CIPHER *cipher = EVP_aes_256_cbc();
        // Key and extra lengths are 0, so the line must decode to more than the 16 IV bytes.
        const Envelope envelope =
            Envelope::fromBase64(text, 0, static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher)), 0);
        SymmetricEncryption decryption(cipher);
        decryption.m_key = key;
        const Data plaintext = decryption.decrypt(envelope.ciphertext, envelope.iv);
        return std::string(reinterpret_cast<const char *>(plaintext.bytes()), plaintext.size());
    } catch (const KelmoraCryptoException &exception) {
        std::cerr << "SymmetricEncryption::s2sDecrypt failed, returning empty string" << exception.what() << '\n';
        return {};
    }
}

} // namespace KelmoraCrypto
