#pragma once
// The names a capability's results are asked by, as the reader compares them with a question: for
// each result, the words of each everyday name a noun phrase may call it by, the words of each name
// read as a whole asked clause, its symbol as a word, and whether it is a forecast. They are the
// same for every question: made once a model, in its reader index, and found there while a
// question of that model is read.
#include <string>
#include <vector>

#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct ReaderIndex;

struct ResultNaming {
  struct Result {
    std::vector<WordList> phrases;  // the names a noun phrase may say (those only asked whole aside)
    std::vector<WordList> clauses;  // the names an asked clause may be word for word
    std::string symbol;             // the symbol in word form
    bool forecast = false;
  };
  std::vector<Result> results;  // in the order of the capability's outputs
};

ResultNaming result_naming_of(const ProcedureRecord& procedure);

// Made known while a question of this model is read with a QuestionMemo held: the naming of each of
// the model's capabilities is then the one its index holds.
class ReadingModel {
 public:
  ReadingModel(const ModelPack& model, const ReaderIndex& index);
  ~ReadingModel();
  ReadingModel(const ReadingModel&) = delete;
  ReadingModel& operator=(const ReadingModel&) = delete;

 private:
  bool made_known_ = false;
};

// The capability's naming: the index's while a question of its model is read, else made into
// `fresh` (a record of no model read, or read with no memo held).
const ResultNaming& result_naming(const ProcedureRecord& procedure, ResultNaming& fresh);

}  // namespace qz::ask
