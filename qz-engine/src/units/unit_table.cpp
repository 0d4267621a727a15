// The table of unit names. Exponents are in the order kg, m, s, A, K, mol, cd, rad.
#include <array>
#include <string_view>

#include "units/units.h"

namespace qz {

namespace {

struct UnitRow {
  std::string_view name;
  double factor;
  // The constants below spell the size as 8, so the rows compile only while kDimensionCount is 8.
  // A new dimension means widening every constant as well.
  std::array<int8_t, kDimensionCount> dim;
  bool prefixable;
};

//                                   kg  m   s   A   K mol cd rad
constexpr std::array<int8_t, 8> kNone{0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kMass{1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kLength{0, 1, 0, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kTime{0, 0, 1, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kCurrent{0, 0, 0, 1, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kTemperature{0, 0, 0, 0, 1, 0, 0, 0};
constexpr std::array<int8_t, 8> kAmount{0, 0, 0, 0, 0, 1, 0, 0};
constexpr std::array<int8_t, 8> kLuminous{0, 0, 0, 0, 0, 0, 1, 0};
constexpr std::array<int8_t, 8> kAngle{0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int8_t, 8> kCharge{0, 0, 1, 1, 0, 0, 0, 0};
// Derived units are the sums and differences of simpler exponents. A farad is a coulomb per volt:
// (s 1, A 1) minus (kg 1, m 2, s -3, A -1) gives kg -1, m -2, s 4, A 2.
constexpr std::array<int8_t, 8> kCapacitance{-1, -2, 4, 2, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kInductance{1, 2, -2, -2, 0, 0, 0, 0};
// Force times length. "J", "Nm", "Wh", "eV", "cal" and "Cal" share this vector, so only their
// factors tell them apart; "Wh" is one watt for 3600 s, hence 3600.
constexpr std::array<int8_t, 8> kEnergy{1, 2, -2, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kVolume{0, 3, 0, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kForce{1, 1, -2, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kConductance{-1, -2, 3, 2, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kFluxDensity{1, 0, -2, -1, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kVoltage{1, 2, -3, -1, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kPower{1, 2, -3, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kPressure{1, -1, -2, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kFrequency{0, 0, -1, 0, 0, 0, 0, 0};
// Voltage per current, which takes one more from the A exponent; kConductance is this vector with
// each sign flipped.
constexpr std::array<int8_t, 8> kResistance{1, 2, -3, -2, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kFlux{1, 2, -2, -1, 0, 0, 0, 0};
constexpr std::array<int8_t, 8> kSpeed{0, 1, -1, 0, 0, 0, 0, 0};
// Because rad has an exponent of its own, this differs from kFrequency, and "rpm" and "Hz" have
// different dimensions.
constexpr std::array<int8_t, 8> kAngularSpeed{0, 0, -1, 0, 0, 0, 0, 1};

// Each factor turns one of the unit into SI base units, so "L" is 0.001 cubic metres and "mph" is
// 1609.344 / 3600 = 0.44704. Names differ by case alone in places: "cal" is 4.184 and "Cal" 4184.
// "kg" has its own row, not prefixable, beside the prefixable "g".
constexpr UnitRow kUnits[] = {
    {"%", 0.01, kNone, false},
    {"A", 1, kCurrent, true},
    {"C", 1, kCharge, true},
    {"F", 1, kCapacitance, true},
    {"H", 1, kInductance, true},
    {"J", 1, kEnergy, true},
    {"K", 1, kTemperature, true},
    {"L", 0.001, kVolume, true},
    {"N", 1, kForce, true},
    {"S", 1, kConductance, true},
    {"T", 1, kFluxDensity, true},
    {"V", 1, kVoltage, true},
    {"W", 1, kPower, true},
    {"g", 0.001, kMass, true},
    {"h", 3600, kTime, false},
    {"m", 1, kLength, true},
    {"s", 1, kTime, true},
    {"t", 1000, kMass, false},
    {"kg", 1, kMass, false},
    {"cd", 1, kLuminous, false},
    {"hr", 3600, kTime, false},
    {"Pa", 1, kPressure, true},
    {"Hz", 1, kFrequency, true},
    {"\u03A9", 1, kResistance, true},  // Ω
    {"Wb", 1, kFlux, true},
    {"eV", 1.602176634e-19, kEnergy, true},
    {"Wh", 3600, kEnergy, true},
    {"Nm", 1, kEnergy, false},
    {"ft", 0.3048, kLength, false},
    {"mi", 1609.344, kLength, false},
    {"yd", 0.9144, kLength, false},
    {"hp", 745.6998715822702, kPower, false},
    {"yr", 31557600, kTime, false},
    {"VA", 1, kPower, true},
    {"mol", 1, kAmount, true},
    {"rad", 1, kAngle, true},
    {"min", 60, kTime, false},
    {"day", 86400, kTime, false},
    {"atm", 101325, kPressure, false},
    {"bar", 100000, kPressure, true},
    {"ohm", 1, kResistance, true},
    {"mph", 0.44704, kSpeed, false},
    {"cal", 4.184, kEnergy, true},
    {"Cal", 4184, kEnergy, false},
    {"rpm", 0.10471975511965977, kAngularSpeed, false},  // 2 pi / 60
    {"var", 1, kPower, true},
    {"VAr", 1, kPower, true},
    {"mho", 1, kConductance, false},
    {"mmHg", 133.322387415, kPressure, false},
    {"psi", 6894.757293168361, kPressure, false},  // pound-force per square inch
    {"ml", 1e-6, kVolume, false},                  // millilitre as a fill is written, beside "mL"
};
// Adding or removing a row must change this count too, or the build stops.
static_assert(std::size(kUnits) == 51);

}  // namespace

// A linear scan that returns the first match as a copy, so a second row of the same name would
// never be reached. A UnitEntry has no offset, and "°C" has no row here, so looking it up yields
// nothing.
std::optional<UnitEntry> unit_by_name(std::string_view name) {
  for (const UnitRow& r : kUnits) {
    if (r.name == name) return UnitEntry{r.dim, r.factor, r.prefixable};
  }
  return std::nullopt;
}

}  // namespace qz
