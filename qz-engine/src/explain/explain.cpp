// Filling explanation templates from an answer's inputs and outputs.
#include "explain/explain.h"

#include <cmath>

#include "lib/ascii.h"
#include "lib/decimal.h"
#include "num/float_text.h"

namespace qz {

namespace {

// Turns a template into display text by copying it piece by piece and replacing each recognised
// placeholder with a value, a unit or both from the context. fill_explanation drives the scan:
// parse_placeholder decides whether a brace opens a placeholder and how far it reaches,
// object_member and find locate the entry, and format_value renders it. Text that is not a
// placeholder passes through unchanged, while a recognised one that cannot be filled voids the
// whole result.
const json::Value& object_member(const json::Value& ctx, std::string_view name) {
  // Static so that the returned reference stays valid after the call. A missing or wrongly typed
  // section then reads as an empty object, and lookups in it simply miss.
  static const json::Value kEmpty = json::Value::object();
  const json::Value* m = ctx.is_object() ? ctx.find(name) : nullptr;
  return m && m->is_object() ? *m : kEmpty;
}


// The unit text of an entry; "1" is dimensionless and shows as nothing.
std::string entry_unit(const json::Value& entry) {
  const json::Value* u = entry.find("unit");
  std::string unit;
  if (u && u->is_string()) {
    unit = u->text();
  } else if (u && !u->is_null()) {
    unit = json::write(*u);
  }
  return unit == "1" ? std::string() : unit;
}

std::optional<std::string> entry_number_text(const json::Value& v) {
  const std::string& t = v.text();
  // A number written without point or exponent keeps its digits, so 12345678 is not cut to six
  // significant ones. Other numbers go through a double and are rounded.
  if (t.find_first_of(".eE") == std::string::npos) return t == "-0" ? std::string("0") : t;
  std::optional<double> d = decimal_to_double(t);
  if (!d) return std::nullopt;
  return format_sig_digits(*d, 6);
}

}  // namespace

std::optional<Placeholder> parse_placeholder(std::string_view rest) {
  size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view prefix = rest.substr(0, colon);
  if (prefix != "in" && prefix != "out" && prefix != "val" && prefix != "unit") return std::nullopt;
  size_t close = rest.find('}', colon + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view name = rest.substr(colon + 1, close - colon - 1);
  if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return std::nullopt;
  for (char c : name)
    if (!is_ascii_name_char(c)) return std::nullopt;
  // The length lets the caller jump past the placeholder. For the text "in:x} m" the colon is at 2
  // and the closing brace at 4, so the name is "x" and the length 5.
  return Placeholder{std::string(prefix), std::string(name), close + 1};
}

std::optional<std::string> format_value(const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: return std::nullopt;
    case json::Type::Bool: return std::string(v.as_bool() ? "yes" : "no");
    case json::Type::Number: return entry_number_text(v);
    case json::Type::String: return v.text();
    case json::Type::Array: {
      std::string out = "[";
      for (size_t i = 0; i < v.items().size(); ++i) {
        std::optional<std::string> item = format_value(v.items()[i]);
        // One item without a display text voids the whole list, at whatever depth it sits; objects
        // below follow the same rule.
        if (!item) return std::nullopt;
        if (i) out += ", ";
        out += *item;
      }
      return out + "]";
    }
    case json::Type::Object: {
      const json::Value* re = v.find("re");
      const json::Value* im = v.find("im");
      // An object with exactly the members re and im is shown as a complex number; with a third
      // member it is shown as a plain object.
      if (v.members().size() == 2 && re && im) {
        if (!re->is_number() || !im->is_number()) return std::nullopt;
        std::optional<double> a = decimal_to_double(re->text());
        std::optional<double> b = decimal_to_double(im->text());
        if (!a || !b) return std::nullopt;
        // The sign is taken out and the magnitude printed after it, so 3 and -2 are joined by a
        // minus and not by "+ -". The signbit test also gives a negative zero its minus.
        bool negative = *b < 0 || (*b == 0 && std::signbit(*b));
        return format_sig_digits(*a, 6) + (negative ? " - " : " + ") +
               format_sig_digits(std::fabs(*b), 6) + "i";
      }
      std::string out = "{";
      for (size_t i = 0; i < v.members().size(); ++i) {
        std::optional<std::string> item = format_value(v.members()[i].value);
        if (!item) return std::nullopt;
        if (i) out += ", ";
        out += v.members()[i].key + ": " + *item;
      }
      return out + "}";
    }
  }
  return std::nullopt;
}

std::optional<std::string> fill_explanation(std::string_view templ, const json::Value& context) {
  const json::Value& inputs = object_member(context, "inputs");
  const json::Value& outputs = object_member(context, "outputs");
  std::string out;
  bool filled = true;
  size_t pos = 0;
  while (true) {
    size_t brace = templ.find('{', pos);
    if (brace == std::string_view::npos) {
      out.append(templ.substr(pos));
      break;
    }
    out.append(templ.substr(pos, brace - pos));
    std::optional<Placeholder> ph = parse_placeholder(templ.substr(brace + 1));
    if (!ph) {
      // Only the brace is copied and the scan resumes right after it, so in "{{in:x}" the second
      // brace still opens a placeholder.
      out.push_back('{');
      pos = brace + 1;
      continue;
    }
    pos = brace + 1 + ph->length;
    const json::Value* entry = nullptr;
    if (ph->prefix == "in") {
      entry = inputs.find(ph->name);
    } else if (ph->prefix == "out") {
      entry = outputs.find(ph->name);
    } else {
      // For val and unit an output hides an input of the same name.
      entry = outputs.find(ph->name);
      if (!entry) entry = inputs.find(ph->name);
    }
    if (!entry || !entry->is_object()) {
      // The scan goes on, but the text is discarded at the end, so a partly filled explanation is
      // not returned.
      filled = false;
      continue;
    }
    std::string unit = entry_unit(*entry);
    if (ph->prefix == "unit") {
      // A dimensionless entry has no unit to show, so asking for its unit counts as unfillable,
      // whereas its value is shown without one.
      if (unit.empty()) filled = false;
      out += unit;
      continue;
    }
    const json::Value* value = entry->find("value");
    std::optional<std::string> text = value ? format_value(*value) : std::nullopt;
    if (!text) {
      filled = false;
      continue;
    }
    out += *text;
    if (!unit.empty()) out += " " + unit;
  }
  if (!filled) return std::nullopt;
  return out;
}

}  // namespace qz
