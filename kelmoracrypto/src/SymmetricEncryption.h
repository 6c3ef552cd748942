#pragma once

#include "Data.h"
#include "ObfuscatedData.h"

#include <openssl/types.h>

#include <string>

namespace KelmoraCrypto {

// A block cipher in CBC mode (AES-256-CBC in practice) with the key held
// masked and a fresh random IV for every encryption.
class SymmetricEncryption
{
public:
    explicit SymmetricEncryption(const EVP_CIPHER *cipher);

    void setKey(const Data &key);
    Data encrypt(const Data &plaintext);
    // The IV of the last encryption or decryption.
    Data getIv() const { return m_iv; }
    // `iv` becomes this object's IV.
    Data decrypt(const Data &ciphertext, const Data &iv);

    // AES-256-CBC of the text as one line of Base64 of ciphertext followed by
    // IV; the empty text on failure.
    static std::string s2sEncrypt(const std::string &text, const ObfuscatedData &key);
    // The reverse of s2sEncrypt; the empty text, and a line on the standard
    // error stream, on failure.
    static std::string s2sDecrypt(const std::string &text, const ObfuscatedData &key);

private:
    const EVP_CIPHER *m_cipher;
    ObfuscatedData m_key;
    Data m_iv;
};

} // namespace KelmoraCrypto
