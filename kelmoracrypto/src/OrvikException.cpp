/*
 * Defining the destructor out of line gives the class's vtable and type info a single translation
 * unit.
 */
#include "OrvikException.h"

OrvikException::~OrvikException() = default;
