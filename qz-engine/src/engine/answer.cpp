// The Answer record and its JSON form.
#include "engine/answer.h"

#include <charconv>
#include <cmath>

namespace qz {

Answer answer_new(std::string_view outcome, std::string message) {
  Answer a;
  a.outcome = std::string(outcome);
  a.message = std::move(message);
  return a;
}

// The layout of Ryu's "pretty" writer, which serialisers of JSON commonly use: the decimal point
// at position kk of the k shortest digits decides between positional and exponent forms.
std::string json_float_text(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  std::string out;
  if (!sci.empty() && sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos))
    if (c != '.') digits.push_back(c);
  int exp10 = 0;
  std::string_view exp_text = sci.substr(e_pos + 1);
  if (!exp_text.empty() && exp_text.front() == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exp10);
  int k = static_cast<int>(digits.size());
  int kk = exp10 + 1;
  if (k <= kk && kk <= 16) {
    out += digits;
    out.append(static_cast<size_t>(kk - k), '0');
    out += ".0";
  } else if (0 < kk && kk <= 16) {
    out += digits.substr(0, static_cast<size_t>(kk));
    out += '.';
    out += digits.substr(static_cast<size_t>(kk));
  } else if (-5 < kk && kk <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-kk), '0');
    out += digits;
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += std::to_string(kk - 1);
  }
  return out;
}

namespace {

void write_number_or_null(std::string& out, double x) {
  if (std::isfinite(x)) {
    out += json_float_text(x);
  } else {
    out += "null";
  }
}

void write_key(std::string& out, std::string_view key) {
  out += ',';
  json::write_string(out, key);
  out += ':';
}

}  // namespace

std::string answer_to_json(const Answer& a) {
  std::string out = "{\"outcome\":";
  json::write_string(out, a.outcome);
  write_key(out, "message");
  json::write_string(out, a.message);
  write_key(out, "value");
  if (a.value) {
    write_number_or_null(out, *a.value);
  } else {
    out += "null";
  }
  write_key(out, "unit");
  if (a.unit) {
    json::write_string(out, *a.unit);
  } else {
    out += "null";
  }
  if (a.solved_for) {
    write_key(out, "solved_for");
    json::write_string(out, *a.solved_for);
  }
  if (!a.si.empty()) {
    write_key(out, "si");
    out += '[';
    for (size_t i = 0; i < a.si.size(); ++i) {
      if (i) out += ',';
      out += '[';
      json::write_string(out, a.si[i].name);
      out += ',';
      write_number_or_null(out, a.si[i].value);
      out += ']';
    }
    out += ']';
  }
  if (!a.values.empty()) {
    write_key(out, "values");
    out += '[';
    for (size_t i = 0; i < a.values.size(); ++i) {
      if (i) out += ',';
      out += '[';
      json::write_string(out, a.values[i].name);
      out += ',';
      json::write_to(out, a.values[i].value);
      out += ',';
      json::write_string(out, a.values[i].unit);
      out += ']';
    }
    out += ']';
  }
  if (a.target) {
    write_key(out, "target");
    json::write_string(out, *a.target);
  }
  if (!a.phrase.empty()) {
    write_key(out, "phrase");
    json::write_string(out, a.phrase);
  }
  if (!a.assumptions.empty()) {
    write_key(out, "assumptions");
    out += '[';
    for (size_t i = 0; i < a.assumptions.size(); ++i) {
      if (i) out += ',';
      json::write_string(out, a.assumptions[i]);
    }
    out += ']';
  }
  if (!a.name.empty()) {
    write_key(out, "name");
    json::write_string(out, a.name);
  }
  if (!a.equation.empty()) {
    write_key(out, "equation");
    json::write_string(out, a.equation);
  }
  out += '}';
  return out;
}

}  // namespace qz
