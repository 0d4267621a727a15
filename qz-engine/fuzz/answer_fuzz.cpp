// Fuzzes the Answer's JSON writer with random Answers: any number of rows and list entries, texts
// of any length made mostly of characters that need escapes or of nothing at all, values of every
// JSON kind, numbers finite or not. The text must never overrun, must read back as JSON, and must
// carry back every text, row and entry it was given.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/answer.h"
#include "json/json.h"
#include "lib/unicode.h"

using namespace qz;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Valid UTF-8 (the engine's texts always are), weighted toward the characters that escape into six
// bytes and toward the empty text.
std::string any_text(FuzzedDataProvider& in) {
  size_t n = in.ConsumeIntegralInRange<size_t>(0, in.ConsumeBool() ? 2 : 300);
  std::u32string s;
  for (size_t i = 0; i < n && in.remaining_bytes(); ++i) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: s.push_back(in.ConsumeIntegralInRange<char32_t>(0, 0x1F)); break;
      case 1: s.push_back(in.PickValueInArray({U'"', U'\\', U'/', U'a', U'\x7F'})); break;
      case 2: s.push_back(in.ConsumeIntegralInRange<char32_t>(0x80, 0xD7FF)); break;
      default: s.push_back(in.ConsumeIntegralInRange<char32_t>(0xE000, 0x10FFFF)); break;
    }
  }
  return utf8_encode(s);
}

double any_double(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return std::nan("");
    case 1: return in.ConsumeBool() ? INFINITY : -INFINITY;
    case 2: return in.ConsumeFloatingPoint<double>();
    default: return in.ConsumeIntegral<int64_t>() * std::pow(10.0, in.ConsumeIntegralInRange<int>(-330, 310));
  }
}

json::Value any_value(FuzzedDataProvider& in, int depth) {
  switch (in.ConsumeIntegralInRange<int>(0, depth > 3 ? 3 : 5)) {
    case 0: return json::Value::number(any_double(in));
    case 1: return json::Value::integer(in.ConsumeIntegral<int64_t>());
    case 2: return json::Value::string(any_text(in));
    case 3: return in.ConsumeBool() ? json::Value::boolean(in.ConsumeBool()) : json::Value::null();
    case 4: {
      std::vector<json::Value> items(in.ConsumeIntegralInRange<size_t>(0, 4));
      for (json::Value& v : items) v = any_value(in, depth + 1);
      return json::Value::array(std::move(items));
    }
    default: {
      json::Value o = json::Value::object();
      for (size_t i = in.ConsumeIntegralInRange<size_t>(0, 4); i > 0; --i)
        o.append(any_text(in), any_value(in, depth + 1));
      return o;
    }
  }
}

std::optional<std::string> maybe_text(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return std::nullopt;
  return any_text(in);
}

// The JSON a double is written as: its number, or null when not finite.
bool same_number(const json::Value& v, double x) {
  if (!std::isfinite(x)) return v.is_null();
  return v.is_number() && v.as_double() == x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Answer a = answer_new(any_text(in), any_text(in));
  if (in.ConsumeBool()) a.value = any_double(in);
  a.unit = maybe_text(in);
  a.solved_for = maybe_text(in);
  // Many rows of empty texts are the hard case for the count of the writer's room: nearly all
  // punctuation. They cost the input a few bytes; rows of random texts cost their texts.
  if (in.ConsumeBool()) {
    size_t rows = in.ConsumeIntegralInRange<size_t>(0, 3000);
    for (size_t i = 0; i < rows; ++i)
      a.values.push_back(ValueRow{"", json::Value::integer(static_cast<int64_t>(i % 10)), ""});
    a.si.assign(in.ConsumeIntegralInRange<size_t>(0, rows), SiEntry{"", 0.0});
    a.assumptions.edit().assign(in.ConsumeIntegralInRange<size_t>(0, rows), "");
  } else {
    for (size_t i = in.ConsumeIntegralInRange<size_t>(0, 8); i > 0 && in.remaining_bytes(); --i) {
      a.values.push_back(ValueRow{any_text(in), any_value(in, 0), any_text(in)});
      a.si.push_back(SiEntry{any_text(in), any_double(in)});
      if (in.ConsumeBool()) a.assumptions.edit().push_back(any_text(in));
    }
  }
  a.target = maybe_text(in);
  a.phrase = any_text(in);
  a.name = any_text(in);
  a.equation = any_text(in);

  Result<json::Value, json::ParseError> back = json::parse(answer_to_json(a));
  check(back.is_ok());
  const json::Value& o = back.value();
  check(o.find("outcome")->text() == a.outcome && o.find("message")->text() == a.message);
  check(a.value ? same_number(*o.find("value"), *a.value) : o.find("value")->is_null());
  check(a.unit ? o.find("unit")->text() == *a.unit : o.find("unit")->is_null());
  const json::Value* values = o.find("values");
  check(a.values.empty() ? !values : values->items().size() == a.values.size());
  for (size_t i = 0; i < a.values.size(); ++i) {
    const std::vector<json::Value>& row = values->items()[i].items();
    check(row.size() == 3 && row[0].text() == a.values[i].name && row[2].text() == a.values[i].unit);
    check(row[1] == a.values[i].value);
  }
  const json::Value* si = o.find("si");
  check(a.si.empty() ? !si : si->items().size() == a.si.size());
  for (size_t i = 0; i < a.si.size(); ++i) {
    check(si->items()[i].items()[0].text() == a.si[i].name);
    check(same_number(si->items()[i].items()[1], a.si[i].value));
  }
  const json::Value* notes = o.find("assumptions");
  const std::vector<std::string>& assumptions = *a.assumptions;
  check(assumptions.empty() ? !notes : notes->items().size() == assumptions.size());
  for (size_t i = 0; i < assumptions.size(); ++i) check(notes->items()[i].text() == assumptions[i]);
  check(a.target ? o.find("target")->text() == *a.target : !o.find("target"));
  check(a.name->empty() ? !o.find("name") : o.find("name")->text() == *a.name);
  return 0;
}
