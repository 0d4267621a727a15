#include "py/methods.h"

namespace qz {

PyResult call_method(const PyValue&, std::string_view, std::span<const PyValue>) {
  return PyError::unsupported("not built");
}
PyResult method_arg(std::span<const PyValue> args, size_t k, std::string_view name) {
  if (args.size() < k) return PyError::type(std::string(name) + "() missing an argument");
  return args[k - 1];
}
PyResultOf<std::string> method_str_arg(std::span<const PyValue> args, size_t count, size_t k) {
  if (count > args.size()) count = args.size();
  if (count < k) return PyError::type("missing argument");
  const PyValue& v = args[k - 1];
  if (!v.is(Kind::Str)) return PyError::type("a str is required");
  return v.str();
}
bool set_is_subset(const PyValue&, const PyValue&) { return false; }
void set_method_hook(Kind, MethodHook) {}

}  // namespace qz
