// A result's state against the asked sentence's: each state by its words, the result's from its
// meaning and everyday names, the sentence's from the words of the clause that asks.
#include "ask/opposite_state.h"

#include <array>
#include <string_view>

#include "ask/lexicon_words.h"
#include "ask/model_tokens.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Other: a state of keeping time ("late", "early"), which a share of time up or down says nothing of.
enum class State { None, Up, Down, Both, Other };

// "uptime", "downtime" and "up" and "down" themselves; "running" and "working" are taken as what
// they say only beside "up", so they are not read alone. A machine not up is also said to be broken,
// idle, offline, failed, unavailable, inoperative or stopped: each ends what it is said of where it
// names the state ("what share of the time is it broken?").
State state_of_word(std::string_view w) {
  if (w == "up" || w == "uptime") return State::Up;
  if (w == "down" || w == "downtime") return State::Down;
  static constexpr std::array<std::string_view, 7> kNotUp = {"broken",      "idle",        "offline", "failed",
                                                             "unavailable", "inoperative", "stopped"};
  for (std::string_view n : kNotUp)
    if (w == n) return State::Down;
  return State::None;
}

// Being late is being unpunctual (WordNet: belated, tardy, unpunctual; overdue, delayed), and early is
// its opposite: whether a machine keeps time says nothing of whether it is up, so neither is up or down.
State asked_state_of_word(std::string_view w) {
  static constexpr std::array<std::string_view, 7> kTimeKeeping = {"late",    "early",   "tardy",  "belated",
                                                                   "overdue", "delayed", "unpunctual"};
  for (std::string_view k : kTimeKeeping)
    if (w == k) return State::Other;
  return state_of_word(w);
}

State with_state(State a, State b) {
  if (a == State::None) return b;
  if (b == State::None || a == b) return a;
  return State::Both;
}

State state_of_text(std::string_view text) {
  State s = State::None;
  for (const QuestionToken& tok : model_text_tokens(text))
    if (tok.is_word()) s = with_state(s, state_of_word(tok.lower));
  return s;
}

}  // namespace

std::optional<std::string> opposite_state_asked(const Tokens& tokens, const ProcedureOutput& result) {
  State own = state_of_text(result.meaning);
  for (const std::string& name : result.called) own = with_state(own, state_of_text(name));
  if (own != State::Up && own != State::Down) return std::nullopt;
  // Only a clause a request word opens asks; a statement's "before it breaks down" asks nothing.
  const auto [from, to] = request_clause(tokens);
  if (from >= tokens.size() || !tokens[from].is_word() || !is_request_word(tokens[from].lower)) return std::nullopt;
  std::optional<std::string> opposite;
  for (size_t i = from; i < to && i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    // The result asked by its own name beside the other state ("its availability and downtime
    // per year") is asked with it.
    if (tokens[i].lower == lower_text(result.symbol)) return std::nullopt;
    const State s = asked_state_of_word(tokens[i].lower);
    if (s == own) return std::nullopt;
    // A state ends what it is said of ("is the machine down?", "down and waiting for parts"); one
    // followed by more of the clause is a particle of its verb ("pin that down within 4%") or a verb
    // of its own ("if it failed 3 times"). "Uptime" and "downtime" name the state wherever they stand.
    const bool noun = tokens[i].lower == "uptime" || tokens[i].lower == "downtime";
    const bool ends = noun || i + 1 >= to || !tokens[i + 1].is_word() || tokens[i + 1].lower == "and" ||
                      tokens[i + 1].lower == "or";
    if (s != State::None && ends && !opposite) opposite = tokens[i].text;
  }
  return opposite;
}

}  // namespace qz::ask
