#pragma once
// One capability input after coercion to its declared type. The engine builds these (solve reads
// "number" inputs itself; every other type goes through coerce_input), the native hook receives
// them in an ArgMap, and the value runtime turns each into a runtime value without changing it.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qz {

// One edge of a graph input: two node names and, when the input carries weights, a weight.
// Every edge of one input has a weight, or none has.
struct Edge {
  std::string u;
  std::string v;
  bool has_weight = false;
  double weight = 0.0;  // meaningful only when has_weight

  bool operator==(const Edge&) const = default;
};

using MatrixRows = std::vector<std::vector<double>>;

struct CoercedInput {
  // The variants, in tag order; the tag is the variant's index.
  enum class Tag : uint8_t { Number, Integer, Text, Boolean, Vector, Matrix, Edges };
  using Storage = std::variant<double, int64_t, std::string, bool, std::vector<double>, MatrixRows,
                               std::vector<Edge>>;

  Storage v;

  static CoercedInput of_number(double x) { return {Storage(std::in_place_index<0>, x)}; }
  static CoercedInput of_integer(int64_t i) { return {Storage(std::in_place_index<1>, i)}; }
  static CoercedInput of_text(std::string s) {
    return {Storage(std::in_place_index<2>, std::move(s))};
  }
  static CoercedInput of_boolean(bool b) { return {Storage(std::in_place_index<3>, b)}; }
  static CoercedInput of_vector(std::vector<double> xs) {
    return {Storage(std::in_place_index<4>, std::move(xs))};
  }
  static CoercedInput of_matrix(MatrixRows rows) {
    return {Storage(std::in_place_index<5>, std::move(rows))};
  }
  static CoercedInput of_edges(std::vector<Edge> es) {
    return {Storage(std::in_place_index<6>, std::move(es))};
  }

  Tag tag() const { return static_cast<Tag>(v.index()); }

  // Typed views; the tag must match.
  double number() const { return std::get<0>(v); }
  int64_t integer() const { return std::get<1>(v); }
  const std::string& text() const { return std::get<2>(v); }
  bool boolean() const { return std::get<3>(v); }
  const std::vector<double>& vector() const { return std::get<4>(v); }
  const MatrixRows& matrix() const { return std::get<5>(v); }
  const std::vector<Edge>& edges() const { return std::get<6>(v); }

  bool operator==(const CoercedInput&) const = default;
};

}  // namespace qz
