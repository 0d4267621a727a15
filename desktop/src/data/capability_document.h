#pragma once
// The capability document of a built-in model: what the interface shows of each capability and
// solving does not need (name, description, formula as styled runs and as a typeset tree,
// conditions, output meanings, worked example, explanation templates). Each model's document is
// read once per process, on first use, into records that every thread shares read-only.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/strict_json.h"
#include "json/json.h"
#include "math/eq_run.h"

namespace vornik {

struct Output {
  std::string symbol;
  std::string meaning;
  std::string unit;
};

struct Explain {
  std::optional<std::string> standard;
  std::optional<std::string> short_;  // the document's "short"
};

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqRun> eq;
  std::optional<qz::json::Value> math;
  std::vector<qz::json::Value> conditions;
  std::vector<std::optional<qz::json::Value>> cond_math;
  std::vector<Output> outputs;
  std::string question;
  std::optional<std::string> target;
  // input symbol -> (value text, unit text)
  std::unordered_map<std::string, std::pair<std::string, std::string>> example;
};

struct CapabilityDocument {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  std::unordered_map<std::string, CapData> caps;
  std::unordered_map<std::string, Explain> explain;
};

// The document of BUILTIN_MODELS entry i, read on first use (concurrent first callers wait for
// the one read). Never fails: a document that does not read is the empty document.
const CapabilityDocument& capability_document(size_t i);

// Reads the document of BUILTIN_MODELS entry i; the empty document on any reading error.
CapabilityDocument load_capdata(size_t i);

// Reads a capability document text, or tells why it does not read.
ReadResult<CapabilityDocument> read_capability_document(std::string_view text);

// The example question of each capability of a capability document's text, by key (empty for a
// capability without one), as read_capability_document would read them, reading over everything
// else without building it: the question box needs only these for the window's first frame, long
// before any page needs the rest of the document.
ReadResult<std::unordered_map<std::string, std::string>> read_example_questions(std::string_view text);

const CapData* find_capability(const CapabilityDocument& doc, std::string_view key);
const Explain* find_explain(const CapabilityDocument& doc, std::string_view key);

}  // namespace vornik
