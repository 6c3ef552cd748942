#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvik::image_preferences {

// How an enumeration of the preferences is spelled in the document. Writing a
// value without a name gives "Unknown"; reading compares the text exactly with
// the names in ascending value order, so of two values sharing a name the lower
// one wins, and a text without a match gives the enumeration's fallback.
template <typename E>
class EnumNameTable
{
public:
    EnumNameTable(std::initializer_list<std::pair<const E, std::string>> names, E fallback)
        : m_names(names), m_fallback(fallback)
    {
    }

    std::string name(E value) const
    {
        const auto found = m_names.find(value);
        return found == m_names.end() ? std::string("Unknown") : found->second;
    }

    E value(const std::string &name) const
    {
        for (const auto &[value, entry] : m_names) {
            if (entry == name)
                return value;
        }
        return m_fallback;
    }

    // Every name, in ascending value order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        result.reserve(m_names.size());
        for (const auto &entry : m_names)
            result.push_back(entry.second);
        return result;
    }

private:
    std::map<E, std::string> m_names;
    E m_fallback;
};

} // namespace orvik::image_preferences
