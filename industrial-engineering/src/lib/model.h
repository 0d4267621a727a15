#pragma once
// The industrial-engineering model record: one process-wide, read-only ModelPack built from the
// embedded model document on first use, with the package's dispatcher as its native hook.
#include <cstddef>
#include <string_view>

#include "pack/model_pack.h"

namespace ie {

// The model record. Builds it on the first call (other threads arriving meanwhile wait); after
// that one acquire load and a return. A document that does not load is a defect of the build: the
// calling thread stops with the Panic "the bundled model data is valid: \"<loader error>\"", and
// the next call tries again.
const qz::ModelPack& ie_model();

// The slow path of ie_model: runs the one-time initialisation unless it has completed.
void ie_model_init();

// The body of the initialisation: load the embedded document and set the native hook.
void init_model();

// A model record read from a model document, with the package's dispatcher as its hook. A
// document the loader refuses stops the calling thread with the Panic
// "the bundled model data is valid: \"<loader error>\"".
qz::ModelPack load_model_record(std::string_view document);

// The most values a request may hold. The largest admitted request is a 500 x 500 matrix (the
// stages of series-parallel reliability, the times of the flow shop), 250,000 values, with a few
// numbers beside it; a request past this is refused from a count of its text, unread.
inline constexpr size_t kMostRequestValues = 262144;

// The name of the embedded model document (qz::embedded).
inline constexpr const char* kModelDocumentName = "model/industrial_engineering.json";

}  // namespace ie
