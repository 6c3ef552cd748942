#pragma once

#include <functional>
#include <list>
#include <type_traits>
#include <utility>

namespace orvik {

// An observable value of a preference section. Editing models and the document's
// cross-setting rules hang listeners on it; a change runs them synchronously, in
// the order they were added, so a rule has always run before a later listener
// (a model's change signal) sees the value.
//
// Copying duplicates the listeners (the copy notifies the same receivers); moving
// hands them over and leaves the source with none, so a list element that moves
// keeps its listeners with its data, not with its position.
template <typename T, typename U = T>
class Property
{
public:
    using Listener = std::function<void()>;

    Property() = default;
    explicit Property(T value) : m_value(std::move(value)) {}

    Property(const Property &) = default;
    Property &operator=(const Property &) = default;
    Property(Property &&other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : m_value(std::move(other.m_value)), m_listeners(std::exchange(other.m_listeners, {}))
    {
    }
    Property &operator=(Property &&other) noexcept(std::is_nothrow_move_assignable_v<T>)
    {
        m_value = std::move(other.m_value);
        m_listeners = std::exchange(other.m_listeners, {});
        return *this;
    }
    ~Property() = default;

    const T &get() const { return m_value; }

    // Stores a different value and notifies; an equal value changes nothing.
    // Returns whether the value changed. An empty listener throws
    // std::bad_function_call after the value is stored.
    bool set(const U &value)
    {
        if (m_value == value)
            return false;
        m_value = value;
        for (const Listener &listener : m_listeners)
            listener();
        return true;
    }

    void addListener(Listener listener) { m_listeners.push_back(std::move(listener)); }

private:
    T m_value{};
    std::list<Listener> m_listeners;
};

} // namespace orvik
