// Dimension arithmetic. Products are formed in signed 64-bit arithmetic; a product or sum that
// leaves that range gives nothing, and the unit reader refuses such a unit.
#include "units/dimension.h"

namespace qz {

namespace {

// Computes x ± y over the common denominator: for 1/2 + 1/3, ad = 3, cb = 2 and bd = 6, giving
// 5/6. Overflow in an intermediate product refuses the sum even if the reduced result would fit.
std::optional<Rational64> combine(Rational64 x, Rational64 y, bool subtract) {
  int64_t ad, cb, bd, sum;
  if (__builtin_mul_overflow(x.num, y.den, &ad) || __builtin_mul_overflow(y.num, x.den, &cb) ||
      __builtin_mul_overflow(x.den, y.den, &bd)) {
    return std::nullopt;
  }
  bool overflow = subtract ? __builtin_sub_overflow(ad, cb, &sum) : __builtin_add_overflow(ad, cb, &sum);
  if (overflow) return std::nullopt;
  return rational_make(sum, bd);
}

}  // namespace

// Used when units are multiplied. One component that fails discards the whole vector, so no partly
// filled result escapes.
std::optional<DimensionVector> dimension_add(const DimensionVector& a, const DimensionVector& b) {
  DimensionVector r;
  for (int i = 0; i < kDimensionCount; ++i) {
    std::optional<Rational64> c = combine(a.c[i], b.c[i], false);
    if (!c) return std::nullopt;
    r.c[i] = *c;
  }
  return r;
}

std::optional<DimensionVector> dimension_sub(const DimensionVector& a, const DimensionVector& b) {
  DimensionVector r;
  for (int i = 0; i < kDimensionCount; ++i) {
    std::optional<Rational64> c = combine(a.c[i], b.c[i], true);
    if (!c) return std::nullopt;
    r.c[i] = *c;
  }
  return r;
}

// Multiplies each exponent by p: exponent 2 with p = 1/2 gives 2/2.
std::optional<DimensionVector> dimension_pow(const DimensionVector& a, Rational64 p) {
  DimensionVector r;
  for (int i = 0; i < kDimensionCount; ++i) {
    int64_t num, den;
    if (__builtin_mul_overflow(a.c[i].num, p.num, &num) ||
        __builtin_mul_overflow(a.c[i].den, p.den, &den)) {
      return std::nullopt;
    }
    // Reduction is needed because DimensionVector equality compares the stored fields: 2/2 must
    // become 1/1 to equal a plain first power.
    std::optional<Rational64> c = rational_make(num, den);
    if (!c) return std::nullopt;
    r.c[i] = *c;
  }
  return r;
}

}  // namespace qz
