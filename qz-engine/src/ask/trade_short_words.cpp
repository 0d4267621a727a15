#include "ask/trade_short_words.h"

#include <string>
#include <utility>

#include "ask/qualifiers.h"

namespace qz::ask {

// Whether a span of time is written from the token at i: a number and a unit of time, after an
// optional "=", ":", "is" or "was" ("lt 3 days", "LT = 6 d", "lt: 2 wks", "supplier lt is 4 days").
static bool time_span_from(const Tokens& tokens, size_t i) {
  if (i < tokens.size() && ((tokens[i].is_symbol() && (tokens[i].text == "=" || tokens[i].text == ":")) ||
                            (tokens[i].is_word() && (tokens[i].lower == "is" || tokens[i].lower == "was"))))
    ++i;
  return i + 1 < tokens.size() && tokens[i].is_number() && !tokens[i].is_unread_number() && time_unit_at(tokens, i + 1);
}

// The word at i, written as two, read as "lead" over its first letter and "time" over the rest.
static void read_as_lead_time(Tokens& tokens, size_t i) {
  QuestionToken second = tokens[i];
  tokens[i].end = tokens[i].begin + 1;
  tokens[i].text = tokens[i].text.substr(0, 1);
  tokens[i].lower = "lead";
  second.begin = tokens[i].end;
  second.text = second.text.substr(1);
  second.lower = "time";
  second.spaced = false;
  tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(second));
}

void read_trade_short_words(Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    const std::string& w = tokens[i].lower;
    const bool after_amount = i > 0 && tokens[i - 1].is_number() && !tokens[i - 1].is_unread_number();
    if (w == "lt" && time_span_from(tokens, i + 1)) {
      read_as_lead_time(tokens, i);
      ++i;
    } else if (w == "ea" && after_amount) {
      tokens[i].lower = "each";
    } else if (w == "w" && i + 1 < tokens.size() && tokens[i + 1].is_symbol() && tokens[i + 1].text == "/" &&
               !tokens[i + 1].spaced && (i + 2 == tokens.size() || tokens[i + 2].spaced)) {
      // "w/ sd 6": the slash closes the short word; "w/o" is another word and stays as written.
      tokens[i].lower = "with";
      tokens[i].end = tokens[i + 1].end;
      tokens[i].text += "/";
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
}

}  // namespace qz::ask
