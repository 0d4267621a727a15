#pragma once
// Method calls. Compiled code writes every `receiver.name(args...)` as one call_method; the
// dispatcher picks the operation by the receiver's kind, then by the name (byte for byte,
// case-sensitive). Arguments are positional and borrowed; arguments beyond those a method reads
// are ignored (set methods iterate all of them).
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

// The methods of Expr and Poly are supplied by the symbolic algebra: it installs a hook for its
// kind, from a static initialiser in the file that constructs values of the kind (such a value can
// only exist once that file is linked in). The hook gets the call as it came and gives the kind's
// unknown-name error itself; without a hook every name is unknown ("expression method .{}",
// "polynomial method .{}"). re.Pattern and re.Match are routed to the re module directly.
using MethodHook = PyResult (*)(const PyValue& receiver, std::string_view name,
                                std::span<const PyValue> args);
// kind is Kind::Expr or Kind::Poly; other kinds are dispatched here and ignore hooks. Gives the
// hook it replaces (nullptr for none).
MethodHook set_method_hook(Kind kind, MethodHook hook);

}  // namespace qz
