/*
 * Decides whether a value counts as true: numbers by comparison with zero, texts and containers by
 * not being empty. Lists, dicts and sets are examined under a read borrow, so testing one while it
 * is being written panics. Expr, Poly and Mpf ask a hook looked up at each call, and count as true
 * when it is not set.
 */
#include <cmath>

#include "py/ext_hooks.h"
#include "py/value.h"

namespace qz {

bool py_truthy(const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: return false;
    case Kind::Bool: return v.as_bool();
    case Kind::Int: return v.as_int() != 0;
    // A BigInt lies outside the signed 64-bit range, so it cannot be zero.
    case Kind::BigInt: return true;
    case Kind::Float: return v.as_float() != 0.0;  // NaN != 0 is true
    case Kind::Complex: return v.re() != 0.0 || v.im() != 0.0;
    case Kind::Fraction: return sgn(v.fraction()) != 0;
    case Kind::Str: return !v.str().empty();
    case Kind::List: { ReadBorrow b(v.list().borrow); return !v.list().items.empty(); }
    case Kind::Tuple: return !v.tuple().items.empty();
    case Kind::Dict: { ReadBorrow b(v.dict().borrow); return !v.dict().pairs.empty(); }
    case Kind::Set: { ReadBorrow b(v.set().borrow); return !v.set().items.empty(); }
    case Kind::Function:
    case Kind::RePattern:
    case Kind::ReMatch: return true;
    // The symbolic and multiprecision kinds get their rule from their own modules.
    case Kind::Expr: {
      auto f = ext_hooks().expr_truthy;
      return f ? f(v) : true;
    }
    case Kind::Poly: {
      auto f = ext_hooks().poly_truthy;
      return f ? f(v) : true;
    }
    case Kind::Mpf: {
      auto f = ext_hooks().mpf_truthy;
      return f ? f(v) : true;
    }
  }
  return true;
}

}  // namespace qz
