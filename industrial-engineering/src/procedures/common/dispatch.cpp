#include "procedures/common/dispatch.h"

#include <unordered_map>

#include "procedures/common/families.h"
#include "py/convert.h"
#include "py/text.h"

namespace ie {

namespace {

struct DispatchIndex {
  std::vector<const Procedure*> all;
  std::unordered_map<std::string_view, const Procedure*> by_key;
};

// Built once, on first use, from the families' tables; read-only afterwards.
const DispatchIndex& dispatch_index() {
  static const DispatchIndex index = [] {
    DispatchIndex ix;
    for (std::span<const Procedure* const> family : procedure_families())
      for (const Procedure* p : family) {
        ix.all.push_back(p);
        ix.by_key.emplace(p->key, p);
      }
    return ix;
  }();
  return index;
}

// The coerced input given for a symbol, or null.
const qz::CoercedInput* given_input(const qz::ArgMap& args, std::string_view symbol) {
  return args.find(symbol);
}

}  // namespace

PyValue InputDefault::make() const {
  switch (kind) {
    case Kind::Float: return PyValue::from_float(f);
    case Kind::Int: return PyValue::from_int(i);
    case Kind::Str: return qz::py_str_new(s);
    case Kind::Required:
    case Kind::None: break;
  }
  return PyValue::none();
}

const Procedure* find_native_procedure(std::string_view key) {
  const auto& by_key = dispatch_index().by_key;
  auto it = by_key.find(key);
  return it == by_key.end() ? nullptr : it->second;
}

std::span<const Procedure* const> native_procedures() { return dispatch_index().all; }

bool procedure_arguments(const Procedure& p, const qz::ArgMap& args, ArgumentValues& out) {
  out.clear();
  for (const InputSpec& in : p.inputs) {
    if (const qz::CoercedInput* given = given_input(args, in.symbol)) {
      out.push_back(qz::input_to_value(*given));
    } else if (in.required()) {
      out.clear();
      return false;
    } else {
      out.push_back(in.fallback.make());
    }
  }
  return true;
}

qz::NativeOutcome dispatch_native(std::string_view key, const qz::ArgMap& args) {
  const Procedure* p = find_native_procedure(key);
  if (p == nullptr) return qz::NativeOutcome::not_handled();
  ArgumentValues values;
  if (!procedure_arguments(*p, args, values)) return qz::NativeOutcome::not_handled();
  // The compute call takes every value (each is moved into its parameter), so nothing of the
  // arguments is left to release before the run wrapper's second run.
  ComputeResult result = p->compute(values.span());
  return p->run(std::move(result), args);
}

}  // namespace ie
