#pragma once

#include "Base.h"

#include <string>
#include <utility>

namespace orvik::image_preferences {

// A section class used under several element names (the shutdown and restart
// settings, the erasure thresholds, every secret text): each object carries the
// name its owner gave it, and the class tag stays empty.
template <typename T>
class VariantBase : public Base<T>
{
public:
    VariantBase(std::string elementName, const QString &minimalVersion)
        : Base<T>(minimalVersion), m_elementName(std::move(elementName))
    {
    }

    std::string name() const override { return m_elementName; }

private:
    std::string m_elementName;
};

} // namespace orvik::image_preferences
