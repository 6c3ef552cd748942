#pragma once

#include <exception>
#include <string>

namespace orvik {

// Raised by every image operation; the text ends in "\r\n".
class ImageException : public std::exception
{
public:
    explicit ImageException(std::string message);

    const char *what() const noexcept override;

private:
    std::string m_message;
};

} // namespace orvik
