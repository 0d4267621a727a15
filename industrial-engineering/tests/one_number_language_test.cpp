// One number language: the same text reads the same in a question, a form field, a list and a
// request, compared through the real entry points. The texts are generated: whole numbers in
// whole groups of three of every length, fractions and mixed numbers, invisible characters inside
// numbers, and texts that are no number ("1'200", "5 to 10", "3/4/5", "7/0"); lists of them with
// every separator, and lists written with commas alone whose split into grouped numbers is found
// here by trying every split.
//
// The property: a text that means a value reads as exactly that value everywhere (a question
// places it, a field and a request read it, a request solves as the plain number does); a text
// that does not read is unread everywhere, placed nowhere and named.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "coerce/coerce.h"
#include "engine/read_input.h"
#include "figures/entries.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "tally.h"

namespace ie {
namespace {

using qz::json::Value;
using qz::testing::Tally;
using testing::text_of;

// The first failures are written out; the rest are counted.
constexpr size_t kShownFailures = 25;

struct Written {
  std::string text;
  std::optional<double> value;  // nothing: no number
  std::string named;            // the text a reading names when it is no number
};

class Gen {
 public:
  explicit Gen(uint64_t seed) : rng_{seed} {}
  uint64_t below(uint64_t n) { return static_cast<uint64_t>(rng_.next() * static_cast<double>(n)); }

  // A whole number written in whole groups of three, its lead one to three digits.
  static std::string grouped(uint64_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t k = 0; k < digits.size(); ++k) {
      if (k && (digits.size() - k) % 3 == 0) out += ',';
      out += digits[k];
    }
    return out;
  }

  Written number() {
    switch (below(9)) {
      case 0: case 1: {
        // 1,000 to 999,999,999,999: every lead length and count of groups.
        const int digits = 4 + static_cast<int>(below(9));
        const uint64_t low = static_cast<uint64_t>(std::pow(10.0, digits - 1));
        const uint64_t n = low + below(9 * low);
        return {grouped(n), static_cast<double>(n), ""};
      }
      case 2: {
        const uint64_t p = 1 + below(60), q = 1 + below(60);
        const char* slash = below(3) == 0 ? " / " : "/";
        return {std::to_string(p) + slash + std::to_string(q), static_cast<double>(p) / static_cast<double>(q), ""};
      }
      case 3: {
        const uint64_t q = 2 + below(15), p = 1 + below(q - 1), w = 1 + below(40);
        return {std::to_string(w) + " " + std::to_string(p) + "/" + std::to_string(q),
                static_cast<double>(w * q + p) / static_cast<double>(q), ""};
      }
      case 4: {
        // An invisible character inside a number: zero-width space, joiner, soft hyphen, BOM.
        static const char* kInvisible[] = {"\u200B", "\u200D", "\u00AD", "\uFEFF", "\u2060"};
        const uint64_t n = 10 + below(99990);
        std::string digits = std::to_string(n);
        const size_t at = 1 + below(digits.size() - 1);
        return {digits.substr(0, at) + kInvisible[below(5)] + digits.substr(at), static_cast<double>(n), ""};
      }
      case 5: {
        const uint64_t n = 1000 + below(900000);
        std::string digits = std::to_string(n);
        const size_t at = digits.size() - 3;
        const bool curly = below(2);
        const std::string text = digits.substr(0, at) + (curly ? "\u2019" : "'") + digits.substr(at);
        // A question reads a curly apostrophe as the straight one, and names it so.
        return {text, std::nullopt, digits.substr(0, at) + "'" + digits.substr(at)};
      }
      case 6: {
        const std::string text = std::to_string(1 + below(20)) + " to " + std::to_string(21 + below(80));
        return {text, std::nullopt, text};
      }
      case 7: {
        const std::string text = below(2) ? std::to_string(1 + below(9)) + "/" + std::to_string(1 + below(9)) + "/" +
                                                std::to_string(1 + below(9))
                                          : std::to_string(1 + below(99)) + "/0";
        return {text, std::nullopt, text};
      }
      default: {
        const uint64_t n = 1 + below(99999);
        return {std::to_string(n), static_cast<double>(n), ""};
      }
    }
  }

