/*
 * Owns a byte buffer allocated through OpenSSL and zeroed whenever it is freed or reallocated; an
 * empty Data holds a null pointer and size 0. Copies allocate fresh storage, and moves hand the
 * pointer over and leave the source empty. Both assignments build a temporary and swap with it, so
 * the temporary's destructor releases the old contents.
 */
#include "Data.h"

#include "KelmoraCryptoException.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>
#include <utility>

namespace KelmoraCrypto {

namespace {

unsigned char *allocate(std::size_t size)
{
    if (size == 0)
        return nullptr;
    auto *bytes = static_cast<unsigned char *>(OPENSSL_malloc(size));
    if (!bytes)
        throw KelmoraCryptoException("Data::Data= not enough memory");
    return bytes;
}

} // namespace

Data::Data(std::size_t size) : m_bytes(allocate(size)), m_size(size)
{
}

Data::Data(const void *bytes, std::size_t size) : Data(size)
{
    // Skipped for size 0, so a null source is accepted for an empty copy.
    if (size > 0)
        std::memcpy(m_bytes, bytes, size);
}

Data::Data(const Data &other) : Data(other.m_bytes, other.m_size)
{
}

Data::Data(Data &&other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

Data &Data::operator=(const Data &other)
{
    Data copy(other);
    swap(copy);
    return *this;
}

Data &Data::operator=(Data &&other) noexcept
{
    // Even a self-move comes out whole: the bytes go into `taken` and swap straight back.
    Data taken(std::move(other));
    swap(taken);
    return *this;
}

Data::~Data()
{
    release();
}

bool Data::resize(std::size_t size)
{
    if (size == m_size)
        return true;
    if (size == 0) {
        release();
        return true;
    }
    // OPENSSL_clear_realloc zeroes the old block's bytes rather than leave them in freed memory;
    // on failure this Data keeps its old pointer and size.
    auto *bytes = static_cast<unsigned char *>(OPENSSL_clear_realloc(m_bytes, m_size, size));
    if (!bytes)
        return false;
    m_bytes = bytes;
    m_size = size;
    return true;
}

void Data::randomize()
{
    if (m_size > 0 && RAND_bytes_ex(nullptr, m_bytes, m_size, 0) != 1)
        throw KelmoraCryptoException("Data::randomize random source error");
}

void Data::swap(Data &other) noexcept
{
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_size, other.m_size);
}

void Data::release() noexcept
{
    OPENSSL_clear_free(m_bytes, m_size);
    m_bytes = nullptr;
    m_size = 0;
}

} // namespace KelmoraCrypto
