#pragma once
// The runtime's dynamic value, its error and its result.
//
// A PyValue is a kind tag plus at most two machine words. None, bool, int, float and complex are
// held inline; every other kind points at a reference-counted box. A str keeps the hash of its
// text in the second word beside the box pointer, so that a key search compares words before
// it compares texts. Counts are plain integers:
// values belong to the thread that made them and never cross threads. Copying a PyValue adds a
// reference, destroying it drops one, and the last drop frees the box and its contents.
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace qz {

// The 18 kinds, in the fixed order of every dispatch on kind.
enum class Kind : uint8_t {
  None, Bool, Int, BigInt, Float, Complex, Fraction, Str, List, Tuple, Dict, Set,
  Function, RePattern, ReMatch, Expr, Poly, Mpf,
};
inline constexpr int kKindCount = 18;

// The Python-facing kind name used in messages ("int" for both integer kinds).
const char* py_kind_name(Kind k);

// ---------------------------------------------------------------------------------------------
// Errors

enum class ErrKind : uint8_t { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

struct PyError {
  ErrKind kind = ErrKind::Other;
  std::string msg;    // Value, Type, Key, Unsupported, Other
  int64_t index = 0;  // Index: the offending index, after a negative one was offset by the length

  static PyError value(std::string m) { return {ErrKind::Value, std::move(m), 0}; }
  static PyError zero_division() { return {ErrKind::ZeroDivision, {}, 0}; }
  static PyError overflow() { return {ErrKind::Overflow, {}, 0}; }
  static PyError type(std::string m) { return {ErrKind::Type, std::move(m), 0}; }
  static PyError key(std::string m) { return {ErrKind::Key, std::move(m), 0}; }
  static PyError index_error(int64_t i) { return {ErrKind::Index, {}, i}; }
  static PyError unsupported(std::string m) { return {ErrKind::Unsupported, std::move(m), 0}; }
  static PyError other(std::string m) { return {ErrKind::Other, std::move(m), 0}; }

  bool operator==(const PyError&) const = default;
};

// The Value error with a copy of the text.
inline PyError py_value_error(std::string_view text) { return PyError::value(std::string(text)); }

// Debug text: Type("a number is required"), ZeroDivision, Index, ...
std::string py_error_debug(const PyError& e);
// A text as a double-quoted literal with backslash escapes for quotes, backslashes and control
// characters (\n, \r, \t, else \u{hex}), as the debug text of an error quotes its message.
std::string py_debug_quote(std::string_view text);

// A defect that stops the computation (a borrow conflict, bundled data that does not load). It is
// an exception, caught only at a thread's edge; ordinary failures are PyErrors.
struct Panic : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void py_panic(const std::string& what);

// ---------------------------------------------------------------------------------------------
// Boxes

struct Box {
  uint32_t refs = 1;
  virtual ~Box() = default;
};

class PyValue;
using PyResult = Result<PyValue, PyError>;
using PyStatus = Status<PyError>;
template <class T>
using PyResultOf = Result<T, PyError>;

// A callable value's code: takes the argument values, returns a result.
using PyFunction = std::function<PyResult(std::span<const PyValue>)>;

// Payloads of the kinds that belong to the library modules and the symbolic algebra; each is
// defined by its own module (Fraction here, since it is just a GMP rational).
struct RePatternBox;
struct ReMatchBox;
struct ExprBox;
struct PolyBox;
struct MpfBox;

class PyValue {
 public:
  PyValue() : kind_(Kind::None) { u_.w[0] = 0; u_.w[1] = 0; }
  static PyValue none() { return PyValue(); }
  static PyValue from_bool(bool b) { PyValue v(Kind::Bool); v.u_.b = b; return v; }
  static PyValue from_int(int64_t i) { PyValue v(Kind::Int); v.u_.i = i; return v; }
  static PyValue from_float(double d) { PyValue v(Kind::Float); v.u_.f = d; return v; }
  static PyValue from_complex(double re, double im) {
    PyValue v(Kind::Complex); v.u_.c.re = re; v.u_.c.im = im; return v;
  }
  // Takes over a freshly made box (reference count 1) of the given boxed kind.
  static PyValue from_box(Kind k, Box* b) { PyValue v(k); v.u_.box = b; return v; }
  // Takes over a fresh str box whose text has the given hash (py_str_new computes it).
  static PyValue from_str_box(Box* b, uint64_t hash) {
    PyValue v(Kind::Str); v.u_.box = b; v.u_.w[1] = hash; return v;
  }

  PyValue(const PyValue& o) : kind_(o.kind_) { copy_payload(o); if (is_boxed()) ++u_.box->refs; }
  PyValue(PyValue&& o) noexcept : kind_(o.kind_) { copy_payload(o); o.kind_ = Kind::None; }
  PyValue& operator=(const PyValue& o) {
    if (this != &o) { PyValue t(o); swap(t); }
    return *this;
  }
  PyValue& operator=(PyValue&& o) noexcept { PyValue t(std::move(o)); swap(t); return *this; }
  // GCC 12 cannot see that a boxed kind never holds the zeroed payload of None and warns
  // that the box pointer may be null here (a false -Warray-bounds).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
  ~PyValue() { if (is_boxed() && --u_.box->refs == 0) delete u_.box; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  void swap(PyValue& o) noexcept { std::swap(kind_, o.kind_); std::swap(u_, o.u_); }

  Kind kind() const { return kind_; }
  bool is(Kind k) const { return kind_ == k; }
  bool is_none() const { return kind_ == Kind::None; }
  bool is_boxed() const { return kind_ == Kind::BigInt || kind_ >= Kind::Fraction; }
  bool is_int_kind() const { return kind_ == Kind::Int || kind_ == Kind::BigInt; }

  bool as_bool() const { return u_.b; }
  int64_t as_int() const { return u_.i; }
  double as_float() const { return u_.f; }
  double re() const { return u_.c.re; }
  double im() const { return u_.c.im; }
  Box* box() const { return u_.box; }
  // The hash of a str's text (py_str_hash of it); the kind must be Str.
  uint64_t str_hash() const { return u_.w[1]; }
  template <class T>
  T& box_as() const { return *static_cast<T*>(u_.box); }

  // Typed views of the core boxed kinds (the kind must match).
  const mpz_class& big() const;
  const mpq_class& fraction() const;
  const std::string& str() const;
  struct ListBox& list() const;
  struct TupleBox& tuple() const;
  struct DictBox& dict() const;
  struct SetBox& set() const;
  struct FunctionBox& function() const;

 private:
  explicit PyValue(Kind k) : kind_(k) { u_.w[1] = 0; }
  // The payload moves as two 8-byte words: most kinds store only the first, and a single 16-byte
  // load right after such a store cannot be forwarded from it, which stalls chains of arithmetic.
  void copy_payload(const PyValue& o) {
    u_.w[0] = o.u_.w[0];
    u_.w[1] = o.u_.w[1];
  }
  Kind kind_;
  union U {
    bool b;
    int64_t i;
    double f;
    struct { double re, im; } c;
    Box* box;
    uint64_t w[2];
  } u_;
};

// Borrow state of a mutable box: n > 0 readers, -1 one writer, 0 free.
struct BorrowCell {
  int32_t state = 0;
};

// Holds a read borrow for its lifetime; a read while the write borrow is held is a defect.
class ReadBorrow {
 public:
  explicit ReadBorrow(BorrowCell& c);
  ~ReadBorrow() { --c_.state; }
  ReadBorrow(const ReadBorrow&) = delete;
  ReadBorrow& operator=(const ReadBorrow&) = delete;
 private:
  BorrowCell& c_;
};

// Holds the write borrow; a write while any borrow is held is a defect.
class WriteBorrow {
 public:
  explicit WriteBorrow(BorrowCell& c);
  ~WriteBorrow() { c_.state = 0; }
  WriteBorrow(const WriteBorrow&) = delete;
  WriteBorrow& operator=(const WriteBorrow&) = delete;
 private:
  BorrowCell& c_;
};

struct BigIntBox : Box {
  mpz_class v;  // always outside the signed 64-bit range
  explicit BigIntBox(mpz_class x) : v(std::move(x)) {}
};
struct FractionBox : Box {
  mpq_class v;  // canonical: reduced, positive denominator
  explicit FractionBox(mpq_class x) : v(std::move(x)) {}
};
struct StrBox : Box {
  std::string s;  // UTF-8
  explicit StrBox(std::string x) : s(std::move(x)) {}
};
struct ListBox : Box {
  std::vector<PyValue> items;
  BorrowCell borrow;
  explicit ListBox(std::vector<PyValue> x) : items(std::move(x)) {}
};
struct TupleBox : Box {
  std::vector<PyValue> items;
  explicit TupleBox(std::vector<PyValue> x) : items(std::move(x)) {}
};
using PyPair = std::pair<PyValue, PyValue>;
struct DictBox : Box {
  std::vector<PyPair> pairs;  // insertion order; keys matched with py_eq
  BorrowCell borrow;
  // A hash table of the positions of the keys, built by py_dict_find once a dict whose keys are
  // all strs has been searched a few times; every change to the keys calls keys_changed().
  std::vector<uint32_t> str_index;
  size_t indexed_size = kNotIndexed;  // pairs.size() when str_index was built
  uint32_t scans = 0;                 // searches without the table since the last change
  static constexpr size_t kNotIndexed = SIZE_MAX;
  static constexpr size_t kNotIndexable = SIZE_MAX - 1;  // a key is not a str
  explicit DictBox(std::vector<PyPair> x) : pairs(std::move(x)) {}
  void keys_changed() {
    indexed_size = kNotIndexed;
    scans = 0;
    str_index.clear();
  }
  // A released dict box is kept by its thread as a spare, emptied but with the room of its
  // pairs, for the next dict made (dict_boxes.cpp); beyond a few spares it is destroyed and
  // freed. Every solve makes and drops two result dicts, which then cost no allocation.
  static void operator delete(DictBox* box, std::destroying_delete_t);
};
// The position of the first key of the dict equal to `key` under py_eq, or SIZE_MAX. The caller
// holds a read borrow of the dict.
size_t py_dict_find(DictBox& d, const PyValue& key);
struct SetBox : Box {
  std::vector<PyValue> items;  // distinct under py_eq, insertion order
  BorrowCell borrow;
  explicit SetBox(std::vector<PyValue> x) : items(std::move(x)) {}
};
struct FunctionBox : Box {
  PyFunction fn;
  explicit FunctionBox(PyFunction f) : fn(std::move(f)) {}
};

inline const mpz_class& PyValue::big() const { return box_as<BigIntBox>().v; }
inline const mpq_class& PyValue::fraction() const { return box_as<FractionBox>().v; }
inline const std::string& PyValue::str() const { return box_as<StrBox>().s; }
inline ListBox& PyValue::list() const { return box_as<ListBox>(); }
inline TupleBox& PyValue::tuple() const { return box_as<TupleBox>(); }
inline DictBox& PyValue::dict() const { return box_as<DictBox>(); }
inline SetBox& PyValue::set() const { return box_as<SetBox>(); }
inline FunctionBox& PyValue::function() const { return box_as<FunctionBox>(); }

// ---------------------------------------------------------------------------------------------
// Constructors (infallible)

PyValue py_str_new(std::string_view text);
// The hash a str value carries (equal texts, equal hashes).
uint64_t py_str_hash(std::string_view text);
PyValue py_list_new(std::vector<PyValue> items);
PyValue py_float_list_new(std::span<const double> xs);
PyValue py_tuple_new(std::vector<PyValue> items);
PyValue py_dict_new(std::vector<PyPair> pairs);
// An empty dict with room for n pairs, for a caller that appends its distinct keys directly.
PyValue py_dict_with_room(size_t n);
// A set from items already distinct under py_eq (callers that may hold duplicates use the set builtin).
PyValue py_set_from_distinct(std::vector<PyValue> items);
PyValue py_function_new(PyFunction f);
// An exact rational; the caller passes it canonical.
PyValue py_fraction_new(mpq_class q);

// Integer normalisation: an integer that fits 64 bits is always the int kind.
PyValue py_int_from_bigint(const mpz_class& z);
// The same, refusing magnitudes above 4,194,304 bits with Unsupported "an integer beyond 64 bits".
PyResult py_int_from_bigint_capped(const mpz_class& z);
inline constexpr unsigned long kMaxIntBits = 4194304;

// Clone and drop, for code that mirrors the explicit ownership of compiled procedures.
inline PyValue py_value_clone(const PyValue& v) { return v; }
inline void py_value_drop(PyValue&& v) { PyValue sink(std::move(v)); }

// ---------------------------------------------------------------------------------------------
// Basic operations

bool py_truthy(const PyValue& v);
// An index or count argument: bool 0/1, int itself; big int Unsupported, anything else Type.
PyResultOf<int64_t> py_to_i64(const PyValue& v);
// Calls a function value; any other kind fails with Type "object is not callable".
PyResult py_call(const PyValue& f, std::span<const PyValue> args);

}  // namespace qz
