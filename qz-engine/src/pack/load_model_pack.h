#pragma once
// Building a ModelPack from a model document, and looking procedures up by key.
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "pack/model_pack.h"

namespace qz {

// Reads the whole document (UTF-8 JSON) into a pack with an empty native hook, or gives the first
// error met: the JSON reader's message, "no kinds", "bad dimension of {kind}", "no relations",
// "no symbols", "cannot parse float from empty string", "invalid float literal",
// "{key}: bad default", "no forms", "bad forms", the expression reader's messages, "expected a
// list".
Result<ModelPack, std::string> load_model_pack(std::string_view document);

// Escapes the record's name, method, first output meaning and assumptions into its answer_json
// (load_model_pack does this for every procedure it reads).
void make_answer_json_texts(ProcedureRecord& rec);

// The first record whose key equals the given key byte for byte, or null.
const ProcedureRecord* find_procedure(const std::vector<ProcedureRecord>& procedures,
                                      std::string_view key);
const RelationRecord* find_relation(const std::vector<RelationRecord>& relations, std::string_view key);

}  // namespace qz
