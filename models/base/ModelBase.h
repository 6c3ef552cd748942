#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvik::image_configuration {

// The second base of every editing model: a non-owning pointer to the data the
// model edits (a section of the current document, a list, a value).
//
// Observable fields are declared once with `watch`; every `bind` hangs a fresh
// listener on the newly bound data. Listeners cannot be removed from a Property,
// so each one is guarded: it runs only while the model lives and only for the
// latest bind. A stale listener (on a discarded or re-bound section) stays in its
// list but does nothing, so a change always reaches QML exactly once and never
// reaches a destroyed model.
template <typename T>
class ModelBase
{
public:
    explicit ModelBase(T *data) : m_data(data) {}
    ModelBase(const ModelBase &) = delete;
    ModelBase &operator=(const ModelBase &) = delete;

    // Re-emits every property's change signal with the bound data's values and
    // refreshes the sub-models, so that QML re-reads everything after a bind.
    virtual void notifyAll() = 0;

    // Models with sub-models or rows override this, call it first and then bind
    // their parts.
    virtual void bind(T *newData)
    {
        m_data = newData;
        ++m_lifetime->generation;
        for (const auto &attach : m_watches)
            attach();
    }

    virtual ~ModelBase() = default;

    T *boundData() const { return m_data; }

protected:
    // Runs `onChange` whenever the observable field that `select` names changes
    // in the bound data, now and after every later bind. `select` is a pointer
    // to a member Property of T or a callable from T& to a Property.
    template <typename Select>
    void watch(Select select, std::function<void()> onChange)
    {
        auto attach = [this, select, onChange = std::move(onChange)] {
            if (m_data)
                std::invoke(select, *m_data).addListener(guarded(onChange));
        };
        attach();
        m_watches.push_back(std::move(attach));
    }

    T *m_data;

private:
    struct Lifetime
    {
        std::uint64_t generation = 0;
    };

    std::function<void()> guarded(const std::function<void()> &onChange) const
    {
        return [lifetime = std::weak_ptr<const Lifetime>(m_lifetime), generation = m_lifetime->generation, onChange] {
            const auto alive = lifetime.lock();
            if (alive && alive->generation == generation)
                onChange();
        };
    }

    std::shared_ptr<Lifetime> m_lifetime = std::make_shared<Lifetime>();
    std::vector<std::function<void()>> m_watches;
};

} // namespace orvik::image_configuration
