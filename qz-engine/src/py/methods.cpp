// call_method: dispatch by the receiver's kind, then by name; the argument conventions shared by
// every method; the routing of the re.Pattern and re.Match methods; the hooks of the symbolic kinds.
#include "py/methods.h"

#include <array>
#include <string>
#include <utility>

#include "py/methods_impl.h"
#include "pyre/re.h"

namespace qz {

namespace {

// Constant-initialised, so hooks installed from static initialisers of other files land safely.
constinit std::array<MethodHook, kKindCount> g_method_hooks{};

// The prefix carries its own separator, so "re." with the name "foo" gives "re.foo".
PyError unknown(const char* prefix, std::string_view name) {
  return PyError::unsupported(prefix + std::string(name));
}

// An integer argument converted inline: py_to_i64's rule and texts.
PyResult pattern_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const RePatternBox& p = re_pattern_of(recv);
  if (name == "match" || name == "search") {
    if (args.empty()) return PyError::type(std::string(name) + "()");
    if (!args[0].is(Kind::Str)) return PyError::type("a str is required");
    // The start position is 0 unless a second argument is given; one that does not convert returns
    // its error before the matcher runs.
    int64_t pos = args.size() >= 2 ? TRY(py_to_i64(args[1])) : 0;
    return re_pattern_match(p, name, args[0], pos);
  }
  if (name == "split") {
    if (args.empty()) return PyError::type("split()");
    if (!args[0].is(Kind::Str)) return PyError::type("a str is required");
    int64_t maxsplit = args.size() >= 2 ? TRY(py_to_i64(args[1])) : 0;
    return re_split(p, args[0], maxsplit);
  }
  if (name == "sub") {
    // The replacement is argument 0 and the searched text argument 1, so both must be present;
    // only the text's kind is checked here.
    if (args.size() < 2) return PyError::type("sub()");
    if (!args[1].is(Kind::Str)) return PyError::type("a str is required");
    return re_sub(p, args[0], args[1]);  // re_sub checks the replacement
  }
  return unknown("re.", name);
}

}  // namespace

// The previous hook is handed back, so a caller can restore it or pass calls on to it. The table
// has a slot for every kind, but call_method reads only those of Expr and Poly. Nothing here locks
// the table, so a hook must be in place before other threads make calls.
MethodHook set_method_hook(Kind kind, MethodHook hook) {
  return std::exchange(g_method_hooks[static_cast<size_t>(kind)], hook);
}

// The switch is what guarantees the receiver's kind to the functions below it: list_method,
// dict_method and set_method open the receiver's box at once without checking the kind again. A
// new case must keep that pairing. Arguments go through untouched, and each method checks its own.
PyResult call_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  switch (recv.kind()) {
    case Kind::Str: return str_method(recv, name, args);
    case Kind::List: return list_method(recv, name, args);
    case Kind::Tuple: return tuple_method(recv, name, args);
    case Kind::Dict: return dict_method(recv, name, args);
    case Kind::Set: return set_method(recv, name, args);
    case Kind::RePattern: return pattern_method(recv, name, args);
    case Kind::ReMatch: return re_match_method(re_match_of(recv), name, args);
    case Kind::Expr:
      // The hook is looked up on every call, and an empty slot falls through to the unknown-name
      // error.
      if (MethodHook h = g_method_hooks[static_cast<size_t>(Kind::Expr)]) return h(recv, name, args);
      return unknown("expression method .", name);
    case Kind::Poly:
      if (MethodHook h = g_method_hooks[static_cast<size_t>(Kind::Poly)]) return h(recv, name, args);
      return unknown("polynomial method .", name);
    default: return unknown("method .", name);
  }
}

PyResult method_arg(std::span<const PyValue> args, size_t k, std::string_view name) {
  // k counts from 1 and must be at least 1. With one argument, k = 1 reads args[0] and k = 2 is
  // refused.
  if (args.size() < k) return PyError::type(std::string(name) + "() missing an argument");
  return args[k - 1];
}

PyResultOf<std::string> method_str_arg(std::span<const PyValue> args, size_t count, size_t k) {
  // The cap hides arguments past `count`: with three arguments, count = 1 and k = 2, the result is
  // "missing argument" although a second one was passed.
  count = std::min(count, args.size());
  if (count < k) return PyError::type("missing argument");
  const PyValue& v = args[k - 1];
  if (!v.is(Kind::Str)) return PyError::type("a str is required");
  return v.str();
}

}  // namespace qz
