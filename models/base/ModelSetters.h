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

// Decimal text with an optional sign and white space around it. A number too
// long for 64 bits saturates, so that it clamps to the nearer limit; text that
// is no number gives nothing.
struct NumberText
{
    bool negative = false;
    unsigned long long magnitude = 0;
};

inline std::optional<NumberText> parseNumberText(const QString &text)
{
    const QString trimmed = text.trimmed();
    NumberText number;
    int at = 0;
    if (at < trimmed.size() && (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+')))
        number.negative = trimmed[at++] == QLatin1Char('-');
    if (at == trimmed.size())
        return std::nullopt;
    constexpr auto most = std::numeric_limits<unsigned long long>::max();
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c.unicode() - '0');
        number.magnitude = number.magnitude > (most - digit) / 10 ? most : number.magnitude * 10 + digit;
    }
    return number;
}

// The number clamped into the range's type and limits.
template <typename To, typename R>
To clampNumberText(const NumberText &number, const Restrictions<R> &range)
{
    if (number.negative && number.magnitude > 0) {
        constexpr auto lowest = static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1;
        const long long value = number.magnitude >= lowest ? std::numeric_limits<long long>::min()
                                                           : -static_cast<long long>(number.magnitude);
        return clamp<To>(value, range);
    }
    return clamp<To>(number.magnitude, range);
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

// An optional number edited as text: "" unsets it, a number is clamped, and
// text that is no number leaves the stored value as it is. The signal always
// carries the resulting text, so the field shows what is stored.
template <typename F, typename R, typename Model, typename Arg>
void setOptionalNumber(F &field, const QString &text, const Restrictions<R> &range, Model *model,
                       void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    using Optional = typename Traits::Value;
    Optional number;
    if (!text.trimmed().isEmpty()) {
        const auto parsed = detail::parseNumberText(text);
        if (!parsed) {
            (model->*signal)(optionalNumberText(field));
            return;
        }
        number = detail::clampNumberText<typename Optional::value_type>(*parsed, range);
    }
    if (!(Traits::store(field, number) && Traits::notifies))
        (model->*signal)(optionalNumberText(field));
}

// A number that is always set, edited as text (a signed 64-bit sector, a port
// typed into a text field): a number is clamped and stored; "" or text that is
// no number leaves the stored value. The signal carries the resulting text.
template <typename F, typename R, typename Model, typename Arg>
void setNumberText(F &field, const QString &text, const Restrictions<R> &range, Model *model,
                   void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    const auto parsed = detail::parseNumberText(text);
    if (parsed && Traits::store(field, detail::clampNumberText<typename Traits::Value>(*parsed, range))
        && Traits::notifies)
        return;
    (model->*signal)(QString::number(Traits::get(field)));
}

// Back to the range's default; the signal carries the value in every case, so
// a field that showed something else is corrected.
template <typename F, typename R, typename Model, typename Arg>
void resetToDefault(F &field, const Restrictions<R> &range, Model *model, void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    const auto value = static_cast<typename Traits::Value>(range.defaultValue.value_or(range.minimum));
    if (!(Traits::store(field, value) && Traits::notifies))
        detail::emitWith(model, signal, Traits::get(field));
}

// A number whose out-of-range values go back to the range's default (a count-
// down that a bad value switches off, say). A value that had to be corrected
// re-emits what is stored even when the store did not change, so the field
// that showed the rejected number shows the stored one again.
template <typename F, typename V, typename R, typename Model, typename Arg>
void setOrDefault(F &field, V value, const Restrictions<R> &range, Model *model, void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    const bool inside = !detail::less(value, range.minimum) && !detail::less(range.maximum, value);
    const auto target = inside ? static_cast<typename Traits::Value>(value)
                               : static_cast<typename Traits::Value>(range.defaultValue.value_or(range.minimum));
    const bool changed = Traits::store(field, target);
    if (changed ? !Traits::notifies : !inside)
        detail::emitWith(model, signal, target);
}

// An enumeration chosen by its index in QML: an index that names no value of
// the `count` the enumeration has is refused, and the stored choice is
// re-emitted so that a selector snaps back to it.
template <typename F, typename Model, typename Arg>
void setEnumeration(F &field, int index, int count, Model *model, void (Model::*signal)(Arg))
{
    using Traits = detail::FieldTraits<F>;
    if (index < 0 || index >= count) {
        (model->*signal)(static_cast<std::decay_t<Arg>>(Traits::get(field)));
        return;
    }
    if (Traits::store(field, static_cast<typename Traits::Value>(index)) && !Traits::notifies)
        (model->*signal)(static_cast<std::decay_t<Arg>>(Traits::get(field)));
}

} // namespace orvik::image_configuration
