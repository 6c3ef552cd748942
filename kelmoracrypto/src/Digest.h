#pragma once

#include "Data.h"

#include "OpenSslPointers.h"

namespace KelmoraCrypto {

// A message digest (SHA-256 in practice) over data given in one or more pieces.
class Digest
{
public:
    explicit Digest(const EVP_MD *method);
    Digest(const Digest &) = delete;
    Digest &operator=(const Digest &) = delete;

    void reset();
    void update(const Data &data);
    // Finishes the digest; call reset() before digesting anything else.
    Data getDigest();
    int getSize() const;

    static Data compute(const Data &data, const EVP_MD *method);

private:
    const EVP_MD *m_method;
    MdContextPointer m_context;
};

} // namespace KelmoraCrypto
