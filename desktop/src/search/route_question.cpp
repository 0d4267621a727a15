/*
 * Turns a typed question into a reading or a failure. The question is trimmed and given to the
 * reader, and the JSON response is then taken apart member by member, with missing or mistyped
 * members read as absent. Whether the response names a capability as a string decides between the
 * two outcomes. The word search is passed in as a function: a reading takes its score from it, and
 * a failure takes candidates from it when the reader offers none.
 */
#include "search/route_question.h"

#include "data/model_entry.h"
#include "data/trim.h"
#include "lib/reader.h"
#include "py/codepoints.h"
#include "search/written_number.h"

namespace vornik {

namespace {

// How deep the score lookup goes into the word search's hits; a capability ranked below this keeps
// score 0.
constexpr size_t kScoreHits = 20;
constexpr size_t kOffered = 6;

// Null stands both for a missing member and for a value that is not an object, so lookups can be
// chained without checking the type first.
const qz::json::Value* response_member(const qz::json::Value& v, std::string_view key) {
  return v.is_object() ? v.find(key) : nullptr;
}

std::string response_text(const qz::json::Value& v, std::string_view key) {
  const qz::json::Value* m = response_member(v, key);
  return m && m->is_string() ? m->text() : std::string();
}

// The end of a number at the start of s ("+-" sign, digits and points holding a digit, an
// exponent with digits), or 0 when s does not begin with one.
size_t number_prefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t run = i;
  bool digit = false;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) digit |= s[i++] != '.';
  // A sign or points alone make no number: "-" and "." both give 0.
  if (!digit) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && i > run) {
    size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    const size_t digits = k;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    // The exponent is taken only when digits follow it, so "2e-3" gives 4, while "3em" gives 1 and
    // leaves "em" behind.
    if (k > digits) i = k;
  }
  return i;
}

std::vector<std::string> string_items(const qz::json::Value* array) {
  std::vector<std::string> out;
  if (array && array->is_array())
    for (const qz::json::Value& v : array->items())
      if (v.is_string()) out.push_back(v.text());
  return out;
}

}  // namespace

RoutedInput routed_input(std::string symbol, const qz::json::Value& value, std::string_view question) {
  RoutedInput in{std::move(symbol), {}, {}};
  switch (value.type()) {
    case qz::json::Type::Null: break;
    case qz::json::Type::Bool: in.value = value.as_bool() ? "true" : "false"; break;
    case qz::json::Type::String: {
      const std::string_view s = trim_unicode(value.text());
      const size_t n = number_prefix(s);
      const std::string_view after = s.substr(n);
      const std::string_view rest = trim_unicode_start(after);
      // The text is split only where white space follows the number and something comes after it:
      // "5 minutes" gives "5" and "minutes", while "5min" and "5" stay whole as the value. The
      // number keeps the spelling it has in the string.
      if (n > 0 && rest.size() < after.size() && !rest.empty()) {
        in.value = std::string(s.substr(0, n));
        in.unit = std::string(rest);
      } else {
        in.value = std::string(s);
      }
      break;
    }
    case qz::json::Type::Array: {
      bool flat = true;
      // A list without nested arrays or objects is joined by commas, as in "1, 2, 3"; one nested
      // element makes the whole array be written as JSON instead.
      for (const qz::json::Value& e : value.items()) flat &= !e.is_array() && !e.is_object();
      if (flat) {
        for (size_t i = 0; i < value.items().size(); ++i) {
          const qz::json::Value& e = value.items()[i];
          if (i) in.value += ", ";
          in.value += e.is_string()   ? e.text()
                      : e.is_number() ? number_as_written(e.text(), question)
                                      : qz::json::write(e);
        }
        break;
      }
      in.value = qz::json::write(value);
      break;
    }
    case qz::json::Type::Number: in.value = number_as_written(value.text(), question); break;
    default: in.value = qz::json::write(value); break;
  }
  return in;
}

