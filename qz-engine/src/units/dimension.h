#pragma once
// The dimension of a quantity: eight exact rational exponents of the SI base quantities.
#include <array>
#include <optional>

#include "units/rational.h"

namespace qz {

// Component order of every DimensionVector.
enum DimensionIndex : int {
  kDimMass, kDimLength, kDimTime, kDimCurrent, kDimTemperature, kDimAmount, kDimLuminous, kDimAngle,
};
inline constexpr int kDimensionCount = 8;

struct DimensionVector {
  std::array<Rational64, kDimensionCount> c{};  // each normalised; zero is 0/1
  bool operator==(const DimensionVector&) const = default;
};

// Component-wise sum, difference and scaling by p/q, each normalised. Nothing when a product
// leaves the signed 64-bit range (only exponents of many digits reach it).
std::optional<DimensionVector> dimension_add(const DimensionVector& a, const DimensionVector& b);
std::optional<DimensionVector> dimension_sub(const DimensionVector& a, const DimensionVector& b);
std::optional<DimensionVector> dimension_pow(const DimensionVector& a, Rational64 p);

}  // namespace qz
