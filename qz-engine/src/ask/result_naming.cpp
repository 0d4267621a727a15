// The names of a capability's results, made once a model.
#include "ask/result_naming.h"

#include <functional>
#include <optional>

#include "ask/called_clause.h"
#include "ask/output_names.h"
#include "ask/question_memo.h"
#include "ask/reader_index.h"
#include "ask/tokens.h"
#include "lib/unicode.h"

namespace qz::ask {

ResultNaming result_naming_of(const ProcedureRecord& procedure) {
  ResultNaming out;
  out.results.reserve(procedure.outputs.size());
  for (const ProcedureOutput& o : procedure.outputs) {
    ResultNaming::Result& r = out.results.emplace_back();
    for (const std::string& name : o.called) {
      if (const std::optional<WordList>& words = name_phrase_words(name)) r.phrases.push_back(*words);
      if (const std::optional<WordList>& words = name_clause_words(name)) r.clauses.push_back(*words);
    }
    r.symbol = word_form(lower_text(o.symbol));
    r.forecast = is_forecast(o);
  }
  return out;
}

namespace {

// The model read on this thread, its index, and the reading they were made known for.
struct ModelRead {
  const ModelPack* model = nullptr;
  const ReaderIndex* index = nullptr;
  uint64_t reading = 0;
};

thread_local ModelRead model_read;

}  // namespace

ReadingModel::ReadingModel(const ModelPack& model, const ReaderIndex& index) {
  const std::optional<uint64_t> reading = memo_reading();
  // No memo, or the model of the question this one is read inside stays the known one.
  if (!reading || (model_read.model && model_read.reading == *reading)) return;
  model_read = {&model, &index, *reading};
  made_known_ = true;
}

ReadingModel::~ReadingModel() {
  if (made_known_) model_read = {};
}

const ResultNaming& result_naming(const ProcedureRecord& procedure, ResultNaming& fresh) {
  if (model_read.model && memo_reading() == model_read.reading) {
    const std::vector<ProcedureRecord>& procedures = model_read.model->procedures;
    const std::less<const ProcedureRecord*> before;
    if (!procedures.empty() && !before(&procedure, procedures.data()) && before(&procedure, procedures.data() + procedures.size())) {
      const size_t at = static_cast<size_t>(&procedure - procedures.data());
      if (at < model_read.index->result_naming.size()) return model_read.index->result_naming[at];
    }
  }
  fresh = result_naming_of(procedure);
  return fresh;
}

}  // namespace qz::ask
