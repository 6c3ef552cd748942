/*
 * Keeps an RSA key only as encrypted DER. The PEM constructor parses the key, records its size,
 * writes DER and encrypts it with AES-256-CBC under a freshly drawn masked key and IV that this
 * object owns. The adopting constructor only points at such material held elsewhere. Each use
 * decrypts the DER again and parses it with a reader the derived class supplies; the decrypted
 * bytes sit in a Data, which zeroes them on release.
 */
#include "AsymmetricKey.h"

#include "Base64.h"
#include "BlockCipher.h"
#include "Digest.h"
#include "KelmoraCryptoException.h"
#include "ObfuscatedData.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>
#include <utility>

namespace KelmoraCrypto {

namespace {

// Without a callback OpenSSL asks for the pass phrase on the terminal and the
// program hangs there; an encrypted key is simply not loadable here.
int refusePassPhrase(char *, int, int, void *)
{
    return -1;
}

EvpPkeyPointer readPemKey(const std::string &pem, AsymmetricKey::PemReader readPem)
{
    // BIO_new_mem_buf takes an int length, so longer text is refused before the cast.
    if (pem.size() > INT_MAX)
        throw KelmoraCryptoException("Could not load pem");
    BioPointer source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EvpPkeyPointer key(source ? readPem(source.get(), nullptr, refusePassPhrase, nullptr) : nullptr);
    if (!key)
        throw KelmoraCryptoException("Could not load pem");
    return key;
}

Data derOf(const EVP_PKEY *key, AsymmetricKey::DerWriter writeDer, const char *error)
{
    // Two calls: a null output asks only for the length, then the second call writes and advances
    // `out`; a length that differs between them counts as failure.
    const int length = writeDer(key, nullptr);
    if (length <= 0)
        throw KelmoraCryptoException(error);
    Data der(static_cast<std::size_t>(length));
    unsigned char *out = der.bytes();
    if (writeDer(key, &out) != length)
        throw KelmoraCryptoException(error);
    return der;
}

Data randomBytes(std::size_t size, const char *error)
{
    Data bytes(size);
    if (RAND_bytes_ex(nullptr, bytes.bytes(), size, 0) != 1)
        throw KelmoraCryptoException(error);
    return bytes;
}

} // namespace

AsymmetricKey::AsymmetricKey(std::string name, const std::string &pem, PemReader readPem, DerWriter writeDer,
                             const char *derError)
    : m_name(std::move(name))
{
    // Cleared so that errors queued by earlier work are not mixed with this load's.
    ERR_clear_error();
    const EvpPkeyPointer key = readPemKey(pem, readPem);
    m_keySize = EVP_PKEY_get_size(key.get());
    protect(derOf(key.get(), writeDer, derError));
}

AsymmetricKey::AsymmetricKey(std::string name, const unsigned char *protectedKey, std::size_t protectedKeyLength,
                             const unsigned char *maskedAesKey, const unsigned char *maskedAesIv)
    : m_name(std::move(name))
    , m_protectedKey(protectedKey)
    , m_protectedKeyLength(protectedKeyLength)
    , m_maskedAesKey(maskedAesKey)
    , m_maskedAesIv(maskedAesIv)
{
}

AsymmetricKey::~AsymmetricKey() = default;

void AsymmetricKey::protect(const Data &der)
{
    m_ownedMaskedAesKey = randomBytes(maskedAesKeyLength, "Error in PrivateKey RAND_bytes for aeskey");
    m_ownedMaskedAesIv = randomBytes(maskedAesIvLength, "Error in PrivateKey RAND_bytes for aesIv");
    // The raw pointers must point into the owned buffers before the encryption reads through them,
    // and those buffers must not be reassigned afterwards or the pointers dangle.
    m_maskedAesKey = m_ownedMaskedAesKey.bytes();
    m_maskedAesIv = m_ownedMaskedAesIv.bytes();

    std::optional<Data> encrypted =
        BlockCipher::encrypt(EVP_aes_256_cbc(), ObfuscatedData::unmask(m_maskedAesKey, maskedAesKeyLength),
                             ObfuscatedData::unmask(m_maskedAesIv, maskedAesIvLength), der);
    if (!encrypted)
        throw KelmoraCryptoException("AsymmetricKey::protect encryption error");
    m_ownedProtectedKey = std::move(*encrypted);
    m_protectedKey = m_ownedProtectedKey.bytes();
    m_protectedKeyLength = m_ownedProtectedKey.size();
}

std::optional<Data> AsymmetricKey::derForm() const
{
    if (!m_protectedKey || !m_maskedAesKey || !m_maskedAesIv)
        return std::nullopt;
    // Rebuilding never throws: the callers take a missing key as the only failure.
    try {
        return BlockCipher::decrypt(EVP_aes_256_cbc(), ObfuscatedData::unmask(m_maskedAesKey, maskedAesKeyLength),
                                    ObfuscatedData::unmask(m_maskedAesIv, maskedAesIvLength),
                                    Data(m_protectedKey, m_protectedKeyLength));
    } catch (const KelmoraCryptoException &) {
        return std::nullopt;
    }
}

EvpPkeyPointer AsymmetricKey::rebuild(DerReader readDer) const
{
    const std::optional<Data> der = derForm();
    // readDer takes a long length. The copy `in` is what OpenSSL advances, and the decrypted DER
    // is zeroed when `der` goes out of scope.
    if (!der || der->size() > LONG_MAX)
        return nullptr;
    const unsigned char *in = der->bytes();
    return EvpPkeyPointer(readDer(&in, static_cast<long>(der->size())));
}

void AsymmetricKey::learnKeySize()
{
    const EvpPkeyPointer key = getKey();
    // getKey is virtual, so the size can be learned only once the derived object exists; a key
    // that does not rebuild leaves 0.
    m_keySize = key ? EVP_PKEY_get_size(key.get()) : 0;
}

std::string AsymmetricKey::keyFingerprint() const
{
    const EvpPkeyPointer key = getKey();
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA"))
        return {};
    BIGNUM *modulus = nullptr;
    if (EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &modulus) != 1)
        return {};
    // BN_bn2binpad pads to the key size, so leading zero bytes of the modulus still count: a
    // 2048-bit key always hashes 256 bytes.
    Data bytes(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
    const int written = BN_bn2binpad(modulus, bytes.bytes(), static_cast<int>(bytes.size()));
    // Freed before `written` is checked, so neither path leaks it.
    BN_free(modulus);
    if (written < 0)
        return {};
    return base64Encode(Digest::compute(bytes, EVP_sha256()));
}

} // namespace KelmoraCrypto
