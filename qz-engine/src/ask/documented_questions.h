#pragma once
// The model's documented questions as the reader's index keeps them. Each question's core is read
// when the index is built; the slots of a solved one (which token states which input, learned from
// its values and confirmed by its checks, most of the work) are read the first time a question
// agrees with that core in every word and symbol, since no other question can match it.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "ask/documented.h"
#include "ask/tokens.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct ReaderIndex;

class DocumentedQuestions {
 public:
  // Adds the documented question at this position of the model's forms (a form without a
  // question, or a solved one without its capability or inputs, is left out).
  void add(const json::Value& form, size_t form_at);

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // The core tokens of the question at i, as its entry holds them.
  const Tokens& core(size_t i) const { return items_[i].slots_read ? items_[i].core : items_[i].entry.tokens; }

  // The whole entry at i, its slots read on first use from the model the index was built of;
  // none when the question cannot be used.
  const DocumentedEntry* entry(size_t i, const ModelPack& model, const ReaderIndex& index) const;

 private:
  struct Item {
    Tokens core;            // a solved question's (its entry is written while others read this)
    DocumentedEntry entry;  // complete once read
    size_t form_at = 0;
    bool usable = true;
    std::unique_ptr<std::once_flag> slots_read;  // set for a solved question until its slots are read
  };
  // Entries are completed in place, once each, by whichever thread first asks for them.
  mutable std::vector<Item> items_;
};

// Whether the question may match the documented core: of the same length, and the same as the core
// at each word and symbol, where no value is stated. A question for which this is false matches no
// entry with that core.
bool may_match_documented(const Tokens& core, const Tokens& question);

}  // namespace qz::ask
