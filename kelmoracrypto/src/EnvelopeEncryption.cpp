/*
 * Seals data under a fresh random symmetric key, which is itself encrypted with the stored RSA
 * key, and opens such an envelope with a private key. seal draws the key, encrypts it with
 * AsymmetricEncryption and the plaintext with SymmetricEncryption, then reads back the IV that
 * encryption drew. open decrypts the key first and uses it with the stored IV.
 */
#include "EnvelopeEncryption.h"

#include "AsymmetricEncryption.h"
#include "KelmoraCryptoException.h"
#include "SymmetricEncryption.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <utility>

namespace KelmoraCrypto {

EnvelopeEncryption::EnvelopeEncryption(std::shared_ptr<AsymmetricKey> key, const EVP_CIPHER *cipher, int padding)
    : m_key(std::move(key)), m_cipher(cipher), m_padding(padding)
{
}

Envelope EnvelopeEncryption::seal(const Data &plaintext) const
{
    if (!m_cipher)
        throw KelmoraCryptoException("SymmetricEncryption::encrypt error");
    // The key length comes from the cipher, so AES-256 gives a 32-byte key.
    Data symmetricKey(static_cast<std::size_t>(EVP_CIPHER_get_key_length(m_cipher)));
    symmetricKey.randomize();

    const AsymmetricEncryption keyEncryption(m_key, m_padding);
    SymmetricEncryption dataEncryption(m_cipher);
    dataEncryption.setKey(symmetricKey);

    Envelope envelope;
    envelope.encryptedKey = keyEncryption.encrypt(symmetricKey);
    envelope.ciphertext = dataEncryption.encrypt(plaintext);
    envelope.iv = dataEncryption.getIv();
    return envelope;
}

Data EnvelopeEncryption::open(std::shared_ptr<AsymmetricKey> privateKey, const Envelope &envelope)
{
    const AsymmetricEncryption keyDecryption(std::move(privateKey), RSA_PKCS1_OAEP_PADDING);
    SymmetricEncryption dataDecryption(EVP_aes_256_cbc());
    dataDecryption.setKey(keyDecryption.decrypt(envelope.encryptedKey));
    return dataDecryption.decrypt(envelope.ciphertext, envelope.iv);
}

} // namespace KelmoraCrypto
