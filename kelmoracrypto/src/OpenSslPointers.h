/*
 * Gives each OpenSSL object type a unique_ptr alias whose deleter calls that type's free function,
 * so owners release the object on every exit path.
 */
#pragma once

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>

#include <memory>

namespace KelmoraCrypto {

// The free function is a template argument, so the deleter holds no state; unique_ptr calls it
// only for non-null pointers.
template <auto Free>
struct OpenSslFree
{
    template <typename T>
    void operator()(T *object) const
    {
        Free(object);
    }
};

using BioPointer = std::unique_ptr<BIO, OpenSslFree<BIO_free_all>>;
using CipherContextPointer = std::unique_ptr<EVP_CIPHER_CTX, OpenSslFree<EVP_CIPHER_CTX_free>>;
using EncoderContextPointer = std::unique_ptr<OSSL_ENCODER_CTX, OpenSslFree<OSSL_ENCODER_CTX_free>>;
using MdContextPointer = std::unique_ptr<EVP_MD_CTX, OpenSslFree<EVP_MD_CTX_free>>;
using EvpPkeyPointer = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY_free>>;
using PkeyContextPointer = std::unique_ptr<EVP_PKEY_CTX, OpenSslFree<EVP_PKEY_CTX_free>>;

} // namespace KelmoraCrypto
