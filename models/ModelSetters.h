#pragma once

#include "Property.h"
#include "Restrictions.h"

#include <QString>

#include <limits>
#include <optional>
#include <string>
#include <type_traits>

// The setters every model property is written with. A model setter is one call:
//
//     void HotplugModel::setTimeout(int seconds)
//     { setClamped(m_data->timeout, seconds, timeoutRange, this, &HotplugModel::timeoutChanged); }
//
// Values cross between QML and the document here: QString is UTF-8 in the
// document, numbers and enumerations are cast, and numbers are clamped with
// signed and unsigned compared by value, so -1 never wraps to a large number.
namespace orvik::image_configuration {

namespace detail {

template <typename F>
struct FieldTraits
{
    using Value = F;
    static constexpr bool notifies = false;
    static const F &get(const F &field) { return field; }
    static bool store(F &field, const F &value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }
};

// An observable field stores through its Property, whose listeners emit.
template <typename T, typename U>
struct FieldTraits<Property<T, U>>
{
    using Value = T;
    static constexpr bool notifies = true;
    static const T &get(const Property<T, U> &field) { return field.get(); }
    static bool store(Property<T, U> &field, const T &value) { return field.set(value); }
};

template <typename To, typename From>
To convert(const From &value)
{
    if constexpr (std::is_same_v<To, std::string> && std::is_same_v<From, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<To, QString> && std::is_same_v<From, std::string>)
        return QString::fromStdString(value);
    else
        return static_cast<To>(value);
}

template <typename A, typename B>
constexpr bool less(A a, B b)
{
    if constexpr (std::is_signed_v<A> == std::is_signed_v<B>)
        return a < b;
    else if constexpr (std::is_signed_v<A>)
        return a < 0 || static_cast<std::make_unsigned_t<A>>(a) < b;
    else
        return b >= 0 && a < static_cast<std::make_unsigned_t<B>>(b);
}

template <typename To, typename V, typename R>
To clamp(V value, const Restrictions<R> &range)
{
    static_assert(std::is_integral_v<V> && std::is_integral_v<R>, "only whole numbers are clamped");
    if (less(value, range.minimum))
        return static_cast<To>(range.minimum);
    if (less(range.maximum, value))
        return static_cast<To>(range.maximum);
    return static_cast<To>(value);
}

template <typename Model, typename Arg, typename Value>
void emitWith(Model *model, void (Model::*signal)(Arg), const Value &value)
{
    (model->*signal)(convert<std::decay_t<Arg>>(value));
}

// "" means unset; other text is a decimal number, text that is none reads 0 and
// a number too long for any integer saturates so that it clamps to the maximum.
inline unsigned long long parseNumberText(const QString &text)
{
    bool ok = false;
    const unsigned long long number = text.toULongLong(&ok);
    if (ok)
        return number;
    const QString digits = text.trimmed();
    for (const QChar c : digits) {
        if (!c.isDigit())
            return 0;
    }
    return std::numeric_limits<unsigned long long>::max();
}

} // namespace detail

// An observable field: the listener the model registered with `watch` emits.
template <typename T, typename U, typename V>
void writeThrough(Property<T, U> &field, const V &value)
{
    field.set(detail::convert<U>(value));
}

// A plain field: an equal value is neither stored nor signalled.
template <typename F, typename V, typename Model, typename Arg>
void setPlain(F &field, const V &value, Model *model, void (Model::*signal)(Arg))
{
    static_assert(!detail::FieldTraits<F>::notifies, "observable fields are written with writeThrough");
    if (detail::FieldTraits<F>::store(field, detail::convert<F>(value)))
        detail::emitWith(model, signal, field);
}

// A number with limits: the clamped value is stored when it differs, and the
// signal carries it in every case, so a field that showed an out-of-range number
// is corrected. An observable field that changed has already signalled.
template <typename F, typename V, typename R, typename Model, typename Arg>
void setClamped(F &field, V value, const Restrictions<R> &range, Model *model, void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    const auto clamped = detail::clamp<typename Traits::Value>(value, range);
    if (!(Traits::store(field, clamped) && Traits::notifies))
        detail::emitWith(model, signal, clamped);
}

// The text of an optional number: decimal, or empty when unset.
template <typename F>
QString optionalNumberText(const F &field)
{
    const auto &number = detail::FieldTraits<F>::get(field);
    return number ? QString::number(*number) : QString();
}

// An optional number edited as text: "" unsets it, any other text is read as a
// number and clamped. The signal always carries the resulting text.
template <typename F, typename R, typename Model, typename Arg>
void setOptionalNumber(F &field, const QString &text, const Restrictions<R> &range, Model *model,
                       void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    using Optional = typename Traits::Value;
    const Optional number = text.trimmed().isEmpty()
        ? Optional()
        : Optional(detail::clamp<typename Optional::value_type>(detail::parseNumberText(text), range));
    if (!(Traits::store(field, number) && Traits::notifies))
        (model->*signal)(optionalNumberText(field));
}

} // namespace orvik::image_configuration
