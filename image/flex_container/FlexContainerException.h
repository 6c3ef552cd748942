#pragma once

#include <stdexcept>

namespace flexible_container {

// Raised by every failure to load or save a flex container; what() is the fixed text.
class FlexContainerException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The entries do not fit the container: the one failure the user can mend by removing
// some of them.
class FlexContainerFullException : public FlexContainerException
{
public:
    using FlexContainerException::FlexContainerException;
};

} // namespace flexible_container
