#pragma once
// One native procedure of the model as the dispatcher and the run wrappers see it: its key, its
// declared inputs (in the model document's order, with the defaults of the optional ones), its
// compute function behind a uniform calling adapter, and its run wrapper.
//
// Every compute function takes one PyValue per declared input, by value (it owns and releases
// them), and returns a ComputeResult. `make_procedure<ie_eoq>(...)` checks at compile time that
// the function takes exactly as many values as the procedure declares inputs.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "pack/native.h"
#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyValue;

// What a compute function returns: the result dict, or a PyError (a Value error is a refusal).
using ComputeResult = PyResult;

// The value an optional input takes when the request does not give it. The kind is part of the
// default: `days_per_year` defaults to the int 365, not the float 365.0.
struct InputDefault {
  enum class Kind : uint8_t { Required, None, Float, Int, Str };
  Kind kind = Kind::Required;
  double f = 0.0;
  int64_t i = 0;
  std::string_view s;

  // A fresh runtime value of the default (None for a required input, which never needs one).
  PyValue make() const;
};

struct InputSpec {
  std::string_view symbol;
  InputDefault fallback;
  constexpr bool required() const { return fallback.kind == InputDefault::Kind::Required; }
};

constexpr InputSpec required(std::string_view symbol) { return {symbol, {}}; }
constexpr InputSpec optional_none(std::string_view symbol) {
  return {symbol, {InputDefault::Kind::None, 0.0, 0, {}}};
}
constexpr InputSpec optional_float(std::string_view symbol, double x) {
  return {symbol, {InputDefault::Kind::Float, x, 0, {}}};
}
constexpr InputSpec optional_int(std::string_view symbol, int64_t i) {
  return {symbol, {InputDefault::Kind::Int, 0.0, i, {}}};
}
constexpr InputSpec optional_str(std::string_view symbol, std::string_view s) {
  return {symbol, {InputDefault::Kind::Str, 0.0, 0, s}};
}

// Calls a compute function with the argument values in declaration order (they are moved out).
using ComputeCall = ComputeResult (*)(std::span<PyValue> args);
// A run wrapper: the compute result and the argument map, to the engine's outcome.
using RunWrapper = qz::NativeOutcome (*)(ComputeResult result, const qz::ArgMap& args);

struct Procedure {
  std::string_view key;
  std::span<const InputSpec> inputs;
  ComputeCall compute;
  RunWrapper run;
};

namespace detail {

template <class F>
struct Arity;
template <class... A>
struct Arity<ComputeResult (*)(A...)> {
  static constexpr size_t value = sizeof...(A);
};

template <auto Fn>
ComputeResult call_compute(std::span<PyValue> args) {
  constexpr size_t n = Arity<decltype(Fn)>::value;
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return Fn(std::move(args[I])...);
  }(std::make_index_sequence<n>{});
}

}  // namespace detail

// The table entry of a compute function `Fn`, its declared inputs and its run wrapper.
template <auto Fn, size_t N>
constexpr Procedure make_procedure(std::string_view key, const InputSpec (&inputs)[N],
                                   RunWrapper run) {
  static_assert(detail::Arity<decltype(Fn)>::value == N,
                "a compute function takes one value per declared input");
  return Procedure{key, std::span<const InputSpec>(inputs, N), &detail::call_compute<Fn>, run};
}

}  // namespace ie
