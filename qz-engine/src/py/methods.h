#pragma once
// Method calls. Compiled code writes every `receiver.name(args...)` as one call_method; the
// dispatcher picks the operation by the receiver's kind, then by the name (byte for byte,
// case-sensitive). Arguments are positional and borrowed; arguments beyond those a method reads
// are ignored (set methods iterate all of them).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"

namespace qz {

PyResult call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// Argument conventions (arguments counted from 1).
// A clone of argument k; fewer than k arguments gives Type "{}() missing an argument" with name.
PyResult method_arg(std::span<const PyValue> args, size_t k, std::string_view name);
// The text of argument k looking only at the first `count` arguments: fewer gives Type
// "missing argument", a value that is not a str Type "a str is required".
PyResultOf<std::string> method_str_arg(std::span<const PyValue> args, size_t count, size_t k);

// True when every item of set a is equal (py_eq) to some item of set b.
bool set_is_subset(const PyValue& a, const PyValue& b);

// The methods of the kinds whose payload belongs to a library or symbolic module (re.Pattern,
// re.Match, Expr, Poly) are supplied by that module: it installs a hook for its kind, typically
// from a static initialiser in the file that constructs its values (a value of the kind can only
// exist once that file is linked in). Without a hook the kind's unknown-name error is given.
using MethodHook = PyResult (*)(const PyValue& receiver, std::string_view name,
                                std::span<const PyValue> args);
void set_method_hook(Kind kind, MethodHook hook);

}  // namespace qz
