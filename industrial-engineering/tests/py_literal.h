/*
 * Turns the example call stored with each procedure record into a JSON request, so that f('k',
 * x=5) becomes {"key":"k","inputs":{"x":5}}. example_requests() walks the model's procedures and
 * builds one PyLiteralToJson for each text. Its request() finds the opening parenthesis, takes the
 * first argument as the key, then reads name=value pairs, calling value() for each literal. The
 * position i_ is the state these methods share: value() starts where it stands and leaves it just
 * past what it read. The JSON text is then parsed and paired with a pointer to its record.
 */
#pragma once
// A capability's structured example, written as a Python call, turned into a solve request.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.h"
#include "lib/model.h"

namespace ie::testing {

// A Python literal (number, 'text', "text", [..], (..), True, False, None) as JSON text.
class PyLiteralToJson {
 public:
  // Only a view is kept, so the text must outlive this object.
  explicit PyLiteralToJson(std::string_view s) : s_(s) {}
  std::optional<std::string> value() {
    skip();
    if (i_ >= s_.size()) return std::nullopt;
    char c = s_[i_];
    if (c == '[' || c == '(') {
      char close = c == '[' ? ']' : ')';
      ++i_;
      std::string out = "[";
      skip();
      bool first = true;
      while (i_ < s_.size() && s_[i_] != close) {
        auto v = value();
        if (!v) return std::nullopt;
        if (!first) out += ",";
        out += *v;
        first = false;
        skip();
        // The comma is optional here, so a one-element tuple such as (5,) ends cleanly and gives
        // [5].
        if (i_ < s_.size() && s_[i_] == ',') ++i_;
        skip();
      }
      ++i_;
      return out + "]";
    }
    if (c == '\'' || c == '"') {
      ++i_;
      std::string text;
      while (i_ < s_.size() && s_[i_] != c) {
        if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
        text += s_[i_++];
      }
      ++i_;
      // The quotes and backslashes of the literal are already removed, so write_string can escape
      // the bare text anew by JSON's rules.
      std::string out;
      qz::json::write_string(out, text);
      return out;
    }
    size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || std::strchr("+-._", s_[i_]))) ++i_;
    std::string word(s_.substr(start, i_ - start));
    if (word == "True") return "true";
    if (word == "False") return "false";
    if (word == "None") return "null";
    if (word.empty()) return std::nullopt;
    return word;
  }
  // "name=value" arguments after the key, until the closing parenthesis.
  std::optional<std::string> request() {
    size_t open = s_.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    i_ = open + 1;
    auto key = value();
    if (!key) return std::nullopt;
    std::string inputs = "{";
    bool first = true;
    while (true) {
      skip();
      if (i_ < s_.size() && s_[i_] == ',') ++i_;
      skip();
      if (i_ >= s_.size() || s_[i_] == ')') break;
      size_t eq = s_.find('=', i_);
      if (eq == std::string_view::npos) return std::nullopt;
      std::string name(s_.substr(i_, eq - i_));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      i_ = eq + 1;
      auto v = value();
      if (!v) return std::nullopt;
      if (!first) inputs += ",";
      qz::json::write_string(inputs, name);
      inputs += ":" + *v;
      first = false;
    }
    return "{\"key\":" + *key + ",\"inputs\":" + inputs + "}}";
  }

 private:
  void skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  std::string_view s_;
  size_t i_ = 0;
};

// Each capability's worked example as a request {"key": ..., "inputs": {...}}.
inline std::vector<std::pair<const qz::ProcedureRecord*, qz::json::Value>> example_requests() {
  std::vector<std::pair<const qz::ProcedureRecord*, qz::json::Value>> out;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    std::optional<std::string> text = PyLiteralToJson(rec.structured_example).request();
    EXPECT_TRUE(text.has_value()) << rec.key;
    // A text that could not be converted is parsed as {}, which has no inputs, so the expectation
    // below fails under the record's key and the loop carries on with the next record.
    auto parsed = qz::json::parse(text.value_or("{}"));
    EXPECT_TRUE(parsed.is_ok() && parsed.value().find("inputs")) << rec.key;
    if (parsed.is_ok()) out.emplace_back(&rec, std::move(parsed).value());
  }
  EXPECT_EQ(out.size(), 94u);
  return out;
}

}  // namespace ie::testing
