#pragma once
// A value-or-error result and the TRY macro that passes an error outward unchanged, so that a
// fallible function body reads as the straight list of its steps:
//     PyValue x = TRY(py_add(a, b));
#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace qz {

template <class T, class E>
class [[nodiscard]] Result {
 public:
  Result(T v) : v_(std::in_place_index<0>, std::move(v)) {}  // NOLINT: implicit by design
  Result(E e) : v_(std::in_place_index<1>, std::move(e)) {}  // NOLINT: implicit by design
  template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, T> &&
             !std::is_same_v<std::decay_t<U>, E> && !std::is_constructible_v<E, U &&>)
  Result(U&& u) : v_(std::in_place_index<0>, T(std::forward<U>(u))) {}  // NOLINT

  bool is_ok() const { return v_.index() == 0; }
  bool is_err() const { return v_.index() == 1; }
  explicit operator bool() const { return is_ok(); }

  T& value() & { assert(is_ok()); return *std::get_if<0>(&v_); }
  const T& value() const& { assert(is_ok()); return *std::get_if<0>(&v_); }
  T&& value() && { assert(is_ok()); return std::move(*std::get_if<0>(&v_)); }
  E& error() & { assert(is_err()); return *std::get_if<1>(&v_); }
  const E& error() const& { assert(is_err()); return *std::get_if<1>(&v_); }
  E&& error() && { assert(is_err()); return std::move(*std::get_if<1>(&v_)); }

 private:
  std::variant<T, E> v_;
};

// A result with no value: success or an error.
template <class E>
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(E e) : e_(std::move(e)), err_(true) {}  // NOLINT: implicit by design
  bool is_ok() const { return !err_; }
  bool is_err() const { return err_; }
  void value() const {}
  E& error() & { return e_; }
  E&& error() && { return std::move(e_); }
  const E& error() const& { return e_; }

 private:
  E e_{};
  bool err_ = false;
};

}  // namespace qz

// Evaluates a Result/Status expression; on error returns the error from the enclosing function,
// otherwise yields the value (a GCC/Clang statement expression). Neither compiler runs the
// destructors of the items a braced list or an aggregate has already built when a TRY inside it
// returns (GCC not those of earlier call arguments either): take fallible values into locals
// before such a list when its items own memory.
#define TRY(...)                                      \
  ({                                                  \
    auto&& qz_try_r_ = (__VA_ARGS__);                 \
    if (qz_try_r_.is_err()) return std::move(qz_try_r_).error(); \
    std::move(qz_try_r_).value();                     \
  })
