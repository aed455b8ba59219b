// Whole-yen rounding used in the loops of the loan calculations.
#pragma once

#include <cmath>
#include <cstdint>

namespace kinrido {

// Floor of v, as std::floor, inlined: below 2^52 in magnitude through a 64-bit truncation, which
// is exact there; larger values are whole already, and infinities and NaN go to std::floor.
inline double floorYen(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return std::floor(v);
  const double t = static_cast<double>(static_cast<std::int64_t>(v));
  return t > v ? t - 1.0 : t;
}

}  // namespace kinrido
