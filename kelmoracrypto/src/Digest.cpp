/*
 * Wraps an OpenSSL message digest. The constructor makes a context and initialises it for the
 * chosen method, update feeds data pieces in order, and getDigest finishes into a Data sized by
 * the method. Each OpenSSL call first clears the thread's error queue, so a failure's message
 * carries that call's error and not an older one. compute runs the whole sequence once for a
 * single buffer.
 */
#include "Digest.h"

#include "KelmoraCryptoException.h"
#include "OpenSslError.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace KelmoraCrypto {

namespace {

MdContextPointer newContext()
{
    ERR_clear_error();
    MdContextPointer context(EVP_MD_CTX_new());
    if (!context)
        throw KelmoraCryptoException("Digest::Digest malloc error " + opensslErrorText());
    return context;
}

} // namespace

Digest::Digest(const EVP_MD *method) : m_method(method), m_context(newContext())
{
    reset();
}

void Digest::reset()
{
    ERR_clear_error();
    if (EVP_DigestInit(m_context.get(), m_method) != 1)
        throw KelmoraCryptoException("Digest::reset init error " + opensslErrorText());
}

void Digest::update(const Data &data)
{
    ERR_clear_error();
    if (EVP_DigestUpdate(m_context.get(), data.bytes(), data.size()) != 1)
        throw KelmoraCryptoException("Digest::update error " + opensslErrorText());
}

Data Digest::getDigest()
{
    ERR_clear_error();
    Data digest(static_cast<std::size_t>(getSize()));
    unsigned int length = 0;
    // EVP_DigestFinal also cleans up the context, which is why another digest needs reset() first.
    if (EVP_DigestFinal(m_context.get(), digest.bytes(), &length) != 1)
        throw KelmoraCryptoException("Digest::getDigest error " + opensslErrorText());
    // The written length must equal getSize; for SHA-256 both are 32.
    if (length != digest.size())
        throw KelmoraCryptoException("Digest::getDigest size error");
    return digest;
}

int Digest::getSize() const
{
    return EVP_MD_get_size(m_method);
}

Data Digest::compute(const Data &data, const EVP_MD *method)
{
    Digest digest(method);
    digest.update(data);
    return digest.getDigest();
}

} // namespace KelmoraCrypto
