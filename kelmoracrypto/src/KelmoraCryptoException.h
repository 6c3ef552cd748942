#pragma once

#include "OrvikException.h"

// Every failure of the cryptography library; `what()` names the class and the
// operation, sometimes followed by OpenSSL's own error text.
class KelmoraCryptoException : public OrvikException
{
public:
    using OrvikException::OrvikException;
    ~KelmoraCryptoException() override;
};
