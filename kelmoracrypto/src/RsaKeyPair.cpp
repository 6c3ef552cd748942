/*
 * Generates an RSA key and writes both halves as unencrypted PKCS#1 PEM into Data buffers. Every
 * failure throws with generateError as the prefix and OpenSSL's error text after it.
 */
#include "RsaKeyPair.h"

#include "KelmoraCryptoException.h"
#include "OpenSslError.h"
#include "OpenSslPointers.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/rsa.h>

#include <string>

namespace KelmoraCrypto {

namespace {

const char *const generateError = "RsaKeyPair::generate error ";

// "type-specific" is the PKCS#1 structure, the same bytes as OpenSSL 1.1's
// PEM_write_bio_RSAPrivateKey and PEM_write_bio_RSAPublicKey.
Data pkcs1Pem(const EVP_PKEY *key, int selection)
{
    const EncoderContextPointer encoder(OSSL_ENCODER_CTX_new_for_pkey(key, selection, "PEM", "type-specific", nullptr));
    const BioPointer sink(BIO_new(BIO_s_mem()));
    // A context with no matching encoder counts as a failure, just like a failed write.
    if (!encoder || OSSL_ENCODER_CTX_get_num_encoders(encoder.get()) == 0 || !sink
        || OSSL_ENCODER_to_bio(encoder.get(), sink.get()) != 1)
        throw KelmoraCryptoException(generateError + opensslErrorText());
    // The memory BIO holds exactly the encoded text, and all of it must read back.
    Data pem(BIO_ctrl_pending(sink.get()));
    if (BIO_read(sink.get(), pem.bytes(), static_cast<int>(pem.size())) != static_cast<int>(pem.size()))
        throw KelmoraCryptoException(generateError + opensslErrorText());
    return pem;
}

} // namespace

RsaKeyPair RsaKeyPair::generate(unsigned int bits)
{
    ERR_clear_error();
    const EvpPkeyPointer key(EVP_RSA_gen(bits));
    if (!key)
        throw KelmoraCryptoException(generateError + opensslErrorText());
    // Both PEMs come from the same key; the keypair selection gives the private structure.
    return {pkcs1Pem(key.get(), OSSL_KEYMGMT_SELECT_KEYPAIR), pkcs1Pem(key.get(), OSSL_KEYMGMT_SELECT_PUBLIC_KEY)};
}

} // namespace KelmoraCrypto
