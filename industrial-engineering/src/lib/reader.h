#pragma once
// The question reader and the capability search on the industrial-engineering model record.
#include <string>
#include <string_view>

#include "json/json.h"

namespace ie {

// The reader's response to a question in words (built on the process-wide model record).
qz::json::Value ask(std::string_view question);

// The search hits of typed words, as JSON text, at most `limit`.
std::string search_capabilities(std::string_view query, size_t limit);

}  // namespace ie