Route route_response(std::string_view trimmed, const qz::json::Value& response, CapabilitySearch search) {
  const std::string_view model_id = BUILTIN_MODELS[0].id;
  const qz::json::Value* capability = response_member(response, "capability");
  const qz::json::Value* alternatives = response_member(response, "alternatives");
  const std::string outcome = response_text(response, "outcome");

  // Without a capability there is nothing to attach inputs or a target to, so the response becomes
  // a failure that offers the reader's alternatives.
  if (!capability || !capability->is_string()) {
    RouteFailure failure;
    failure.question = std::string(trimmed);
    if (alternatives && alternatives->is_array())
      for (const qz::json::Value& a : alternatives->items())
        if (const qz::json::Value* k = response_member(a, "capability"); k && k->is_string())
          failure.candidates.push_back(search_result(model_id, k->text(), response_text(a, "name"), "", 0.0f));
    // The reader says why it read nothing (too long, too many words, no capability matches,
    // which to choose): that reason is the user's; the general text stands in only for silence.
    failure.message = response_text(response, "message");
    // The search fills in only when the reader gave no usable alternative; the two lists are not
    // mixed. It goes through the shared result cache, unlike the score lookup further down.
    if (failure.candidates.empty()) failure.candidates = search_model_with(search, trimmed, kOffered);
    if (failure.candidates.size() > kOffered) failure.candidates.resize(kOffered);
    if (failure.message.empty()) failure.message = kNotReadMessage;
    return Route{std::move(failure)};
  }

  RouteReading reading;
  reading.question = std::string(trimmed);
  const std::string key = capability->text();
  float score = 0.0f;
  // The score comes from the word search, not from the reader's response. Hits that do not parse,
  // or that lack this key, leave it at 0 without failing the route.
  if (auto hits = qz::json::parse(search(trimmed, kScoreHits)); hits.is_ok() && hits.value().is_array()) {
    for (const qz::json::Value& hit : hits.value().items()) {
      const qz::json::Value* k = response_member(hit, "key");
      if (!k || !k->is_string() || k->text() != key) continue;
      if (const qz::json::Value* s = response_member(hit, "score"); s && s->is_number())
        if (auto d = s->as_double()) score = static_cast<float>(*d);
      break;
    }
  }

  const qz::json::Value* request = response_member(response, "request");
  const qz::json::Value* inputs = request ? response_member(*request, "inputs") : nullptr;
  // The inputs inside the request take precedence; those at the top level of the response are read
  // when the request has none or they are not an object.
  if (!inputs || !inputs->is_object()) inputs = response_member(response, "inputs");
  if (inputs && inputs->is_object())
    for (const qz::json::Member& m : inputs->members()) reading.inputs.push_back(routed_input(m.key, m.value, trimmed));

  if (const qz::json::Value* t = request ? response_member(*request, "target") : nullptr; t && t->is_string())
    reading.target = t->text();
  // A capability solved for all its results at once names the one asked for outside its request.
  else if (const qz::json::Value* asked = response_member(response, "target"); asked && asked->is_string())
    reading.target = asked->text();

  if (alternatives && alternatives->is_array()) {
    for (const qz::json::Value& a : alternatives->items()) {
      const qz::json::Value* k = response_member(a, "capability");
      if (!k || !k->is_string()) continue;
      // The chosen capability is not offered as an alternative to itself, and a repeated key keeps
      // its first entry.
      if (k->text() == key) continue;
      bool repeated = false;
      for (const SearchResult& r : reading.alternatives) repeated |= r.key == k->text();
      if (repeated) continue;
      reading.alternatives.push_back(search_result(model_id, k->text(), response_text(a, "name"), "", 0.0f));
    }
  }
  // Cut after repeats are dropped, so that they do not use up places: eight entries with two
  // repeats still give six.
  if (reading.alternatives.size() > kOffered) reading.alternatives.resize(kOffered);

  reading.outcome = outcome;
  const qz::json::Value* answer = response_member(response, "answer");
  // An ambiguous outcome counts as unanswered even when the response holds an answer, and a null
  // answer counts as none. The asked row is looked up only past this test.
  reading.has_answer = outcome != "AMBIGUOUS" && answer && !answer->is_null();
  if (reading.has_answer) reading.asked_row = asked_unit_row(response);
  reading.capability = search_result(model_id, key, response_text(response, "name"), "", score);
  reading.message = response_text(response, "message");
  reading.needs = string_items(response_member(response, "needs"));
  return Route{std::move(reading)};
}

Route route_question(std::string_view question) {
  const std::string_view trimmed = trim_unicode(question);
  // A blank question gets its own message and does not reach the reader.
  if (trimmed.empty()) return Route{RouteFailure{{}, kBlankQuestionMessage, {}}};
  // The result is not used; the call comes before the reader is asked, just as search_model_with
  // makes it before searching.
  BUILTIN_MODELS[0].model();
  const qz::json::Value response = ie::ask(trimmed);
  // The lambda must stay free of captures, since CapabilitySearch is a plain function pointer.
  return route_response(trimmed, response, [](std::string_view q, size_t limit) {
    return ie::search_capabilities(q, limit);
  });
}

}  // namespace vornik
