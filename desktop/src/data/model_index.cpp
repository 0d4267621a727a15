/*
 * Reads the embedded index into nested records, keeps the entries with the built-in model's id and
 * derives the window title from them. The readers nest as the document does, from models through
 * topics to triples, all advancing the cursor of one StrictReader. The first error travels out
 * through TRY until load_index() turns it into a panic.
 */
#include "data/model_index.h"

#include <mutex>

#include "data/model_entry.h"
#include "embed/embedded.h"
#include "py/value.h"

namespace vornik {

namespace {

ReadResult<IndexCapability> read_triple(StrictReader& r) {
  IndexCapability c;
  TRY(r.tuple(3, [&](size_t i) -> ReadStatus {
    std::string& slot = i == 0 ? c.key : i == 1 ? c.title : c.kind;
    slot = TRY(r.text());
    return {};
  }));
  return c;
}

ReadResult<IndexTopic> read_topic(StrictReader& r) {
  static constexpr FieldSpec kFields[] = {{"name", true}, {"caps", true}};
  IndexTopic t;
  TRY(r.record("struct IndexTopic", kFields, [&](size_t f) -> ReadStatus {
    if (f == 0) {
      t.name = TRY(r.text());
    } else {
      t.caps.clear();
      TRY(r.sequence("a sequence", [&]() -> ReadStatus {
        t.caps.push_back(TRY(read_triple(r)));
        return {};
      }));
    }
    return {};
  }));
  return t;
}

ReadResult<IndexModel> read_model(StrictReader& r) {
  // The callback gets positions in this table, so its order must match the slots below, with the
  // topics last at 5. It is also the element order when a model is given as an array.
  static constexpr FieldSpec kFields[] = {{"id", true},      {"display", true}, {"field", true},
                                          {"summary", true}, {"version", true}, {"topics", true}};
  IndexModel m;
  TRY(r.record("struct IndexModel", kFields, [&](size_t f) -> ReadStatus {
    if (f == 5) {
      m.topics.clear();
      TRY(r.sequence("a sequence", [&]() -> ReadStatus {
        m.topics.push_back(TRY(read_topic(r)));
        return {};
      }));
      return {};
    }
    std::string* slots[] = {&m.id, &m.display, &m.field, &m.summary, &m.version};
    *slots[f] = TRY(r.text());
    return {};
  }));
  return m;
}

}  // namespace

ReadResult<ModelIndex> read_model_index(std::string_view text, std::string_view model_id) {
  StrictReader r(text);
  ModelIndex kept;
  TRY(r.sequence("a sequence", [&]() -> ReadStatus {
    IndexModel m = TRY(read_model(r));
    // The id is compared only after the whole entry has been read, so an error in another model's
    // entry still fails the document.
    if (m.id == model_id) kept.push_back(std::move(m));
    return {};
  }));
  TRY(r.finish());
  return kept;
}

ModelIndex load_index() {
  // Absent embedded text reads as empty and ends in the panic below, as no sequence is found.
  auto index = read_model_index(qz::embedded("model/index.json").value_or(std::string_view()),
                                BUILTIN_MODELS[0].id);
  if (index.is_err()) qz::py_panic("the bundled index is valid: " + index.error().to_string());
  return std::move(index).value();
}

const ModelIndex& model_index() {
  // A panic leaves the flag unset, so a later caller tries again and stops the same way.
  static std::once_flag once;
  static const ModelIndex* MODEL_INDEX = nullptr;
  // The index is not freed, so references to it and pointers from find_index_model() stay valid
  // until the process ends.
  std::call_once(once, [] { MODEL_INDEX = new ModelIndex(load_index()); });
  return *MODEL_INDEX;
}

const IndexModel* find_index_model(const ModelIndex& index, std::string_view model_id) {
  for (const IndexModel& m : index)
    if (m.id == model_id) return &m;
  return nullptr;
}

std::string window_title_of(const ModelIndex& index) {
  const IndexModel* m = find_index_model(index, "industrial_engineering");
  return m ? "VORNIK " + m->display : "VORNIK";
}

std::string window_title() { return window_title_of(model_index()); }

std::string app_id() { return "vornik-industrial-engineering"; }

}  // namespace vornik
