#pragma once

#include <string>

namespace orvik::image_configuration {

// Turns a plain text into the product's encrypted form.
class IEncryptor
{
public:
    virtual ~IEncryptor() = default;
    virtual std::string encrypt(const std::string &text) const = 0;
};

} // namespace orvik::image_configuration
