#pragma once
// One capability input after the engine frame has coerced it to the input's declared type. The
// value runtime reads every variant (input_to_value) and never changes it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qz {

// One edge of a graph input: two node names and an optional weight.
struct CoercedEdge {
  std::string u;
  std::string v;
  std::optional<double> weight;
  bool operator==(const CoercedEdge&) const = default;
};

class CoercedInput {
 public:
  // The variants, in their fixed order (the index of the payload variant below).
  enum class Tag : uint8_t { Number, Integer, Text, Boolean, Vector, Matrix, Edges };

  using Matrix = std::vector<std::vector<double>>;
  using Edges = std::vector<CoercedEdge>;

  // Declared type "number": always a double, also when the value is whole.
  static CoercedInput number(double x) { return CoercedInput(std::in_place_index<0>, x); }
  // Declared type "integer".
  static CoercedInput integer(int64_t i) { return CoercedInput(std::in_place_index<1>, i); }
  static CoercedInput text(std::string s) { return CoercedInput(std::in_place_index<2>, std::move(s)); }
  static CoercedInput boolean(bool b) { return CoercedInput(std::in_place_index<3>, b); }
  static CoercedInput vector(std::vector<double> xs) {
    return CoercedInput(std::in_place_index<4>, std::move(xs));
  }
  static CoercedInput matrix(Matrix rows) { return CoercedInput(std::in_place_index<5>, std::move(rows)); }
  static CoercedInput edges(Edges es) { return CoercedInput(std::in_place_index<6>, std::move(es)); }

  Tag tag() const { return static_cast<Tag>(v_.index()); }

  // Typed views; the tag must match.
  double as_number() const { return std::get<0>(v_); }
  int64_t as_integer() const { return std::get<1>(v_); }
  const std::string& as_text() const { return std::get<2>(v_); }
  bool as_boolean() const { return std::get<3>(v_); }
  const std::vector<double>& as_vector() const { return std::get<4>(v_); }
  const Matrix& as_matrix() const { return std::get<5>(v_); }
  const Edges& as_edges() const { return std::get<6>(v_); }

  bool operator==(const CoercedInput&) const = default;

 private:
  template <size_t I, class T>
  CoercedInput(std::in_place_index_t<I> i, T&& x) : v_(i, std::forward<T>(x)) {}
  std::variant<double, int64_t, std::string, bool, std::vector<double>, Matrix, Edges> v_;
};

}  // namespace qz
