#pragma once

#include <stdexcept>

// The base of every exception the data layer throws; `what()` is the fixed text.
class OrvikException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    ~OrvikException() override;
};
