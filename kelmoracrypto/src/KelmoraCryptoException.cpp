/*
 * The out-of-line destructor gives the vtable and type info a single translation unit.
 */
#include "KelmoraCryptoException.h"

KelmoraCryptoException::~KelmoraCryptoException() = default;
