// The ask driver: length limits, tokens, documented questions, ranking, readings, the choice
// among them, and the response with at most one solve.
#include "ask/ask.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "ask/asked_by_everyday_name.h"
#include "ask/asked_output.h"
#include "ask/bar_headers.h"
#include "ask/called_clause.h"
#include "ask/documented.h"
#include "ask/each_count.h"
#include "ask/equating_verbs.h"
#include "ask/framing_words.h"
#include "ask/every_value_read.h"
#include "ask/fuller_reading.h"
#include "ask/hyphen_pieces.h"
#include "ask/index_cache.h"
#include "ask/lexicon.h"
#include "ask/named_by_keyword.h"
#include "ask/named_capability.h"
#include "ask/needed_asked.h"
#include "ask/negated_own_term.h"
#include "ask/ranking.h"
#include "ask/ranking_counts.h"
#include "ask/main_result.h"
#include "ask/unstated_result.h"
#include "ask/read_capability.h"
#include "ask/response.h"
#include "ask/service_shape.h"
#include "ask/situation.h"
#include "ask/one_server.h"
#include "ask/stated_count.h"
#include "ask/question_memo.h"
#include "ask/told_apart.h"
#include "ask/inputs_named_apart.h"
#include "ask/verb_position.h"
#include "ask/words.h"
#include "common/join.h"
#include "engine/answer.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxDocumentedMatches = 17;
constexpr size_t kMaxRankingWords = 60;
constexpr size_t kMaxCandidatesRead = 12;
constexpr float kCandidateFloor = 0.3f;
constexpr float kTopOverComplete = 1.5f;
constexpr size_t kMaxAlternatives = 4;
constexpr size_t kMaxDiagnosisLines = 8;
constexpr float kAskedNeededFit = 0.5f;

struct DocumentedMatch {
  const DocumentedEntry* entry;
  InputList inputs;
  std::string label() const { return entry->key.empty() ? "!" + entry->outcome : entry->key; }
};

bool inputs_agree(const InputList& a, const InputList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].first != b[i].first || !(input_value_to_json(a[i].second) == input_value_to_json(b[i].second)))
      return false;
  return true;
}

void quoted(std::string& out, std::string_view s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[12];
      std::snprintf(buf, sizeof buf, "\\u{%x}", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void quoted_list(std::string& out, const std::vector<std::string>& items) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    quoted(out, items[i]);
  }
  out += ']';
}