 private:
  qz::testing::Lcg rng_;
};

std::string plain(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

std::string json_string(const std::string& text) { return qz::json::write(Value::string(text)); }

std::optional<double> placed_number(const Value& response, const char* symbol) {
  const Value* inputs = response.find("inputs");
  const Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_double();
}

std::string eoq_request(const std::string& demand) {
  return R"({"key":"ie_eoq","inputs":{"demand":)" + demand + R"(,"order_cost":100,"holding_cost":6}})";
}

TEST(OneNumberLanguage, ANumberReadsAlikeInAQuestionAFieldAndARequest) {
  Tally check{kShownFailures};
  Gen gen(48);
  for (int i = 0; i < 600; ++i) {
    const Written w = gen.number();
    const std::string shown = "'" + w.text + "'";
    // A form field and a request's number input, as their own readers take the text.
    const std::optional<double> field = qz::read_plain_number(qz::InputValue::of_text(w.text));
    const qz::Result<double, std::string> item = qz::coerce_number("demand", qz::InputValue::of_text(w.text));
    check(field == w.value, shown + " as a field: " + (field ? plain(*field) : "unread"));
    check(item.is_ok() ? std::optional<double>(item.value()) == w.value : !w.value,
          shown + " as a list item: " + (item.is_ok() ? plain(item.value()) : item.error()));
    // A request, beside the same request with the plain number.
    const std::string answer = qz::solve_json(ie_model(), eoq_request(json_string(w.text)));
    if (w.value) {
      check(answer == qz::solve_json(ie_model(), eoq_request(plain(*w.value))), shown + " in a request: " + answer);
    } else {
      const Value a = qz::json::parse(answer).value();
      check(text_of(a, "outcome") == "INVALID_INPUT" && text_of(a, "message").find(w.text) != std::string::npos,
            shown + " in a request: " + answer);
    }
    // A question, the value named with "=" and by the words before it.
    for (const std::string& question :
         {"EOQ with demand = " + w.text + ", order cost = 100, holding cost = 6. What is the economic order quantity?",
          "EOQ with annual demand " + w.text + ", order cost 100 and holding cost 6. What is the economic order quantity?"}) {
      const Value r = ask(question);
      const std::optional<double> got = placed_number(r, "demand");
      if (w.value) {
        check(got == w.value, question + "\n  means " + plain(*w.value) + "\n  -> " + qz::json::write(r));
      } else {
        check(!got && text_of(r, "outcome") != "SOLVED" && text_of(r, "message").find("'" + w.named + "'") != std::string::npos,
              question + "\n  is no number\n  -> " + qz::json::write(r));
      }
    }
  }
  check.report("numbers in questions, fields and requests");
}

// A list's values, or nothing, from a request solved beside the plain list.
std::string smoothing_request(const std::string& data) {
  return R"({"key":"ie_exponential_smoothing","inputs":{"alpha":0.2,"data":)" + data + "}}";
}

std::string plain_list(const std::vector<double>& xs) {
  std::string out = "[";
  for (size_t k = 0; k < xs.size(); ++k) out += (k ? "," : "") + plain(xs[k]);
  return out + "]";
}

std::optional<std::vector<double>> placed_list(const Value& response, const char* symbol) {
  const Value* inputs = response.find("inputs");
  const Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v || !v->is_array()) return std::nullopt;
  std::vector<double> out;
  for (const Value& item : v->items()) {
    if (!item.is_number()) return std::nullopt;
    out.push_back(*item.as_double());
  }
  return out;
}

std::string show(const std::optional<std::vector<double>>& xs) { return xs ? plain_list(*xs) : "(unread)"; }

// The text as a question's reading names it: without the characters that show nothing, a curly
// apostrophe straight.
std::string as_named(std::string text) {
  for (const char* gone : {"\u200B", "\u200D", "\u00AD", "\uFEFF", "\u2060"})
    for (size_t at; (at = text.find(gone)) != std::string::npos;) text.erase(at, std::string(gone).size());
  for (size_t at; (at = text.find("\u2019")) != std::string::npos;) text.replace(at, 3, "'");
  return text;
}

// The list read through each entry: a request's list input, and a question's bracketed list.
void check_list(Tally& check, const std::string& text, const std::optional<std::vector<double>>& meant) {
  const std::string answer = qz::solve_json(ie_model(), smoothing_request(json_string(text)));
  if (meant) {
    check(answer == qz::solve_json(ie_model(), smoothing_request(plain_list(*meant))),
          "'" + text + "' means " + show(meant) + " in a request: " + answer);
  } else {
    const Value a = qz::json::parse(answer).value();
    check(text_of(a, "outcome") == "INVALID_INPUT" && text_of(a, "message").find("data") != std::string::npos,
          "'" + text + "' is no list in a request: " + answer);
  }
  const std::string question = "Exponential smoothing forecast with alpha = 0.2 and data = [" + text + "].";
  const Value r = ask(question);
  const std::optional<std::vector<double>> got = placed_list(r, "data");
  if (meant) {
    check(got == meant, question + "\n  means " + show(meant) + "\n  -> " + qz::json::write(r));
  } else {
    check(!got && text_of(r, "outcome") != "SOLVED" && text_of(r, "message").find(as_named(text)) != std::string::npos,
          question + "\n  is no list\n  -> " + qz::json::write(r));
  }
}

TEST(OneNumberLanguage, AListReadsEachItemAsAFieldReadsIt) {
  Tally check{kShownFailures};
  Gen gen(50);
  for (int i = 0; i < 300; ++i) {
    std::vector<Written> items;
    const size_t n = 2 + gen.below(4);
    for (size_t k = 0; k < n; ++k) items.push_back(gen.number());
    std::optional<std::vector<double>> meant = std::vector<double>{};
    for (const Written& w : items) {
      if (!w.value) meant.reset();
      if (meant) meant->push_back(*w.value);
    }
    for (const char* sep : {"; ", ", "}) {
      std::string text;
      for (size_t k = 0; k < items.size(); ++k) text += (k ? sep : "") + items[k].text;
      check_list(check, text, meant);
    }
  }
  check.report("lists of generated items");
}

// Every way the pieces between commas split into numbers that are each a lead of one to three
// digits (not led by 0) and groups of three, or a three-digit number of its own; at most 2 counted.
void splits(const std::vector<std::string>& pieces, size_t at, std::vector<double>& so_far,
            std::vector<std::vector<double>>& found) {
  if (found.size() >= 2) return;
  if (at == pieces.size()) {
    found.push_back(so_far);
    return;
  }
  const std::string& p = pieces[at];
  if (p.size() == 3 && p[0] != '0') {
    so_far.push_back(std::stod(p));
    splits(pieces, at + 1, so_far, found);
    so_far.pop_back();
  }
  if (p.size() >= 1 && p.size() <= 3 && p[0] != '0') {
    std::string digits = p;
    for (size_t end = at + 1; end < pieces.size() && pieces[end].size() == 3; ++end) {
      digits += pieces[end];
      so_far.push_back(std::stod(digits));
      splits(pieces, end + 1, so_far, found);
      so_far.pop_back();
    }
  }
}

TEST(OneNumberLanguage, AListWrittenWithCommasAloneIsReadOnlyWhenItSplitsOneWay) {
  Tally check{kShownFailures};
  Gen gen(2150);
  size_t unread = 0;
  for (int i = 0; i < 400; ++i) {
    // Grouped numbers and three-digit numbers, written with commas alone.
    std::vector<std::string> pieces;
    const size_t n = 2 + gen.below(4);
    for (size_t k = 0; k < n; ++k) {
      const uint64_t x = gen.below(3) == 0 ? 100 + gen.below(900) : 1000 + gen.below(9999000);
      const std::string g = Gen::grouped(x);
      size_t from = 0;
      for (size_t c = g.find(','); ; c = g.find(',', from)) {
        pieces.push_back(g.substr(from, c == std::string::npos ? std::string::npos : c - from));
        if (c == std::string::npos) break;
        from = c + 1;
      }
    }
    std::string text;
    for (size_t k = 0; k < pieces.size(); ++k) text += (k ? "," : "") + pieces[k];
    // Every piece here is whole digits; the text shows grouping by a short lead before a group.
    bool shows = false;
    for (size_t k = 1; k < pieces.size(); ++k)
      shows = shows || (pieces[k].size() == 3 && pieces[k - 1].size() <= 2) || (pieces[k][0] == '0' && pieces[k].size() >= 2);
    std::optional<std::vector<double>> meant;
    if (shows) {
      std::vector<double> so_far;
      std::vector<std::vector<double>> found;
      splits(pieces, 0, so_far, found);
      if (found.size() == 1) meant = found.front();
    } else {
      meant = std::vector<double>{};
      for (const std::string& p : pieces) meant->push_back(std::stod(p));
    }
    unread += !meant;
    check_list(check, text, meant);
  }
  // A text of two splits, [2150, 2300, 900, 1050] and [2150, 2300900, 1050], is read as neither.
  check_list(check, "2,150,2,300,900,1,050", std::nullopt);
  check_list(check, "1,000,2,000", std::vector<double>{1000, 2000});
  check.report("lists written with commas alone");
  std::cout << unread << " of 400 generated lists split more than one way or none\n";
}

}  // namespace
}  // namespace ie
