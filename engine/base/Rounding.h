#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// The rounding and interpolation helpers the game formulas use. Whole-number results round halves
// to the even neighbour (2.5 -> 2, 3.5 -> 4) through nearbyint in the default rounding mode; a
// float-to-int conversion of NaN or of a value outside int's range gives INT_MIN, as the game's
// target hardware does, instead of undefined behaviour.

inline float RoundToEven(float v) { return std::nearbyint(v); }
inline double RoundToEven(double v) { return std::nearbyint(v); }

namespace detail {
inline int ToIntOrMin(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace detail

inline int RoundToInt(float v) { return detail::ToIntOrMin(std::nearbyint(static_cast<double>(v))); }
inline int RoundToInt(double v) { return detail::ToIntOrMin(std::nearbyint(v)); }
inline int CeilToInt(float v) { return detail::ToIntOrMin(std::ceil(static_cast<double>(v))); }
inline int CeilToInt(double v) { return detail::ToIntOrMin(std::ceil(v)); }
inline int FloorToInt(float v) { return detail::ToIntOrMin(std::floor(static_cast<double>(v))); }
inline int FloorToInt(double v) { return detail::ToIntOrMin(std::floor(v)); }
// Towards zero, as a cast to int does.
inline int TruncateToInt(float v) { return detail::ToIntOrMin(static_cast<double>(v)); }
inline int TruncateToInt(double v) { return detail::ToIntOrMin(v); }
inline float Truncate(float v) { return std::trunc(v); }
inline double Truncate(double v) { return std::trunc(v); }

// Single-precision power computed in double and narrowed once, so every platform gets the same bits.
inline float PowF(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

inline float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
inline double Clamp(double v, double min, double max) { return v < min ? min : (v > max ? max : v); }
inline int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// t is clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// 0..1 position of v between a and b, clamped; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// Wraps t into [0, length): Repeat(-1, 3) = 2.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

}  // namespace engine
