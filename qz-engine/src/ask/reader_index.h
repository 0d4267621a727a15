#pragma once
// The reader's index of one model: every capability's words in weighted groups, how rare each
// word is, the sorted vocabulary, the documented questions, the input symbols, the words of each
// name, and the procedures grouped by the shape of their inputs. Built once, read-only after but
// for the slots of a solved documented question, read the first time a question may match it.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/documented.h"
#include "ask/documented_questions.h"
#include "ask/documented_names.h"
#include "ask/framing_words.h"
#include "ask/initials.h"
#include "ask/name_word_pairs.h"
#include "ask/named_capability.h"
#include "ask/result_naming.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct WordGroup {
  float weight = 0.0f;
  WordSet words;
};

struct CapabilityEntry {
  std::string key;
  std::string name;
  std::string topic;
  std::vector<WordGroup> groups;
  std::vector<std::string> texts;  // templates, questions, method (formula: examples, equation)
  std::string method;
  std::string kind;  // "procedure" or "formula"
  // The names its results are known by beside their meanings: each symbol ("ucl") and the initials
  // of each meaning ("upper control limit": "ucl"; "mean time between failures": "mtbf"). They
  // tell a question about the entry's own results from one about another's, and rank nothing.
  WordSet result_names;
};

struct NameWords {
  WordList words;  // sorted, distinct
  float weight = 0.0f;
};

// Sorted (type, kind) pairs of a procedure's inputs.
using InputSignature = std::vector<std::pair<std::string, std::string>>;

// For each word of the index, the entries holding it with the weight of its best group there:
// the ranking walks these instead of every group of every entry.
struct Posting {
  uint32_t entry;
  float best_group_weight;
};

struct ReaderIndex {
  std::vector<CapabilityEntry> entries;
  std::unordered_map<std::string, float> idf;
  WordList vocabulary;
  DocumentedQuestions documented;
  DocumentedNames documented_names;  // the names the documented questions give each input
  std::unordered_set<std::string> input_symbols;
  std::vector<NameWords> name_words;
  std::vector<std::vector<NameForm>> name_forms;  // by entry: the forms its name is written in
  std::vector<WordSet> name_keyword_words;         // by entry: the content words of its name and keywords
  KindPairs kind_pairs;                            // a word and a kind word after it, in any name or keyword
  NameWordPairs name_word_pairs;                   // consecutive words of every name and key
  SpelledPhrases spelled;                          // the names, keywords and terms of procedures, by their initials
  std::vector<ResultNaming> result_naming;  // by procedure of the model, in its order
  std::map<InputSignature, std::vector<std::string>> signatures;
  std::unordered_map<std::string, std::vector<Posting>> postings;
  // The search's own words: by entry, the phrases a query may say whole (a procedure's keywords and
  // everyday terms), each the sorted distinct content words of one phrase; the vocabulary with the
  // terms' words added; and the rarity of every phrase word among the capabilities whose groups or
  // terms hold it. The question reader reads none of them.
  std::vector<std::vector<WordList>> search_phrases;
  // By the first word of a phrase (its words are sorted): the entries holding such a phrase, in
  // order. A phrase said whole starts with a word of the query, so only these entries can hold one.
  std::unordered_map<std::string, std::vector<uint32_t>> search_phrase_heads;
  WordList search_vocabulary;
  std::unordered_map<std::string, float> phrase_idf;

  float idf_of(const std::string& w) const {
    auto it = idf.find(w);
    return it == idf.end() ? 0.0f : it->second;
  }
  float phrase_idf_of(const std::string& w) const {
    auto it = phrase_idf.find(w);
    return it == phrase_idf.end() ? 0.0f : it->second;
  }
  const CapabilityEntry* entry_of(std::string_view key) const;
};

ReaderIndex build_reader_index(const ModelPack& model);

// Appends a group of this weight holding the content words of the texts.
void add_word_group(std::vector<WordGroup>& groups, float weight, const std::vector<std::string>& texts);

// The (type, kind) pairs of the inputs (only the required ones when asked), sorted.
InputSignature input_signature(const std::vector<ProcedureInput>& inputs, bool required_only);

// Whether the entry at this position holds the word in any of its groups.
bool slot_has_word(const ReaderIndex& index, size_t position, const std::string& word);

}  // namespace qz::ask
