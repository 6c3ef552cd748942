/*
 * Runs one whole encryption or decryption through an OpenSSL cipher context. Both public calls go
 * through run, which differs only in the direction flag it hands to EVP_CipherInit_ex.
 */
#include "BlockCipher.h"

#include "OpenSslPointers.h"

#include <climits>

namespace KelmoraCrypto {

std::optional<Data> BlockCipher::encrypt(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input)
{
    return run(cipher, key, iv, input, true);
}

std::optional<Data> BlockCipher::decrypt(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input)
{
    return run(cipher, key, iv, input, false);
}

std::optional<Data> BlockCipher::run(const EVP_CIPHER *cipher, const Data &key, const Data &iv, const Data &input,
                                     bool encrypting)
{
    // OpenSSL reads as many key and IV bytes as the cipher wants, whatever we hold.
    if (!cipher || key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher))
        || iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher)))
        return std::nullopt;
    const auto blockSize = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // The input length goes to OpenSSL as an int and the output needs one block more, so both must
    // fit in an int.
    if (input.size() > INT_MAX - blockSize)
        return std::nullopt;

    CipherContextPointer context(EVP_CIPHER_CTX_new());
    // Room for one block more than the input, as OpenSSL asks of both directions.
    Data output(input.size() + blockSize);
    int updated = 0;
    int finished = 0;
    // With AES, 100 bytes encrypt as 96 from the update and 16 from the final step, 112 in all, in
    // a 116-byte buffer. On decryption the final step checks the padding, so padding that does not
    // check out fails here.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.bytes(), iv.bytes(), encrypting ? 1 : 0) != 1
        || EVP_CipherUpdate(context.get(), output.bytes(), &updated, input.bytes(), static_cast<int>(input.size())) != 1
        || EVP_CipherFinal_ex(context.get(), output.bytes() + updated, &finished) != 1
        || !output.resize(static_cast<std::size_t>(updated + finished)))
        return std::nullopt;
    return output;
}

} // namespace KelmoraCrypto
