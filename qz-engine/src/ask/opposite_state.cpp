// A result's state against the asked sentence's: each state by its words, the result's from its
// meaning and everyday names, the sentence's from the words of the clause that asks.
#include "ask/opposite_state.h"

#include <array>
#include <string_view>

#include "ask/words.h"

namespace qz::ask {

namespace {

enum class State { None, Up, Down, Both };

// "uptime", "downtime" and "up" and "down" themselves; "running" and "working" are taken as what
// they say only beside "up", so they are not read alone.
State state_of_word(std::string_view w) {
  if (w == "up" || w == "uptime") return State::Up;
  if (w == "down" || w == "downtime") return State::Down;
  return State::None;
}

State with_state(State a, State b) {
  if (a == State::None) return b;
  if (b == State::None || a == b) return a;
  return State::Both;
}

State state_of_text(std::string_view text) {
  State s = State::None;
  for (const QuestionToken& tok : tokenize_question(text))
    if (tok.is_word()) s = with_state(s, state_of_word(tok.lower));
  return s;
}

}  // namespace

std::optional<std::string> opposite_state_asked(const Tokens& tokens, const ProcedureOutput& result) {
  State own = state_of_text(result.meaning);
  for (const std::string& name : result.called) own = with_state(own, state_of_text(name));
  if (own != State::Up && own != State::Down) return std::nullopt;
  const auto [from, to] = request_clause(tokens);
  std::optional<std::string> opposite;
  for (size_t i = from; i < to && i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    const State s = state_of_word(tokens[i].lower);
    if (s == own) return std::nullopt;
    if (s != State::None && !opposite) opposite = tokens[i].text;
  }
  return opposite;
}

}  // namespace qz::ask
