// Arithmetic on numbers the server sends. Any field may hold any value of its wire type, so a
// coordinate, time, price or count is combined only through these: sums and differences saturate
// at the type's ends, conversions clamp instead of leaving the target's range, and an index or
// size is checked before it is used.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace servernum {

// `value` held to To's range; a NaN gives 0.
template <class To, class From>
constexpr To clampTo(From value) {
    static_assert(std::is_arithmetic_v<To> && std::is_arithmetic_v<From>);
    using ToLimits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) return To{};
        if constexpr (std::is_floating_point_v<To>) {
            if (value > static_cast<From>(ToLimits::max())) return ToLimits::max();
            if (value < static_cast<From>(ToLimits::lowest())) return ToLimits::lowest();
            return static_cast<To>(value);
        } else {
            // The ends as long double are exact for every integer type; anything not below max + 1
            // is out of range.
            const long double v = value;
            if (v >= static_cast<long double>(ToLimits::max()) + 1.0L) return ToLimits::max();
            if (v <= static_cast<long double>(ToLimits::min()) - 1.0L) return ToLimits::min();
            return static_cast<To>(value);
        }
    } else if constexpr (std::is_floating_point_v<To>) {
        return static_cast<To>(value);
    } else {
        if constexpr (std::is_signed_v<From>) {
            if (value < 0) {
                if constexpr (std::is_unsigned_v<To>) return 0;
                else if (static_cast<intmax_t>(value) < static_cast<intmax_t>(ToLimits::min())) return ToLimits::min();
                return static_cast<To>(value);
            }
        }
        if (static_cast<uintmax_t>(value) > static_cast<uintmax_t>(ToLimits::max())) return ToLimits::max();
        return static_cast<To>(value);
    }
}

// a + b and a - b and a * b, held to T's range.
template <class T>
constexpr T saturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    if constexpr (std::is_signed_v<T>) return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::max();
}

template <class T>
constexpr T saturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T out{};
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    if constexpr (std::is_signed_v<T>) return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::min();
}

template <class T>
constexpr T saturatingMul(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    if constexpr (std::is_signed_v<T>) return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::max();
}

// -value, with the most negative value giving the most positive one.
template <class T>
constexpr T saturatingNegate(T value) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -value;
}

// True when `index` (any integer type) names an element of a container of `size` elements.
template <class I>
constexpr bool indexIn(I index, size_t size) {
    static_assert(std::is_integral_v<I>);
    if constexpr (std::is_signed_v<I>) {
        if (index < 0) return false;
    }
    return static_cast<uintmax_t>(index) < size;
}

// The draw order of a node at `nodeY` on the map: lower on the screen draws in front.
inline int zOrderForY(float nodeY) { return clampTo<int>(-static_cast<double>(nodeY)); }

}  // namespace servernum
