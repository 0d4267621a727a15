// The count that bounds a request is the grammar's own: over generated texts of every separator,
// grouping, fraction, currency sign, invisible character and JSON escape, the count of a string
// is never below what the list reader or the reader of matrix rows reads from it, and equals the
// list reader's items when that reads a list whose items are single runs between commas or white
// space; a string's escapes count as the characters they write.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "coerce/coerce.h"
#include "json/json.h"
#include "json/value_count.h"
#include "lcg.h"
#include "tally.h"

namespace {

using qz::json::count_values;
using qz::json::numbers_in_text;
using qz::testing::Tally;

// The first failures are written out; the rest are counted.
constexpr size_t kShownFailures = 20;

class Texts {
 public:
  explicit Texts(uint64_t seed) : rng_{seed} {}
  int pick(int n) { return static_cast<int>(rng_.next() * n); }

  // One item as a person might write it: plain, grouped, fractions, currency, magnitudes, or not a
  // number at all.
  std::string item() {
    static const char* kItems[] = {
        "12",     "1,200",  "125",     "12,345,678", "121,914", "1/2",   "1 1/2", "3 / 4",  "-3/-4",  "€5",
        "$1,200", "\u20ac0.5", "1.2M",  "150k",       "2.5e-3",  "0",     "900",   "050",    "1,050",  "1'200",
        "5 to 10", "1/0",   "abc",     "5m",         "12,5",    "1,20,000", "x-y", "[1",    "2]",     "1e-5",
        "\u00a31,000.50", "1\u200b200", "12,00", "100,000", "2,150",
    };
    return kItems[pick(sizeof kItems / sizeof *kItems)];
  }
  std::string separator() {
    static const char* kSeparators[] = {", ", ",", "; ", ";", " ", " , ", "  ", ",\t", "\n"};
    return kSeparators[pick(sizeof kSeparators / sizeof *kSeparators)];
  }
  // A list, and whether every item is one run of characters between its separators (then the
  // list reader's items are the values any reader takes).
  std::string list(bool* single_runs = nullptr) {
    const std::string sep = separator();
    std::string out;
    bool runs = sep.find(';') == std::string::npos;
    const int n = 1 + pick(7);
    for (int i = 0; i < n; ++i) {
      const std::string it = item();
      runs = runs && it.find(' ') == std::string::npos;
      out += (i ? sep : "") + it;
    }
    if (pick(3) == 0) out = "[" + out + "]";
    if (single_runs) *single_runs = runs;
    return out;
  }

 private:
  qz::testing::Lcg rng_;
};

// What the readers of text take from it: the list reader's items, and the matrix reader's.
size_t list_values(const std::string& text) {
  std::optional<std::vector<std::string>> items = qz::list_text_items(text);
  return items ? items->size() : 0;
}
size_t matrix_values(const std::string& text) {
  size_t n = 0;
  for (const std::string& row : qz::matrix_text_rows(text)) n += list_values(row);
  return n;
}

// A JSON string literal of the text, as json.dumps writes it: every character beyond ASCII as a
// \u escape (a surrogate pair beyond the Basic Multilingual Plane), and some ASCII ones too.
std::string escaped(const std::string& text, Texts& gen) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t u = c;
    size_t len = 1;
    if (c >= 0xF0) u = c & 0x07, len = 4;
    else if (c >= 0xE0) u = c & 0x0F, len = 3;
    else if (c >= 0xC0) u = c & 0x1F, len = 2;
    for (size_t k = 1; k < len; ++k) u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    char buf[16];
    if (u == '"' || u == '\\') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\n') {
      out += "\\n";
    } else if (u == '\t') {
      out += "\\t";
    } else if (u >= 0x10000) {
      const char32_t v = u - 0x10000;
      std::snprintf(buf, sizeof buf, "\\u%04X\\u%04X", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
      out += buf;
    } else if (u >= 0x80 || gen.pick(4) == 0) {
      std::snprintf(buf, sizeof buf, gen.pick(2) ? "\\u%04x" : "\\u%04X", static_cast<unsigned>(u));
      out += buf;
    } else {
      out += static_cast<char>(u);
    }
  }
  return out + "\"";
}

TEST(RequestCountGrammar, TheCountOfATextIsWhatItsReaderReadsOrBoundsIt) {
  Tally check{kShownFailures};
  Texts gen(20261213);
  for (int i = 0; i < 20000; ++i) {
    bool single_runs = false;
    const std::string text = gen.list(&single_runs);
    const size_t count = numbers_in_text(text);
    const size_t list = list_values(text);
    const bool reads = qz::list_text_items(text).has_value();
    check(reads && single_runs ? count == list : count >= list, "'" + text + "': count " + std::to_string(count) + ", list reads " +
                                                     (reads ? std::to_string(list) : std::string("nothing")));
    check(count >= matrix_values(text),
          "'" + text + "': count " + std::to_string(count) + ", matrix reads " + std::to_string(matrix_values(text)));
  }
  // Long texts the old count took for one number: every item counts.
  for (const char* item : {"125", "1,125", "0.5", "1/2"}) {
    for (const char* sep : {",", ", ", " ", ";"}) {
      std::string text;
      for (int k = 0; k < 5000; ++k) text += (k ? std::string(sep) : "") + item;
      const bool reads = qz::list_text_items(text).has_value();
      check(numbers_in_text(text) >= list_values(text) && (!reads || numbers_in_text(text) == list_values(text)),
            std::string(item) + " x 5000 with '" + sep + "': count " + std::to_string(numbers_in_text(text)) +
                ", list reads " + std::to_string(list_values(text)));
    }
  }
  check.report("texts counted");
}

TEST(RequestCountGrammar, EscapesCountAsTheCharactersTheyWrite) {
  Tally check{kShownFailures};
  Texts gen(7);
  for (int i = 0; i < 5000; ++i) {
    std::vector<std::string> texts;
    for (int k = 0; k < 3; ++k) texts.push_back(gen.list());
    auto request = [&](bool escape) {
      std::string out = R"({"key":"ie_x","inputs":{)";
      for (size_t k = 0; k < texts.size(); ++k) {
        out += (k ? "," : "") + std::string("\"in") + std::to_string(k) + "\":";
        out += escape ? escaped(texts[k], gen) : qz::json::write(qz::json::Value::string(texts[k]));
      }
      return out + "}}";
    };
    const std::string plain = request(false), dumped = request(true);
    ASSERT_TRUE(qz::json::parse(dumped).is_ok()) << dumped;
    size_t read = 1;  // the key
    for (const std::string& t : texts) read += std::max<size_t>(1, numbers_in_text(t));
    const qz::json::ValueCount a = count_values(plain), b = count_values(dumped);
    check(a.total == read && b.total == read && a.largest_input_values == b.largest_input_values,
          dumped + "\n  counts " + std::to_string(b.total) + " escaped, " + std::to_string(a.total) + " as UTF-8, " +
              std::to_string(read) + " by the grammar");
  }
  check.report("escaped requests");
}

}  // namespace
