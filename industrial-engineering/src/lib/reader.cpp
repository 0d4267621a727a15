/*
 * Both functions forward their text unchanged with the model record, so whichever runs first in
 * the process builds it.
 */
#include "lib/reader.h"

#include "ask/ask.h"
#include "ask/search.h"
#include "lib/model.h"

namespace ie {

qz::json::Value ask(std::string_view question) { return qz::ask::ask(ie_model(), question); }

std::string search_capabilities(std::string_view query, size_t limit) {
  return qz::ask::search_capabilities(ie_model(), query, limit);
}

}  // namespace ie
