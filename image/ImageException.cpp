#include "ImageException.h"

namespace orvik {

ImageException::ImageException(std::string message)
    : m_message(std::move(message))
{
}

const char *ImageException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace orvik
