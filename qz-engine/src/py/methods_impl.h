#pragma once
// The per-kind method tables behind call_method (internal to the method dispatch). Each gets a
// receiver of its kind and gives the kind's unknown-name error itself.
#include <span>
#include <string_view>

#include "py/value.h"

namespace qz {

PyResult str_method(const PyValue& s, std::string_view name, std::span<const PyValue> args);
PyResult list_method(const PyValue& l, std::string_view name, std::span<const PyValue> args);
PyResult tuple_method(const PyValue& t, std::string_view name, std::span<const PyValue> args);
PyResult dict_method(const PyValue& d, std::string_view name, std::span<const PyValue> args);
PyResult set_method(const PyValue& s, std::string_view name, std::span<const PyValue> args);

}  // namespace qz
