/*
 * Stores the message and cause; what() hands back the stored message's C string.
 */
#include "ImageException.h"

namespace orvik {

ImageException::ImageException(std::string message, Cause cause) : m_message(std::move(message)), m_cause(cause)
{
}

const char *ImageException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace orvik
