/*
 * Links an input symbol to its descriptor by linear search, then reads a value through that
 * descriptor's declaration, turning a coercion error into nothing.
 */
#include "figures/described_inputs.h"

#include "coerce/coerce.h"

namespace qz::fig {

// The result points into ctx.inputs, so it must not outlive them.
const InputDescriptor* find_descriptor(const FigureContext& ctx, std::string_view symbol) {
  for (const InputDescriptor& d : ctx.inputs)
    if (d.symbol == symbol) return &d;
  return nullptr;
}

std::optional<CoercedInput> coerce_described(const InputDescriptor& d, const InputValue& value) {
  if (!d.declaration) return std::nullopt;
  auto r = coerce_input(*d.declaration, value);
  if (r.is_err()) return std::nullopt;
  return std::move(r).value();
}

}  // namespace qz::fig
