// Building the reader index of a model.
#include "ask/reader_index.h"

#include <algorithm>
#include <cmath>

#include "ask/tokens.h"
#include "lib/unicode.h"
#include "pack/load_model_pack.h"

namespace qz::ask {

namespace {

// Keys and topics join their words with underscores, so this runs before their words are taken.
std::string underscores_as_spaces(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// Group weights as single-precision floats (0.7f lies slightly below 0.7).
constexpr float kNameWeight = 4.0f, kKeyWeight = 3.5f, kKeywordWeight = 3.0f, kTopicWeight = 2.0f,
                kMeaningWeight = 1.5f, kExampleWeight = 1.0f, kMethodWeight = 0.7f;

// An output's symbol, and the initials of its meaning's words up to a bracket or a comma, when
// they are words and not a formula.
void add_result_names(WordSet& names, const ProcedureOutput& out) {
  // The symbol goes in first, so it is kept even when the meaning yields no initials.
  names.insert(word_form(lower_text(out.symbol)));
  std::string initials;
  // With no bracket or comma, find_first_of gives npos and substr keeps the whole meaning.
  const Tokens words = tokenize_question(out.meaning.substr(0, out.meaning.find_first_of("(,")));
  for (const QuestionToken& t : words) {
    // One symbol, number or single-letter word drops the initials altogether rather than being
    // skipped.
    if (!t.is_word() || utf8_length(t.lower) < 2) return;
    initials += t.lower[0];
  }
  // A one-word meaning would leave a single letter, too short to serve as a name.
  if (initials.size() >= 2) names.insert(initials);
}

}  // namespace

const CapabilityEntry* ReaderIndex::entry_of(std::string_view key) const {
  // The first match wins, and formulas are stored ahead of procedures. The pointer refers into
  // `entries`, so it lasts only while that vector is left unchanged.
  for (const CapabilityEntry& e : entries)
    if (e.key == key) return &e;
  return nullptr;
}

void add_word_group(std::vector<WordGroup>& groups, float weight, const std::vector<std::string>& texts) {
  // The group is appended even when the texts give no words. A word repeated across the texts is
  // held once.
  WordGroup g{weight, {}};
  for (const std::string& t : texts)
    for (std::string& w : content_words(t)) g.words.insert(std::move(w));
  groups.push_back(std::move(g));
}

InputSignature input_signature(const std::vector<ProcedureInput>& inputs, bool required_only) {
  InputSignature sig;
  for (const ProcedureInput& in : inputs) {
    if (required_only && !in.required) continue;
    // An input with no type is filed as "number", so it matches one that declares that type.
    // Sorting afterwards makes declaration order irrelevant.
    sig.emplace_back(in.type.empty() ? "number" : in.type, in.kind);
  }
  std::stable_sort(sig.begin(), sig.end());
  return sig;
}

// The position must be a valid index into `entries`; it is not checked here.
bool slot_has_word(const ReaderIndex& index, size_t position, const std::string& word) {
  const CapabilityEntry& e = index.entries[position];
  for (const WordGroup& g : e.groups)
    if (g.words.count(word)) return true;
  return e.result_names.count(word) != 0;
}

ReaderIndex build_reader_index(const ModelPack& model) {
  ReaderIndex ix;
  ix.entries.reserve(model.relations.size() + model.procedures.size());

  // 1. Formula capabilities.
  for (const RelationRecord& r : model.relations) {
    CapabilityEntry e;
    e.key = r.key;
    e.name = r.name;
    // The fallback "formulas" is only the entry's topic label. The topic group below is built from
    // the raw family, so the fallback adds no indexed word.
    e.topic = r.family.empty() ? "formulas" : underscores_as_spaces(r.family);
    add_word_group(e.groups, kNameWeight, {r.name});
    add_word_group(e.groups, kKeyWeight, {underscores_as_spaces(r.key)});
    add_word_group(e.groups, kTopicWeight, {underscores_as_spaces(r.family)});
    std::vector<std::string> symbols;
    for (const RelationSymbol& s : r.symbols) symbols.push_back(s.desc + " " + underscores_as_spaces(s.kind));
    add_word_group(e.groups, kMeaningWeight, symbols);
    add_word_group(e.groups, kExampleWeight, r.examples);
    add_word_group(e.groups, kMethodWeight, r.assumptions);
    e.texts = r.examples;
    // The equation is kept as a text of the entry but goes into no word group.
    e.texts.push_back(r.equation);
    e.method = r.equation;
    e.kind = "formula";
    ix.entries.push_back(std::move(e));
  }

  // 2. Procedures.
  for (const ProcedureRecord& p : model.procedures) {
    CapabilityEntry e;
    e.key = p.key;
    e.name = p.name;
    e.topic = p.topic.empty() ? "other" : underscores_as_spaces(p.topic);
    add_word_group(e.groups, kNameWeight, {p.name});
    add_word_group(e.groups, kKeyWeight, {underscores_as_spaces(p.key)});
    add_word_group(e.groups, kKeywordWeight, p.keywords);
    add_word_group(e.groups, kTopicWeight, {underscores_as_spaces(p.topic)});
    std::vector<std::string> meanings;
    for (const ProcedureInput& in : p.inputs) meanings.push_back(in.meaning);
    for (const ProcedureOutput& out : p.outputs) meanings.push_back(out.meaning);
    add_word_group(e.groups, kMeaningWeight, meanings);
    std::vector<std::string> examples = p.templates;
    examples.insert(examples.end(), p.questions.begin(), p.questions.end());
    add_word_group(e.groups, kExampleWeight, examples);
    add_word_group(e.groups, kMethodWeight, {p.method});
    for (const ProcedureOutput& out : p.outputs) add_result_names(e.result_names, out);
    // This list has one item per procedure and none for formulas, so its positions trail those of
    // `entries` by the number of relations.
    ix.result_naming.push_back(result_naming_of(p));
    e.texts = examples;
    e.texts.push_back(p.method);
    e.method = p.method;
    e.kind = "procedure";
    ix.entries.push_back(std::move(e));
  }

  // 3. Document frequencies, and the postings of each word.
  std::unordered_map<std::string, uint32_t> df;
  for (uint32_t i = 0; i < ix.entries.size(); ++i) {
    // Each word's best weight within this entry. A word in both the name (4.0) and the keywords
    // (3.0) counts at 4.0, and raises the document frequency once, not twice.
    std::unordered_map<std::string, float> best;
    for (const WordGroup& g : ix.entries[i].groups)
      for (const std::string& w : g.words) {
        auto [it, fresh] = best.emplace(w, g.weight);
        if (!fresh) it->second = std::max(it->second, g.weight);
      }
    for (auto& [w, weight] : best) {
      ++df[w];
      // Entries are visited in ascending order, so each word's postings are sorted by entry, with
      // one posting per entry.
      ix.postings[w].push_back({i, weight});
    }
  }

  // 4. Inverse document frequencies: ln(N / df + 1), the quotient and sum in single precision.
  const float N = static_cast<float>(ix.entries.empty() ? 1 : ix.entries.size());
  // With 10 entries and a count of 2: 10 / 2 + 1 = 6, and ln 6 is about 1.79. A word held by all
  // 10 still gets ln 2, about 0.69, so a common word weighs little but not zero.
  auto rarity = [N](uint32_t count) {
    const float ratio = N / static_cast<float>(count);
    const float sum = ratio + 1.0f;
    return static_cast<float>(std::log(static_cast<double>(sum)));
  };
  for (const auto& [w, count] : df) ix.idf.emplace(w, rarity(count));

  // 5. Vocabulary.
  ix.vocabulary.reserve(ix.idf.size());
  for (const auto& [w, weight] : ix.idf) ix.vocabulary.push_back(w);
  // The map is walked in no defined order; sorting makes the vocabulary the same on each build.
  sort_strings(ix.vocabulary);

  // 6. Documented questions.
  for (size_t f = 0; f < model.forms.size(); ++f) ix.documented.add(model.forms[f], f);
  ix.documented_names = documented_input_names(model);

  // 7. Input symbols.
  for (const RelationRecord& r : model.relations)
    for (const RelationSymbol& s : r.symbols) ix.input_symbols.insert(lower_text(s.name));
  for (const ProcedureRecord& p : model.procedures)
    for (const ProcedureInput& in : p.inputs) ix.input_symbols.insert(lower_text(in.symbol));

  // 8. Name words.
  for (const CapabilityEntry& e : ix.entries) {
    NameWords nw;
    nw.words = content_words(e.name);
    sort_strings(nw.words);
    dedup_strings(nw.words);
    // Needs the idf table of step 4. Duplicates are gone by now, so a word repeated in the name
    // adds its rarity once, and the sorted order keeps the float sum reproducible.
    for (const std::string& w : nw.words) nw.weight += ix.idf_of(w);
    ix.name_words.push_back(std::move(nw));
    ix.name_forms.push_back(name_forms(e.name));
    WordSet named;
    for (std::string& w : content_words(e.name)) named.insert(std::move(w));
    add_kind_pairs(ix.kind_pairs, e.name);
    add_name_word_pairs(ix.name_word_pairs, e.name, e.key);
    // An entry whose key belongs to no procedure contributes its name words alone.
    if (const ProcedureRecord* p = find_procedure(model.procedures, e.key))
      for (const std::string& k : p->keywords) {
        for (std::string& w : content_words(k)) named.insert(std::move(w));
        add_kind_pairs(ix.kind_pairs, k);
      }
    ix.name_keyword_words.push_back(std::move(named));
  }

  // The search's phrases: a term word counts once more toward the rarity of a word for each entry
  // whose terms hold it and whose groups do not.
  ix.search_phrases.resize(ix.entries.size());
  std::unordered_map<std::string, uint32_t> term_df;
  for (uint32_t i = model.relations.size(); i < ix.entries.size(); ++i) {
    // Relies on steps 1 and 2 pushing every relation first and then the procedures in model order:
    // with 5 relations, entry 7 is procedure 2.
    const ProcedureRecord& p = model.procedures[i - model.relations.size()];
    // A set, so a word found in several terms of one procedure is counted once for it.
    WordSet held;
    auto add_phrase = [&](const std::string& text, bool term) {
      WordList words = content_words(text);
      sort_strings(words);
      dedup_strings(words);
      // No empty phrase may be stored: the heads below read `phrase.front()`.
      if (words.empty()) return;
      // Must come before the move on the next step, which empties `words`.
      if (term) held.insert(words.begin(), words.end());
      ix.search_phrases[i].push_back(std::move(words));
    };
    for (const std::string& k : p.keywords) add_phrase(k, false);
    for (const std::string& t : p.everyday_terms) add_phrase(t, true);
    add_spelled_phrase(ix.spelled, p.name);
    for (const std::string& k : p.keywords) add_spelled_phrase(ix.spelled, k);
    for (const std::string& t : p.everyday_terms) add_spelled_phrase(ix.spelled, t);
    for (const std::string& w : held)
      if (!slot_has_word(ix, i, w)) ++term_df[w];
  }
  for (uint32_t e = 0; e < ix.search_phrases.size(); ++e)
    for (const WordList& phrase : ix.search_phrases[e]) {
      std::vector<uint32_t>& holding = ix.search_phrase_heads[phrase.front()];
      // Entries come in ascending order, so comparing with the last one is enough to list an entry
      // once when several of its phrases share a first word.
      if (holding.empty() || holding.back() != e) holding.push_back(e);
    }
  for (const std::vector<WordList>& phrases : ix.search_phrases)
    for (const WordList& phrase : phrases)
      for (const std::string& w : phrase) {
        if (ix.phrase_idf.count(w)) continue;
        auto in_groups = df.find(w);
        // Adds entries holding the word in a group to those counted through their terms. With 10
        // entries, 3 by group and 2 by term: 10 / 5 + 1 = 3, and ln 3 is about 1.10.
        ix.phrase_idf.emplace(w, rarity((in_groups == df.end() ? 0 : in_groups->second) + term_df[w]));
      }
  ix.search_vocabulary = ix.vocabulary;
  // Only words without an idf are added, so the copied vocabulary gains no duplicates, but it has
  // to be sorted again.
  for (const auto& [w, weight] : ix.phrase_idf)
    if (!ix.idf.count(w)) ix.search_vocabulary.push_back(w);
  sort_strings(ix.search_vocabulary);

  // 9. Signatures.
  for (const ProcedureRecord& p : model.procedures) {
    // Each procedure is filed twice, by its required inputs and by all of them.
    ix.signatures[input_signature(p.inputs, true)].push_back(p.key);
    InputSignature all = input_signature(p.inputs, false);
    // The marker keeps a full input list apart from another procedure's required list of the same
    // shape. It is appended after sorting, so a lookup by all inputs must build its key in the
    // same way, marker last.
    all.emplace_back("*", "all");
    ix.signatures[std::move(all)].push_back(p.key);
  }
  return ix;
}

}  // namespace qz::ask
