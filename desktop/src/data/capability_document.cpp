/*
 * Turns the JSON text of capability documents into records, and keeps one parsed document per
 * built-in model. The read_ functions nest as the document does, each handing StrictReader a field
 * table and a callback that receives the field's index. capability_document fills its slot through
 * load_capdata, which calls read_capability_document; read_example_questions walks the same tables
 * but builds only the questions. The find_ functions then look up single entries in a finished
 * document.
 */
#include "data/capability_document.h"

#include <array>
#include <memory>
#include <mutex>

#include "data/model_entry.h"

namespace vornik {

namespace {

// A run is a two-element array, text first and style second, not an object with named fields.
ReadResult<EqRun> read_eq_run(StrictReader& r) {
  EqRun run;
  TRY(r.tuple(2, [&](size_t i) -> ReadStatus {
    if (i == 0)
      run.text = TRY(r.text());
    else
      run.style = TRY(r.u8());
    return {};
  }));
  return run;
}

ReadResult<Output> read_output(StrictReader& r) {
  static constexpr FieldSpec kFields[] = {{"symbol", false}, {"meaning", false}, {"unit", false}};
  Output o;
  TRY(r.record("struct Output", kFields, [&](size_t f) -> ReadStatus {
    std::string& slot = f == 0 ? o.symbol : f == 1 ? o.meaning : o.unit;
    slot = TRY(r.text());
    return {};
  }));
  return o;
}

ReadResult<Explain> read_explain(StrictReader& r) {
  static constexpr FieldSpec kFields[] = {{"standard", false}, {"short", false}};
  Explain e;
  TRY(r.record("struct Explain", kFields, [&](size_t f) -> ReadStatus {
    (f == 0 ? e.standard : e.short_) = TRY(r.optional_text());
    return {};
  }));
  return e;
}

// The position of an entry is the index passed to the callbacks, so the cases in read_capdata and
// kQuestionField must change together with this table: "question" is the ninth entry, index 8.
constexpr FieldSpec kCapDataFields[] = {
    {"name", true},      {"kind", false},      {"purpose", false},  {"eq", false},
    {"math", false},     {"conditions", false}, {"cond_math", false}, {"outputs", false},
    {"question", false}, {"target", false},    {"example", false}};
constexpr size_t kQuestionField = 8;

constexpr FieldSpec kDocumentFields[] = {{"id", true},       {"dist", false}, {"display", true},
                                         {"version", false}, {"caps", true},  {"explain", false}};
// The index of "caps" in kDocumentFields; it must follow any reordering there, as must the cases
// of read_document.
constexpr size_t kCapsField = 4;

ReadResult<CapData> read_capdata(StrictReader& r) {
  CapData c;
  TRY(r.record("struct CapData", kCapDataFields, [&](size_t f) -> ReadStatus {
    switch (f) {
      case 0: c.name = TRY(r.text()); break;
      case 1: c.kind = TRY(r.text()); break;
      case 2: c.purpose = TRY(r.text()); break;
      case 3:
        // Emptied first, so that the list holds this reading's items alone even if the callback
        // runs for the field again.
        c.eq.clear();
        TRY(r.sequence("a sequence", [&]() -> ReadStatus {
          c.eq.push_back(TRY(read_eq_run(r)));
          return {};
        }));
        break;
      case 4:
        if (r.take_null())
          c.math.reset();
        else
          c.math = TRY(r.any());
        break;
      case 5:
        c.conditions.clear();
        TRY(r.sequence("a sequence", [&]() -> ReadStatus {
          c.conditions.push_back(TRY(r.any()));
          return {};
        }));
        break;
      case 6:
        c.cond_math.clear();
        TRY(r.sequence("a sequence", [&]() -> ReadStatus {
          // A null adds an empty entry instead of being passed over, so the third element of the
          // document's list is still at index 2 here.
          if (r.take_null())
            c.cond_math.emplace_back();
          else
            c.cond_math.emplace_back(TRY(r.any()));
          return {};
        }));
        break;
      case 7:
        c.outputs.clear();
        TRY(r.sequence("a sequence", [&]() -> ReadStatus {
          c.outputs.push_back(TRY(read_output(r)));
          return {};
        }));
        break;
      case 8: c.question = TRY(r.text()); break;
      case 9: c.target = TRY(r.optional_text()); break;
      case 10:
        c.example.clear();
        TRY(r.map("a map", [&](std::string symbol) -> ReadStatus {
          std::pair<std::string, std::string> value;
          TRY(r.tuple(2, [&](size_t i) -> ReadStatus {
            (i == 0 ? value.first : value.second) = TRY(r.text());
            return {};
          }));
          // A symbol handed over twice keeps its later pair.
          c.example.insert_or_assign(std::move(symbol), std::move(value));
          return {};
        }));
        break;
    }
    return {};
  }));
  return c;
}

// Fills doc in place, so after an error it may be partly filled; read_capability_document then
// returns the error and drops it.
ReadStatus read_document(StrictReader& r, CapabilityDocument& doc) {
  return r.record("struct CapabilityDocument", kDocumentFields, [&](size_t f) -> ReadStatus {
    switch (f) {
      case 0: doc.id = TRY(r.text()); break;
      case 1: doc.dist = TRY(r.text()); break;
      case 2: doc.display = TRY(r.text()); break;
      case 3: doc.version = TRY(r.text()); break;
      case 4:
        TRY(r.map("a map", [&](std::string key) -> ReadStatus {
          doc.caps.insert_or_assign(std::move(key), TRY(read_capdata(r)));
          return {};
        }));
        break;
      case 5:
        TRY(r.map("a map", [&](std::string key) -> ReadStatus {
          doc.explain.insert_or_assign(std::move(key), TRY(read_explain(r)));
          return {};
        }));
        break;
    }
    return {};
  });
}

}  // namespace

ReadResult<CapabilityDocument> read_capability_document(std::string_view text) {
  StrictReader r(text);
  CapabilityDocument doc;
  TRY(read_document(r, doc));
  TRY(r.finish());
  return doc;
}

ReadResult<std::unordered_map<std::string, std::string>> read_example_questions(std::string_view text) {
  std::unordered_map<std::string, std::string> questions;
  StrictReader r(text);
  TRY(r.record("struct CapabilityDocument", kDocumentFields, [&](size_t f) -> ReadStatus {
    if (f != kCapsField) return r.skip();
    return r.map("a map", [&](std::string key) -> ReadStatus {
      // Declared inside the callback, so each capability starts with an empty question and cannot
      // inherit the one before it. The entry is inserted either way, so the result also has the
      // keys of capabilities without a question.
      std::string question;  // a record without one has none, as in the whole reading
      TRY(r.record("struct CapData", kCapDataFields, [&](size_t g) -> ReadStatus {
        if (g != kQuestionField) return r.skip();
        question = TRY(r.text());
        return {};
      }));
      questions.insert_or_assign(std::move(key), std::move(question));
      return {};
    });
  }));
  TRY(r.finish());
  return questions;
}

// The reading error is dropped here, so a caller sees a failure only as a document with empty caps
// and explain, in which every lookup gives null. i is not checked and must be below the size of
// BUILTIN_MODELS.
CapabilityDocument load_capdata(size_t i) {
  auto doc = read_capability_document(BUILTIN_MODELS[i].capability_document);
  if (doc.is_err()) return CapabilityDocument{};
  return std::move(doc).value();
}

const CapabilityDocument& capability_document(size_t i) {
  // One slot per built-in model, each filled once and never freed.
  struct Slot {
    std::once_flag once;
    std::unique_ptr<const CapabilityDocument> doc;
  };
  static std::array<Slot, std::tuple_size_v<decltype(BUILTIN_MODELS)>> CAPABILITY_DOCS;
  Slot& slot = CAPABILITY_DOCS[i];
  // call_once makes the finished document visible to every caller that returns from it, so the
  // read below needs no lock. Should the load throw, as when memory runs out, the flag stays unset
  // and the next caller tries again.
  std::call_once(slot.once, [&] { slot.doc = std::make_unique<const CapabilityDocument>(load_capdata(i)); });
  return *slot.doc;
}

// The result points into doc, so it must not be used after doc is gone; null means the key is
// absent. The key is copied because the map is searched by std::string.
const CapData* find_capability(const CapabilityDocument& doc, std::string_view key) {
  auto it = doc.caps.find(std::string(key));
  return it == doc.caps.end() ? nullptr : &it->second;
}

const Explain* find_explain(const CapabilityDocument& doc, std::string_view key) {
  auto it = doc.explain.find(std::string(key));
  return it == doc.explain.end() ? nullptr : &it->second;
}

}  // namespace vornik
