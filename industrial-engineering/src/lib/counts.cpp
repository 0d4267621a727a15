#include "lib/counts.h"

#include <array>
#include <charconv>
#include <string>

#include "procedures/common/py_values.h"
#include "procedures/queueing/queueing.h"
#include "procedures/reliability/reliability.h"
#include "py/subscript.h"

namespace ie {

namespace {

// A text that is a number and nothing else (a figure writes the value it sweeps so); nothing for
// a number with a unit, which the solve converts.
std::optional<double> plain_number(const qz::InputValue& value) {
  if (value.kind() != qz::InputValue::Kind::Text) return std::nullopt;
  const std::string& text = value.as_text();
  double x = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, x);
  if (text.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return x;
}

// The named inputs as numbers, in the order given; nothing where one is missing or not a number.
template <size_t N>
std::optional<std::array<qz::PyValue, N>> numbers_of(const qz::InputList& inputs,
                                                     const std::array<std::string_view, N>& names) {
  std::array<qz::PyValue, N> out;
  for (size_t k = 0; k < N; ++k) {
    bool found = false;
    for (const auto& [symbol, value] : inputs) {
      if (symbol != names[k]) continue;
      if (value.kind() == qz::InputValue::Kind::Int) out[k] = I(value.as_int());
      else if (value.kind() == qz::InputValue::Kind::Float) out[k] = F(value.as_float());
      else if (std::optional<double> x = plain_number(value)) out[k] = F(*x);
      else return std::nullopt;
      found = true;
    }
    if (!found) return std::nullopt;
  }
  return out;
}

std::optional<int64_t> count_of(const qz::PyResult& answer, const char* name) {
  if (answer.is_err()) return std::nullopt;
  qz::PyResult count = qz::py_getitem(answer.value(), S(name));
  if (count.is_err() || !count.value().is_int_kind()) return std::nullopt;
  return count.value().as_int();
}

}  // namespace

std::optional<int64_t> whole_count(std::string_view key, const qz::InputList& inputs) {
  if (key == "ie_redundancy_needed") {
    auto v = numbers_of<2>(inputs, {"target_reliability", "component_reliability"});
    if (!v) return std::nullopt;
    return count_of(ie_redundancy_needed((*v)[0], (*v)[1]), "components");
  }
  if (key == "ie_erlang_c_staffing") {
    auto v = numbers_of<4>(inputs, {"arrival_rate", "service_rate", "target_time", "target_level"});
    if (!v) return std::nullopt;
    return count_of(ie_erlang_c_staffing((*v)[0], (*v)[1], (*v)[2], (*v)[3]), "servers");
  }
  return std::nullopt;
}

}  // namespace ie
