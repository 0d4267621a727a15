// Fuzzes the question reader on the shipped model with any bytes as a question: over-long texts,
// many tokens, control characters, broken UTF-8, huge numbers, deep brackets and format
// directives must all come back as a whole response (an outcome and a message, JSON that reads
// back) and never crash, hang or read past the tokens. The capability search takes the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/json.h"
#include "lib/reader.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool is_text(const qz::json::Value* v) { return v && v->is_string() && !v->text().empty(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view question(reinterpret_cast<const char*>(data), size);

  const qz::json::Value response = ie::ask(question);
  check(response.is_object());
  check(is_text(response.find("outcome")));
  check(is_text(response.find("message")));
  const std::string written = qz::json::write(response);
  auto back = qz::json::parse(written);
  check(back.is_ok() && back.value() == response);

  const std::string hits = ie::search_capabilities(question, 60);
  auto parsed = qz::json::parse(hits);
  check(parsed.is_ok() && parsed.value().is_array() && parsed.value().size() <= 60);
  return 0;
}