void print_diagnosis(const std::vector<Reading>& readings) {
  const char* flag = std::getenv("QZ_ASK_DEBUG");
  if (!flag || std::string_view(flag) != "1") return;
  for (size_t i = 0; i < readings.size() && i < kMaxDiagnosisLines; ++i) {
    const Reading& r = readings[i];
    std::string line = r.key;
    if (line.size() < 40) line.append(40 - line.size(), ' ');
    char score[32];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
    line += " score ";
    line += score;
    line += r.complete() ? " complete true" : " complete false";
    line += " needs ";
    quoted_list(line, r.needs);
    line += " unread " + std::to_string(r.unread) + " doubt ";
    quoted_list(line, r.doubts);
    line += " target ";
    if (r.target) {
      line += "Some(";
      quoted(line, *r.target);
      line += ")";
    } else {
      line += "None";
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

// The distinct word forms of the core's words, stop words and the counts that rank nothing
// (`counts`, by position in `tokens`) left out, at most 60.
std::vector<QueryWord> ranking_words(const Tokens& tokens, const std::vector<bool>& counts) {
  std::vector<QueryWord> out;
  std::unordered_set<std::string> seen;
  const auto [start, end] = trim_request(tokens);
  for (size_t i = start; i < end; ++i) {
    const QuestionToken& t = tokens[i];
    if (!t.is_word() || counts[i]) continue;
    std::string form = word_form(without_apostrophes(t.lower));
    if (is_stop_word(form) || !seen.insert(form).second) continue;
    out.push_back({WordChoice{std::move(form), 1.0f}});
    if (out.size() == kMaxRankingWords) break;
  }
  return out;
}

// How well what the question states fits a capability: half of the reading's score stands on the
// words, the other half on the share of the stated values it places and the share of its required
// inputs the question fills. A reading that takes every value into every required input keeps its
// whole score; one that finds no input for the values stated keeps half.
float stated_fit(const ProcedureRecord& capability, const Reading& r) {
  // An input whose stated value the reading holds back for a word beside it is stated all the same.
  auto held = [&](const std::string& symbol) { return std::find(r.withheld.begin(), r.withheld.end(), symbol) != r.withheld.end(); };
  size_t required = 0, open = 0;
  for (const ProcedureInput& in : capability.inputs) {
    if (!in.required) continue;
    ++required;
    if (!held(in.symbol) && std::find(r.needs.begin(), r.needs.end(), in.symbol) != r.needs.end()) ++open;
  }
  const float filled = required == 0 ? 1.0f : static_cast<float>(required - open) / static_cast<float>(required);
  const size_t placed = r.inputs.size() + r.withheld.size();
  const size_t unread = r.unread - std::min<uint64_t>(r.unread, r.withheld.size());
  const float read = placed + unread == 0 ? 1.0f : static_cast<float>(placed) / static_cast<float>(placed + unread);
  return 0.5f + 0.25f * filled + 0.25f * read;
}

// Steps 4 and 5: a question worded like documented questions is answered from them.
std::optional<json::Value> answer_from_documented(const ModelPack& model, const ReaderIndex& index,
                                                  const Tokens& tokens, const Tokens& core) {
  std::vector<DocumentedMatch> matches;
  for (size_t i = 0; i < index.documented.size(); ++i) {
    if (!may_match_documented(index.documented.core(i), core)) continue;
    const DocumentedEntry* e = index.documented.entry(i, model, index);
    if (!e) continue;
    if (std::optional<InputList> m = match_documented_question(*e, core)) {
      matches.push_back({e, std::move(*m)});
      if (matches.size() == kMaxDocumentedMatches) break;
    }
  }
  if (matches.empty()) return std::nullopt;

  // A question that states an impossible value is worded like the solved question whose value it
  // replaces, so both entries match. When the solved entries read it as one capability with one
  // set of values, and the others only record that such values are refused, those values are
  // solved: the procedure's own refusal says what is wrong with them.
  const DocumentedMatch* solved = nullptr;
  bool solved_agree = true, others_refused = true;
  for (const DocumentedMatch& m : matches) {
    if (m.entry->key.empty()) {
      others_refused = others_refused && m.entry->outcome == outcome::kInvalidInput;
    } else if (!solved) {
      solved = &m;
    } else {
      solved_agree = solved_agree && m.entry->key == solved->entry->key && m.entry->target == solved->entry->target &&
                     inputs_agree(m.inputs, solved->inputs);
    }
  }
  if (solved && solved_agree && others_refused) {
    Reading r;
    r.key = solved->entry->key;
    r.inputs = solved->inputs;
    r.target = solved->entry->target;
    if (const ProcedureRecord* p = find_procedure(model, r.key)) r.target = asked_output(*p, tokens);
    return assemble_answer(model, r, "form", {});
  }

  std::vector<std::string> labels;
  for (const DocumentedMatch& m : matches) labels.push_back(m.label());
  sort_strings(labels);
  dedup_strings(labels);
  const DocumentedMatch& first = matches.front();
  bool agree = labels.size() == 1;
  for (size_t i = 1; i < matches.size() && agree; ++i)
    agree = matches[i].entry->target == first.entry->target && inputs_agree(matches[i].inputs, first.inputs);
  if (agree) {
    json::Value r = fail_response(first.entry->outcome.empty() ? outcome::kUnrecognizedFormat : first.entry->outcome,
                                  "This documented question is not answered by the package: see the capability's "
                                  "guide for what it computes.");
    r.append("reading", json::Value::string("form"));
    return r;
  }
  json::Value r = fail_response(outcome::kAmbiguous,
                                "This question matches documented questions of different capabilities, or reads its "
                                "values differently: choose one.");
  std::vector<std::string> keys;
  for (const std::string& l : labels)
    if (l.empty() || l[0] != '!') keys.push_back(l);
  r.append("alternatives", alternatives_array(alternatives_list(model, keys)));
  r.append("reading", json::Value::string("form"));
  return r;
}

}  // namespace

json::Value ask(const ModelPack& model, std::string_view question) {
  // 1. Length, in characters.
  if (utf8_length(question) > kMaxQuestionChars)
    return fail_response(outcome::kInvalidInput,
                         "The question is longer than " + std::to_string(kMaxQuestionChars) + " characters.");

  // 2. Tokens.
  // A verb of being equal or amounting between a name and its value reads as "="; names split by
  // bars over their values are written each before its own.
  const TokenizedText question_text =
      with_equating_verbs_as_equals(with_bar_headers_paired(tokenize_question_text(question)));
  const Tokens& tokens = question_text.tokens;
  if (tokens.size() >= kMaxTokens) return fail_response(outcome::kInvalidInput, "The question is too long to read.");
  if (tokens.empty())
    return fail_response(outcome::kUnrecognizedFormat, "Type a question, e.g. one of the documented examples.");

  // Each capability's asked clause is found once for the whole reading.
  const QuestionMemo memo;

  // 3. Index and core.
  SharedIndex shared = reader_index(model);
  const ReaderIndex& index = *shared;
  // The names of each capability's results are the index's while the question is read.
  const ReadingModel reading_model(model, index);
  const Tokens core = core_tokens(tokens);

  // A word that names the question's kind ("EOQ model with ...", "M/M/1 system") says nothing of
  // what it is about: the question is read without it.
  const TokenizedText read_text = without_framing_words(index.kind_pairs, question_text);
  const Tokens& read_tokens = read_text.tokens;
  // Every capability is read against these very tokens: the memo knows them by their place.
  const QuestionTokens known_tokens(read_tokens);

  // 4 and 5. Documented questions, as written, then without the words of their kind, then without
  // the words after their values that leave each value as written.
  if (std::optional<json::Value> documented = answer_from_documented(model, index, tokens, core))
    return std::move(*documented);
  if (read_tokens.size() != tokens.size())
    if (std::optional<json::Value> documented = answer_from_documented(model, index, read_tokens, core_tokens(read_tokens)))
      return std::move(*documented);
  const Tokens plain = without_words_after_values(tokens);
  if (plain.size() != tokens.size())
    if (std::optional<json::Value> documented = answer_from_documented(model, index, plain, core_tokens(plain)))
      return std::move(*documented);

  // 6 and 7. Ranking.
  std::vector<QueryWord> words = ranking_words(read_tokens, counts_ranking_nothing(index, read_tokens));
  add_spelled_words(index, words);
  add_hyphen_pieces(index, words);
  const std::vector<RankedCandidate> candidates = rank_candidates(index, words, true);
  if (candidates.empty())
    return fail_response(outcome::kUnrecognizedFormat,
                         "No capability of this model matches these words. Search the capabilities or use one of "
                         "the documented examples.");
  const float best = candidates.front().score;

  // 8. Situation terms, for formula capabilities only.
  std::vector<Reading> readings;
  std::vector<std::string> notes;
  const ValueReadings values = read_values(read_text, index);
  if (!model.relations.empty())
    std::tie(readings, notes) = apply_situation_terms(model, index, read_tokens, values, candidates);

  // 9. One reading per well-ranked procedure, and one of the capability the question names by its
  // own name wherever it ranks.
  const std::optional<NamedCapability> named = named_capability(index, read_tokens);
  const std::string named_key = named ? index.entries[named->entry].key : std::string();
  bool named_read = false;
  const WordSet asked = asked_head_words(read_tokens);
  auto read_candidate = [&](const RankedCandidate& c) {
    const ProcedureRecord* p = find_procedure(model, index.entries[c.entry].key);
    if (!p) return;
    const bool own_name = named && c.entry == named->entry;
    Reading r = read_as_capability(model, index, *p, read_text, values, own_name ? named : std::nullopt);
    r.score = (c.score + r.asked_fit) * stated_fit(*p, r);
    // A reading that must be given what the question asks for, or whose result the question gives,
    // stands on its words alone.
    if (asks_for_needed_input(*p, r, asked) || states_primary_result(*p, read_tokens, asked)) r.score *= kAskedNeededFit;
    for (const std::string& note : notes)
      if (note.rfind("the wording", 0) == 0) r.doubts.push_back(note);
    named_read = named_read || r.key == named_key;
    readings.push_back(std::move(r));
  };
  // A capability whose result the question asks for by one of the result's everyday names, word for
  // word, is read wherever it ranks; where it is the only one, what the question asks says which
  // capability it is about above the names of its values, and it is read as the best ranked one is.
  std::vector<bool> called(index.entries.size(), false);
  size_t calls = 0;
  for (const RankedCandidate& c : candidates)
    if (const ProcedureRecord* p = find_procedure(model, index.entries[c.entry].key); p && asked_by_everyday_name(*p, read_tokens)) {
      called[c.entry] = true;
      ++calls;
    }
  auto lifted = [&](RankedCandidate c) {
    if (calls == 1 && called[c.entry]) c.score = std::max(c.score, best);
    return c;
  };
  std::vector<bool> read_entry(index.entries.size(), false);
  for (size_t i = 0; i < candidates.size() && i < kMaxCandidatesRead; ++i) {
    if (candidates[i].score < kCandidateFloor * best) break;
    read_entry[candidates[i].entry] = true;
    read_candidate(lifted(candidates[i]));
  }
  for (const RankedCandidate& c : candidates)
    if (called[c.entry] && !read_entry[c.entry]) read_candidate(lifted(c));
  if (named && !named_read) {
    auto it = std::find_if(candidates.begin(), candidates.end(), [&](const RankedCandidate& c) { return c.entry == named->entry; });
    read_candidate(it != candidates.end() ? *it : RankedCandidate{named->entry, 0.0f});
  }

  // A capability named by one choice of another reading's method is no reading of a question that
  // names another choice of it: "longest processing time first" is no earliest due date sequence.
  {
    std::vector<std::string> ruled_out;
    for (const Reading& r : readings) {
      const ProcedureRecord* chooser = find_procedure(model, r.key);
      if (!chooser) continue;
      for (const Reading& o : readings)
        if (const ProcedureRecord* p = find_procedure(model, o.key); p && named_by_another_choice(*p, *chooser, r))
          ruled_out.push_back(o.key);
    }
    std::erase_if(readings, [&](const Reading& o) {
      return std::find(ruled_out.begin(), ruled_out.end(), o.key) != ruled_out.end();
    });
  }

  // A question that says how many serve and asks for something else is no reading of the capability
  // that finds how many are needed: "the one agent on duty", "5 agents, each handling 10 an hour".
  // A question naming that capability is its own.
  {
    std::vector<std::string> finding_stated;
    for (const Reading& r : readings)
      if (const ProcedureRecord* own = find_procedure(model, r.key);
          own && r.key != named_key && finds_a_stated_count(model, *own, r, readings, read_tokens))
        finding_stated.push_back(r.key);
    std::erase_if(readings, [&](const Reading& r) {
      return std::find(finding_stated.begin(), finding_stated.end(), r.key) != finding_stated.end();
    });
    // The capabilities of its field that take the stated count, or count none, are read wherever
    // they rank: the count the question states is theirs.
    std::vector<const ProcedureRecord*> dropped;
    for (const std::string& k : finding_stated)
      if (const ProcedureRecord* p = find_procedure(model, k)) dropped.push_back(p);
    for (const RankedCandidate& c : candidates) {
      if (dropped.empty() || read_entry[c.entry]) continue;
      const ProcedureRecord* p = find_procedure(model, index.entries[c.entry].key);
      if (!p || std::find(finding_stated.begin(), finding_stated.end(), p->key) != finding_stated.end() ||
          std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p->key; }) ||
          std::none_of(dropped.begin(), dropped.end(), [&](const ProcedureRecord* d) { return same_family(*d, *p); }) ||
          finds_a_stated_count(model, *p, Reading{}, readings, read_tokens))
        continue;
      read_entry[c.entry] = true;
      read_candidate(lifted(c));
    }
  }

  // A question that writes one of the things a capability counts ("one forklift crew unloads 7 an
  // hour", "the single loading dock") states a single one: the capability that must be told how many
  // work side by side is no reading of it beside one of its field that counts none and takes every
  // value it needs and every value stated, whatever its doubts of other words.
  {
    auto complete_uncounted = [&](const ProcedureRecord& own) {
      return std::any_of(readings.begin(), readings.end(), [&](const Reading& o) {
        const ProcedureRecord* p = find_procedure(model, o.key);
        return (o.complete() || (o.needs.empty() && o.unread == 0)) && p && same_family(own, *p) && !input_counting_each(*p);
      });
    };
    std::erase_if(readings, [&](const Reading& r) {
      const ProcedureRecord* own = find_procedure(model, r.key);
      return own && writes_one_of_its_count(*own, r, read_tokens) && complete_uncounted(*own);
    });
  }
  // One that states several ("Four tellers, each serving 10 customers an hour") is no reading of a
  // capability of the same field that counts none and takes nothing the counting one does not, beside
  // one that took the count: it leaves the count unread. Unless the question's words name it and not
  // the counting one ("constant" service, "exactly the same time" every time), or rank it above the
  // counting one: above it at all where that one is short of a value or leaves a stated one unread,
  // by as much as a top reading needs to be shown over a complete one where it takes them all.
  {
    WordSet question;
    for (const std::string& w : question_words(read_tokens)) question.insert(word_form(w));
    auto counted_by_another = [&](const ProcedureRecord& own, const Reading& r) {
      return std::any_of(readings.begin(), readings.end(), [&](const Reading& o) {
        const ProcedureRecord* p = find_procedure(model, o.key);
        auto takes = [&](const ProcedureInput& in) {
          return !in.required || std::any_of(p->inputs.begin(), p->inputs.end(),
                                             [&](const ProcedureInput& x) { return x.symbol == in.symbol; });
        };
        return p && same_family(own, *p) && places_many_of_its_count(*p, o) &&
               !(r.score > o.score * (o.needs.empty() && o.unread == 0 ? kTopOverComplete : 1.0f)) &&
               std::all_of(own.inputs.begin(), own.inputs.end(), takes) && !named_by_terms(own, *p, question);
      });
    };
    std::erase_if(readings, [&](const Reading& r) {
      const ProcedureRecord* own = find_procedure(model, r.key);
      return own && !input_counting_each(*own) && counted_by_another(*own, r);
    });
  }

  // A service said to take the same time every time is no service of exponential times, nor the
  // other way round: the capability of the other shape is no reading of the question.
  const std::vector<std::string> other_shapes = leave_out_other_shapes(model, readings, read_tokens);

  // A capability with the same inputs that no word of the question tells from a reading's own is
  // told from it all the same when its reading takes the stated values worse: the values are ones
  // only this capability takes. One of another field is told from it when it takes none of the
  // stated values, for a reading that is short of a value all the same: that decides which
  // capability is shown. For a reading that is complete but for this doubt, any such capability is
  // told from it when it does not read the question too: it takes the stated values less fully, or
  // gives no result the question asks for. Its answer could be no other value, so the word of the
  // name the question leaves out changes nothing. The doubt stays while one of them reads it.
  WordSet said;
  for (const std::string& w : question_words(read_tokens)) said.insert(word_form(w));
  // A question mark, a request word or a sentence opened by a verb ("Classify these items") asks.
  bool asks_for_a_result = false;
  for (size_t i = 0; i < read_tokens.size() && !asks_for_a_result; ++i) {
    const QuestionToken& t = read_tokens[i];
    const bool opens = i == 0 || (read_tokens[i - 1].is_symbol() && (read_tokens[i - 1].text == "." || read_tokens[i - 1].text == ":"));
    asks_for_a_result = (t.is_symbol() && t.text == "?") || (t.is_word() && (requests(t) || (opens && stands_as_verb(read_tokens, i))));
  }
  for (Reading& r : readings) {
    if (r.same_inputs_rivals.empty()) continue;
    auto doubt = std::find(r.doubts.begin(), r.doubts.end(), r.same_inputs_rivals.front().doubt);
    if (doubt == r.doubts.end()) continue;
    const ProcedureRecord* own = find_procedure(model, r.key);
    if (!own) continue;
    // The doubt alone keeps the reading from being answered, and the question's words name its
    // capability: the values alone, fitting it by their kinds, do not say the question is about it.
    // No other capability read reads the question as fully, whatever its doubts: its answer would
    // be another value. And the question asks for the result: a heading of values that asks
    // nothing ("Defects per million opportunities: 5 defects, ...") says no more than the values
    // do of which is which.
    // Words for each of its inputs that the rival's inputs do not have, and none for the rival's,
    // name the capability as well (see inputs_named_apart).
    const bool read_alone =
        r.doubts.size() == 1 && r.needs.empty() && r.unread == 0 && !r.asks_nothing && asks_for_a_result &&
        std::none_of(readings.begin(), readings.end(), [&](const Reading& o) { return o.key != r.key && reads_question_too(o, r); });
    const bool decides = read_alone && written_by_own_words(*own, said);
    // A capability of another family whose inputs only count alike is no rival where its reading
    // cannot take what the question writes: it leaves more of the stated values unplaced or more of
    // its inputs empty, or gives no result the question asks for. Only one taking the same values in
    // another meaning keeps the doubt. Where the reading is withheld all the same (a value unplaced,
    // an input empty, no result asked, another doubt), that doubt would only say what is not so.
    // Where it alone withholds the answer, the question asks for the reading's result by one of its
    // everyday names, and no other capability read reads the question as fully, but one of the
    // reading's own family with the same inputs, which holds a doubt of its own: the values alone,
    // fitting the reading by their kinds, do not say the question is about it.
    auto own_family_rival = [&](const Reading& o) {
      const ProcedureRecord* p = find_procedure(model, o.key);
      return p && same_family(*own, *p) &&
             std::any_of(r.same_inputs_rivals.begin(), r.same_inputs_rivals.end(),
                         [&](const Reading::SameInputsRival& rival) { return rival.key == o.key; });
    };
    const bool withheld_otherwise = !r.needs.empty() || r.unread > 0 || r.asks_nothing || r.doubts.size() > 1;
    const bool far_rivals_go =
        withheld_otherwise ||
        (r.target && asked_by_everyday_name(*own, read_tokens) && std::none_of(readings.begin(), readings.end(), [&](const Reading& o) {
           return o.key != r.key && reads_question_too(o, r) && !own_family_rival(o);
         }));
    const Reading::SameInputsRival* standing = nullptr;
    for (const Reading::SameInputsRival& rival : r.same_inputs_rivals) {
      const ProcedureRecord* p = find_procedure(model, rival.key);
      if (!p) {
        standing = &rival;
        break;
      }
      const bool family = same_family(*own, *p);
      auto known = std::find_if(readings.begin(), readings.end(), [&](const Reading& o) { return o.key == rival.key; });
      std::optional<Reading> fresh;
      // One not read yet is read now, of the reading's family or not, whatever else withholds the
      // reading: the stated values tell them apart or not all the same.
      if (known == readings.end()) fresh = read_as_capability(model, index, *p, read_text, values, std::nullopt);
      const Reading& other = fresh ? *fresh : *known;
      const bool far_and_unfit = !family && far_rivals_go && !reads_question_too(other, r);
      // A rival that asks for the result the reading asks for but cannot give it from what the
      // question states ("reliability (when a time is given)" with no time) gives no answer at all:
      // the values fit this capability alone.
      const bool cannot_answer = gives_asked_result(*own, r) && !gives_asked_result(*p, other);
      // Nor does one whose shape of service the question rules out.
      const bool other_shape = std::find(other_shapes.begin(), other_shapes.end(), rival.key) != other_shapes.end();
      // Nor is one of another field that takes the stated values worse, for a reading that alone
      // reads every one of them and gives the result the question asks for: the values are ones only
      // this capability takes.
      const bool values_fit_one = read_alone && r.target.has_value() && takes_stated_values_worse(other, r);
      const bool told = (family ? takes_stated_values_worse(other, r) : !r.needs.empty() && takes_no_stated_value(other, r)) ||
                        values_fit_one ||
                        ((decides || (read_alone && inputs_named_apart(*own, *p, said, read_tokens))) && !reads_question_too(other, r)) ||
                        far_and_unfit || cannot_answer || other_shape;
      if (!told) {
        standing = &rival;
        break;
      }
    }
    if (!standing)
      r.doubts.erase(doubt);
    else
      *doubt = standing->doubt;
  }

  // 10. Reading order: the named capability first, the others by score, a neighbour the question's
  // words do not tell from the plain capability its name marks after that one.
  sort_readings(readings);
  put_told_neighbours_first(model, readings, kTopOverComplete);
  put_asked_results_first(model, readings, kTopOverComplete);
  put_fuller_family_reading_first(model, readings, kTopOverComplete);
  put_every_value_reading_first(model, readings, kTopOverComplete);
  auto named_reading = std::find_if(readings.begin(), readings.end(), [&](const Reading& r) { return named && r.key == named_key; });
  if (named_reading != readings.end()) std::rotate(readings.begin(), named_reading, named_reading + 1);
  const bool named_first = named_reading != readings.end();

  // A question asking in words that name no result of the capability read first asks for the result
  // that capability is named after, where its name names one alone: read so once the capability
  // is chosen, it is answered when nothing else keeps it from being answered. So is one of a
  // capability that gives whichever of its quantities the question leaves unstated.
  if (!readings.empty() && asks_for_a_result && !readings.front().complete() && !readings.front().target &&
      !readings.front().asks_nothing)
    if (const ProcedureRecord* p = find_procedure(model, readings.front().key);
        p && (main_result(*p) || gives_what_it_may_be_given(*p))) {
      Reading again = read_as_capability(model, index, *p, read_text, values,
                                         named_first ? named : std::nullopt, true);
      for (const std::string& note : notes)
        if (note.rfind("the wording", 0) == 0) again.doubts.push_back(note);
      if (again.complete()) {
        again.score = readings.front().score;
        readings.front() = std::move(again);
      }
    }

  // 11. Negation words.
  // A "no" that states an input as zero is read by the reading that placed it; one read as the bound
  // of a target ("no more than") by the reading that took it.
  // One the capability's own everyday terms write ("without a failure") restates what it counts.
  for (Reading& r : readings) {
    std::optional<std::string> negation;
    size_t negations = 0;
    const ProcedureRecord* p = find_procedure(model, r.key);
    for (size_t k = 0; k < read_tokens.size(); ++k) {
      if (!read_tokens[k].is_word() ||
          std::find(r.zero_negations.begin(), r.zero_negations.end(), k) != r.zero_negations.end() ||
          (p && negates_as_own_term(*p, read_tokens, k)))
        continue;
      for (const std::string& w : question_words(Tokens(read_tokens.begin() + k, read_tokens.begin() + k + 1)))
        if (is_negation_word(w)) {
          ++negations;
          // Named as the question writes it ("can't"), not as it is looked up ("cant").
          if (!negation) negation = read_tokens[k].lower;
        }
    }
    if (!negation || r.negations_read >= negations) continue;
    if (p && r.target && negations_name_result(*p, read_tokens, *r.target)) continue;
    r.doubts.push_back("the word '" + *negation + "' changes the meaning in a way this reader does not read");
  }

  // A verb of failure states the complement of a reliability ("components that fail 10% of the
  // time" are 90% reliable): a reading that placed a value in a reliability does not take it as
  // the question writes it.
  for (const std::string& w : question_words(read_tokens)) {
    const std::vector<std::string_view> nouns = nouns_of_verb(w);
    if (std::find(nouns.begin(), nouns.end(), "failure") == nouns.end()) continue;
    for (Reading& r : readings)
      if (std::any_of(r.inputs.begin(), r.inputs.end(),
                      [](const auto& in) { return in.first.find("reliability") != std::string::npos; }))
        r.doubts.push_back("the word '" + w + "' changes the meaning in a way this reader does not read");
    break;
  }

  // A capability named after a shape of its service the question does not say ("constant service
  // time") is not told from the one of its family that assumes the other shape.
  doubt_unsaid_named_shapes(model, readings, read_tokens, named_first ? std::string_view(named_key) : std::string_view());

  // 12. Formula readings win over procedures when one of them is complete.
  if (!model.relations.empty() && !readings.empty()) {
    const bool formula_complete = std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
      return r.complete() && std::any_of(model.relations.begin(), model.relations.end(),
                                         [&](const RelationRecord& rel) { return rel.key == r.key; });
    });
    if (formula_complete) keep_readings_of(readings, model.relations);
  }

  // 13. Diagnosis.
  if (!readings.empty()) print_diagnosis(readings);

  // 14. Choice.
  if (readings.empty()) {
    std::string note = notes.empty() ? std::string() : " (" + join(notes, "; ") + ")";
    json::Value r = fail_response(outcome::kOutOfScope, "No capability of this model reads this question" + note +
                                                            ". Search the capabilities, or use a documented example.");
    std::vector<std::string> keys;
    for (size_t i = 0; i < candidates.size() && i < kMaxAlternatives; ++i)
      keys.push_back(index.entries[candidates[i].entry].key);
    r.append("alternatives", alternatives_array(alternatives_list(model, keys)));
    return r;
  }

  auto complete = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  // A question that names its capability is that capability's, read in full or not: another
  // capability that happens to take its values is offered beside it, never answered instead.
  if (named_first) {
    const Reading& N = readings.front();
    // A value withheld for its qualifier leaves the named capability's reading as sure as a complete one.
    if (N.complete() || N.complete_but_withheld() || complete == readings.end()) {
      std::vector<std::string> others;
      if (!N.complete())
        for (size_t i = 1; i < readings.size() && others.size() < kMaxAlternatives; ++i)
          if (readings[i].key != N.key) others.push_back(readings[i].key);
      return assemble_answer(model, N, "reader", alternatives_list(model, others));
    }
    json::Value r = assemble_answer(model, N, "reader", alternatives_list(model, {complete->key}));
    r.set("outcome", json::Value::string(std::string(outcome::kAmbiguous)));
    r.remove("answer");
    r.set("message", json::Value::string("This could be " + capability_name_kind(model, N.key).first + " or " +
                                         capability_name_kind(model, complete->key).first + ": choose one."));
    return r;
  }
  if (complete != readings.end()) {
    const Reading& C = *complete;
    // A question that names a method by its own keyword ("using a moving average, ...") is about
    // that method: where its reading is short of a value and ranks above, a method of its family the
    // question does not name that happens to take every value stated is offered beside it, never
    // answered instead.
    std::vector<const ProcedureRecord*> read_capabilities;
    for (const Reading& r : readings) read_capabilities.push_back(find_procedure(model, r.key));
    if (const ProcedureRecord* own = find_procedure(model, C.key); own && !named_by_own_keyword(*own, read_capabilities, tokens)) {
      auto named_short = std::find_if(readings.begin(), readings.end(), [&](const Reading& r) {
        const ProcedureRecord* p = find_procedure(model, r.key);
        return r.key != C.key && !r.needs.empty() && r.score > C.score && p && same_family(*own, *p) &&
               named_by_own_keyword(*p, read_capabilities, tokens, own);
      });
      if (named_short != readings.end()) {
        json::Value r = assemble_answer(model, *named_short, "reader", alternatives_list(model, {C.key}));
        r.set("outcome", json::Value::string(std::string(outcome::kAmbiguous)));
        r.remove("answer");
        r.set("message", json::Value::string("This could be " + capability_name_kind(model, named_short->key).first + " or " +
                                             capability_name_kind(model, C.key).first + ": choose one."));
        return r;
      }
    }
    std::vector<std::string> rivals;
    const ProcedureRecord* chosen = find_procedure(model, C.key);
    for (auto it = complete + 1; it != readings.end(); ++it) {
      if (!it->complete() || !close_reading(model, *it, C)) continue;
      // A rival that cannot give the result asked for from what the question states, or whose
      // capability the question's everyday terms rule out, is no reading of it.
      const ProcedureRecord* p = find_procedure(model, it->key);
      if (p && !gives_asked_result(*p, *it)) continue;
      if (p && chosen && named_by_terms(*chosen, *p, said)) continue;
      rivals.push_back(it->key);
    }
    if (!rivals.empty()) {
      json::Value r = assemble_answer(model, C, "reader", alternatives_list(model, rivals));
      // Named as the user sees them; the keys stand in "alternatives".
      std::vector<std::string> names = {capability_name_kind(model, C.key).first};
      for (const std::string& k : rivals) names.push_back(capability_name_kind(model, k).first);
      r.set("outcome", json::Value::string(std::string(outcome::kAmbiguous)));
      r.remove("answer");
      r.set("message", json::Value::string("This question can be read by several capabilities (" + join(names, "; ") +
                                           "): choose one."));
      return r;
    }
    const Reading& T = readings.front();
    if (T.key == C.key || C.score * kTopOverComplete > T.score) return assemble_answer(model, C, "reader", {});
    json::Value r = assemble_answer(model, T, "reader", alternatives_list(model, {C.key}));
    r.set("outcome", json::Value::string(std::string(outcome::kAmbiguous)));
    r.remove("answer");
    r.set("message", json::Value::string("This could be " + capability_name_kind(model, T.key).first + " or " +
                                         capability_name_kind(model, C.key).first + ": choose one."));
    return r;
  }

  // A value left unplaced for a qualifier the reader cannot apply does not move the choice: the
  // reading complete but for it is chosen as a complete one would be, and names what is unplaced.
  auto held = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete_but_withheld(); });
  const bool held_chosen = held != readings.end() && (held == readings.begin() || held->score * kTopOverComplete > readings.front().score);
  // Nor is a capability shown that is not given the values it needs, or leaves more stated values
  // unread than it places, when another takes every value stated and is given every value it
  // needs: that one is chosen as a complete one would be, and says what else stops it.
  const Reading& top = readings.front();
  // An input whose stated value the reading holds back is stated all the same.
  const bool top_short = std::any_of(top.needs.begin(), top.needs.end(),
                                     [&](const std::string& n) {
                                       return std::find(top.withheld.begin(), top.withheld.end(), n) == top.withheld.end();
                                     }) ||
                         top.unread > top.inputs.size() + top.withheld.size();
  // One that names no result it gives is not chosen over a top reading that gives the result asked.
  auto given = std::find_if(readings.begin(), readings.end(), [&](const Reading& r) {
    return r.takes_everything_stated() && (r.target || !top.target);
  });
  const bool given_chosen = !held_chosen && top_short && given != readings.end() && given != readings.begin() &&
                            given->score * kTopOverComplete > top.score;
  const Reading& T = held_chosen ? *held : given_chosen ? *given : readings.front();
  std::vector<std::string> others;
  for (size_t i = 0; i < readings.size() && others.size() < kMaxAlternatives; ++i)
    if (readings[i].key != T.key) others.push_back(readings[i].key);
  return assemble_answer(model, T, "reader", alternatives_list(model, others));
}

}  // namespace qz::ask
