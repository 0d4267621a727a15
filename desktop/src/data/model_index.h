#pragma once
// The model index: the embedded document that describes the family of models (id, display name,
// field, summary, version, and topics listing their capabilities), of which the desktop keeps its
// own model's entries. It gives the window title and the topic structure of the capabilities.
#include <string>
#include <string_view>
#include <vector>

#include "data/strict_json.h"

namespace vornik {

struct IndexCapability {
  std::string key;
  std::string title;
  std::string kind;  // "procedure" or "formula"
};

struct IndexTopic {
  std::string name;
  std::vector<IndexCapability> caps;  // a triple [key, title, kind] each in the document
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;
};

using ModelIndex = std::vector<IndexModel>;

// MODEL_INDEX: the built-in model's entries of the embedded index document, read on first use
// (concurrent first callers wait). A document that does not read is a defect of the build: the
// first caller stops with the Panic "the bundled index is valid: <error at line L column C>".
const ModelIndex& model_index();

// Reads an index document and keeps the entries whose id is `model_id`, in document order.
ReadResult<ModelIndex> read_model_index(std::string_view text, std::string_view model_id);

// The filler of MODEL_INDEX (panics as above).
ModelIndex load_index();

// "VORNIK {display}" of the first entry of the built-in model, or "VORNIK" when there is none.
std::string window_title();
std::string window_title_of(const ModelIndex& index);
// "vornik-industrial-engineering"; never reads the index.
std::string app_id();

// The first entry whose id is `model_id`, or null.
const IndexModel* find_index_model(const ModelIndex& index, std::string_view model_id);

}  // namespace vornik
