#include "procedures/common/run_checked.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "procedures/common/dispatch.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/subscript.h"
#include "py/text.h"
#include "py/work_limit.h"

namespace ie {

namespace {

using qz::Kind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool is_list_or_tuple(const PyValue& x) { return x.is(Kind::List) || x.is(Kind::Tuple); }
const std::vector<PyValue>& elements_of(const PyValue& x) {
  return x.is(Kind::List) ? x.list().items : x.tuple().items;
}

// Writes one diagnostic line in a single call, so lines of different threads do not mix.
void debug_line(const std::string& text) {
  std::string line = text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Whether two dict keys are equal. Both runs make their result dicts from the same per-thread str
// values (output_key), so a key is most often the very same str, which is equal to itself.
bool same_key(const PyValue& x, const PyValue& y) {
  if (x.is(Kind::Str) && y.is(Kind::Str) && x.box() == y.box()) return true;
  return qz::py_eq(x, y);
}

// W = max(W, x), the runtime's two-argument max: x replaces W only when W < x (one comparison,
// one unit of work), so an equal or NaN difference leaves W as it is.
qz::PyStatus keep_max(PyValue& w, PyValue x) {
  if (w.is(Kind::Float) && x.is(Kind::Float)) {  // the usual pair: the comparison on the doubles
    TRY(qz::check_work_limit());
    if (w.as_float() < x.as_float()) w = std::move(x);
    return {};
  }
  if (TRY(qz::py_lt(w, x))) w = std::move(x);
  return {};
}

// value_diff(a, b) then keep_max(w, ...) for the usual entry of a self-check, two floats (the
// first finite) equal to within rounding, worked on the doubles: the same three units of work
// (value_diff's subtraction and comparison, keep_max's comparison) and the same W, without a
// result value made and moved for each of the outputs. False, with nothing counted, for any
// other entry, which takes the general steps.
qz::PyResultOf<bool> keep_max_within_rounding(PyValue& w, const PyValue& a, const PyValue& b) {
  if (!(a.is(Kind::Float) && b.is(Kind::Float) && w.is(Kind::Float) && std::isfinite(a.as_float())))
    return false;
  if (!(std::fabs(a.as_float() - b.as_float()) <= 1e-15)) return false;
  if (!qz::count_work(3)) return qz::work_limit_error();
  if (w.as_float() < 0.0) w = PyValue::from_float(0.0);  // keep_max's W < 0.0
  return true;
}

// The argument dict of the recomputation: symbol -> a value converted afresh from the map.
PyValue argument_dict(const qz::ArgMap& args) {
  std::vector<qz::PyPair> pairs;
  pairs.reserve(args.size());
  for (const auto& [symbol, input] : args)
    pairs.emplace_back(qz::py_str_new(symbol), qz::input_to_value(input));
  return qz::py_dict_new(std::move(pairs));
}

// The second run: the declared inputs read from the argument dict (a required one by subscript,
// an optional one with get and the dispatcher's default), then the compute function. The dict
// maps each given symbol to a value converted afresh from the map, so the values are taken from
// the map directly; a required input the map lacks takes the dict's path for its Key error.
ComputeResult recompute(const Procedure& p, const qz::ArgMap& args) {
  ArgumentValues values;
  if (!procedure_arguments(p, args, values)) {
    PyValue dict = argument_dict(args);
    for (const InputSpec& in : p.inputs)
      if (in.required()) TRY(qz::py_getitem(dict, qz::py_str_new(in.symbol)));
    return qz::PyError::key(std::string(p.key));
  }
  return p.compute(values.span());
}

// The check of a first-run result dict: the residual of the recomputation against it.
qz::PyResultOf<double> check_residual(const PyValue& first, const Procedure& p,
                                      const qz::ArgMap& args) {
  PyValue second = TRY(recompute(p, args));
  PyValue residual = TRY(output_residual(first, second));
  return qz::py_float(residual);
}

}  // namespace

bool qz_debug_enabled() { return std::getenv("QZ_DEBUG") != nullptr; }

std::string ie_error_debug(const qz::PyError& e) { return qz::py_error_debug(e); }

std::string residual_text(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // The shortest round-trip digits, laid out positionally (2e-9 as 0.000000002, 1 as 1).
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string_view sci(buf, r.ptr - buf);
  size_t e_at = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + e_at + 1 + (sci[e_at + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  std::string out;
  std::string digits;
  for (char c : sci.substr(0, e_at)) {
    if (c == '-') out += '-';
    else if (c != '.') digits += c;
  }
  // The value is 0.d1d2d3... x 10^(exponent + 1).
  int point = exponent + 1;
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    out += digits;
    out.append(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(point));
    out += '.';
    out += digits.substr(static_cast<size_t>(point));
  }
  return out;
}

PyResult value_diff(const PyValue& a, const PyValue& b) {
  // Two floats, a finite, the usual pair of a self-check: the same steps on the doubles, each
  // counting its unit of work as the operator would (the subtraction, then the comparison), and
  // the general path for the ratio when the difference is more than rounding.
  if (a.is(Kind::Float) && b.is(Kind::Float) && std::isfinite(a.as_float())) {
    if (!qz::count_work()) return qz::work_limit_error();
    const double d = std::fabs(a.as_float() - b.as_float());
    if (!qz::count_work()) return qz::work_limit_error();
    if (d <= 1e-15) return PyValue::from_float(0.0);
    PyValue magnitudes[] = {PyValue::from_float(std::fabs(a.as_float())),
                            PyValue::from_float(std::fabs(b.as_float()))};
    PyValue larger = TRY(qz::py_min_max(magnitudes, true));
    return qz::py_truediv(PyValue::from_float(d), larger);
  }
  if (b.is(Kind::Str) || a.is(Kind::Str))
    return PyValue::from_float(qz::py_eq(a, b) ? 0.0 : kInfinity);
  bool number = a.is(Kind::Int) || a.is(Kind::BigInt) || a.is(Kind::Float);
  if (!number) return PyValue::from_float(kInfinity);
  bool finite = a.is(Kind::Int) || (a.is(Kind::Float) ? std::isfinite(a.as_float())
                                                      : std::isfinite(TRY(qz::py_float(a))));
  if (!finite) return PyValue::from_float(kInfinity);
  PyValue d = TRY(qz::py_abs(TRY(qz::py_sub(a, b))));
  if (TRY(qz::py_le(d, PyValue::from_float(1e-15)))) return PyValue::from_float(0.0);
  PyValue abs_a = TRY(qz::py_abs(a));
  PyValue abs_b = TRY(qz::py_abs(b));
  PyValue magnitudes[] = {std::move(abs_a), std::move(abs_b)};
  PyValue larger = TRY(qz::py_min_max(magnitudes, true));
  return qz::py_truediv(d, larger);
}

PyResult output_residual(const PyValue& first, const PyValue& second) {
  PyValue w = PyValue::from_float(0.0);
  const PyValue infinity = PyValue::from_float(kInfinity);
  if (!second.is(Kind::Dict)) return qz::call_method(second, "items", {});
  // S.items() and the item lists below are read in place: nothing here changes a value.
  const qz::ReadBorrow reading(second.dict().borrow);
  const std::span<const qz::PyPair> entries = second.dict().pairs;
  const std::span<const qz::PyPair> firsts =
      first.is(Kind::Dict) ? std::span<const qz::PyPair>(first.dict().pairs) : std::span<const qz::PyPair>();
  for (size_t e = 0; e < entries.size(); ++e) {
    const qz::PyPair& entry = entries[e];
    const PyValue& b = entry.second;
    // Both runs build their dicts in the same order, so the key is looked for at the same
    // position first; a dict's keys are distinct, so a match there is the one `in` would find.
    // The first run's value is read where it stands; one found by key is held here.
    PyValue found;
    const PyValue* first_value = &found;
    if (e < firsts.size() && same_key(firsts[e].first, entry.first)) {
      first_value = &firsts[e].second;
    } else {
      if (!TRY(qz::py_in(first, entry.first))) continue;
      found = TRY(qz::py_getitem(first, entry.first));
    }
    const PyValue& a = *first_value;
    if (!is_list_or_tuple(b)) {
      if (TRY(keep_max_within_rounding(w, a, b))) continue;
      TRY(keep_max(w, TRY(value_diff(a, b))));
      continue;
    }
    if (!is_list_or_tuple(a) || elements_of(a).size() != elements_of(b).size()) return infinity;
    const std::vector<PyValue>& xs = elements_of(a);
    const std::vector<PyValue>& ys = elements_of(b);
    for (size_t i = 0; i < xs.size(); ++i) {
      const PyValue& x = xs[i];
      const PyValue& y = ys[i];
      if (!is_list_or_tuple(y)) {
        TRY(keep_max(w, TRY(value_diff(x, y))));
        continue;
      }
      if (!is_list_or_tuple(x) || elements_of(x).size() != elements_of(y).size()) return infinity;
      const std::vector<PyValue>& ps = elements_of(x);
      const std::vector<PyValue>& qs = elements_of(y);
      for (size_t k = 0; k < ps.size(); ++k) TRY(keep_max(w, TRY(value_diff(ps[k], qs[k]))));
    }
  }
  return w;
}

qz::NativeOutcome run_checked(ComputeResult result, const qz::ArgMap& args,
                              const Procedure& recompute_with) {
  if (result.is_err()) {
    const qz::PyError& e = result.error();
    if (e.kind == qz::ErrKind::Value) return qz::NativeOutcome::refused(e.msg);
    // A value past the float range met where a whole number or a math function's result is taken
    // (the ceiling of a count of 1e400 kanbans): a result that does not fit, answered as an
    // infinite output is, by a check that cannot pass, not as a defect of the engine.
    if (e.kind == qz::ErrKind::Overflow) {
      if (qz_debug_enabled()) debug_line("beyond the float range: " + ie_error_debug(e));
      return qz::NativeOutcome::solved({}, kInfinity);
    }
    if (qz_debug_enabled()) debug_line("internal error: " + ie_error_debug(e));
    return qz::NativeOutcome::not_handled();
  }
  const PyValue& first = result.value();
  if (!first.is(Kind::Dict)) return qz::NativeOutcome::not_handled();

  std::vector<qz::ValueRow> outputs;
  outputs.reserve(first.dict().pairs.size());
  for (const qz::PyPair& p : first.dict().pairs) {
    // Each row is filled where it stands in the list. A str key, the usual one, is its own text;
    // a float, the usual output, goes straight to value_to_json's own conversion of a float.
    qz::ValueRow& row = outputs.emplace_back();
    const PyValue& v = p.second;
    if (p.first.is(Kind::Str)) row.name = p.first.str();
    else row.name = qz::py_str(p.first);
    if (v.is(Kind::Float)) qz::set_float_json(row.value, v.as_float());
    else row.value = qz::value_to_json(v);
  }

  double residual = std::numeric_limits<double>::quiet_NaN();
  auto checked = check_residual(first, recompute_with, args);
  if (checked.is_ok()) {
    residual = checked.value();
  } else if (qz_debug_enabled()) {
    debug_line("check error: " + ie_error_debug(checked.error()));
  }
  if (!(residual <= 1e-9) && qz_debug_enabled())
    debug_line("check failed: residual " + residual_text(residual));
  return qz::NativeOutcome::solved(std::move(outputs), residual);
}

}  // namespace ie
