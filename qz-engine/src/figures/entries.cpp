#include "figures/entries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/last_answer.h"
#include "engine/solve.h"
#include "engine/finish.h"
#include "figures/figure_set.h"
#include "figures/request_budget.h"
#include "json/repeated_name.h"
#include "json/value_count.h"
#include "lib/excerpt.h"
#include "lib/input_from_json.h"
#include "py/work_limit.h"

namespace qz {

namespace {

// The request's inputs, each value made an InputValue by `make`.
template <class MakeInput>
InputList inputs_of_request(const json::Value& request, size_t limit, MakeInput make) {
  InputList inputs;
  const json::Value* in = request.is_object() ? request.find("inputs") : nullptr;
  if (!in) return inputs;
  if (in->is_object()) {
    inputs.reserve(std::min(in->members().size(), limit));
    for (const json::Member& m : in->members()) {
      if (inputs.size() >= limit) break;
      inputs.emplace_back(m.key, make(m.value));
    }
  } else if (in->is_array()) {
    static const json::Value kNull;
    inputs.reserve(std::min(in->items().size(), limit));
    for (const json::Value& e : in->items()) {
      if (inputs.size() >= limit) break;
      std::string symbol;
      const json::Value* value = &kNull;
      if (e.is_array() && !e.items().empty() && e.items()[0].is_string()) symbol = e.items()[0].text();
      if (e.is_array() && e.items().size() >= 2) value = &e.items()[1];
      inputs.emplace_back(std::move(symbol), value == &kNull ? input_from_json(kNull) : make(*value));
    }
  }
  return inputs;
}

}  // namespace

InputList request_inputs(const json::Value& request, size_t limit) {
  return inputs_of_request(request, limit, [](const json::Value& v) { return input_from_json(v); });
}

InputList request_inputs(const std::shared_ptr<const json::Value>& request, size_t limit) {
  return inputs_of_request(*request, limit, [&request](const json::Value& v) { return input_from_json(v, request); });
}

namespace {

// The text of a string member, viewed in the request (empty when absent or not a string).
std::string_view string_member(const json::Value& request, std::string_view name) {
  const json::Value* m = request.is_object() ? request.find(name) : nullptr;
  return m && m->is_string() ? std::string_view(m->text()) : std::string_view();
}

std::optional<std::string> optional_string_member(const json::Value& request, std::string_view name) {
  const json::Value* m = request.is_object() ? request.find(name) : nullptr;
  if (m && m->is_string()) return m->text();
  return std::nullopt;
}

// The refusal of a request that holds more values than the model takes, from a count of its
// text: such a request is never read into values, which would cost far more time and memory than
// any request the model admits. Nothing when the request may be read.
std::optional<Answer> refusal_of_size(const ModelPack& model, std::string_view request) {
  const size_t most = model.most_request_values;
  if (most == 0 || !json::may_hold_more_than(request, most)) return std::nullopt;
  std::string refusal;
  std::string_view key;
  if (request.size() > json::most_request_bytes(most)) {
    // Longer than any request the model admits can need: not even counted.
    refusal = "the request is " + std::to_string(request.size()) + " bytes long; a request may be at most " +
              std::to_string(json::most_request_bytes(most)) + " bytes";
    key = json::request_key(request);
  } else {
    const json::ValueCount count = json::count_values(request);
    if (count.total <= most) return std::nullopt;
    refusal = count.largest_input_values > most
                  ? message_excerpt(count.largest_input) + " holds " + std::to_string(count.largest_input_values) +
                        " values"
                  : "the request holds " + std::to_string(count.total) + " values";
    refusal += "; a request may hold at most " + std::to_string(most);
    key = count.key;
  }
  for (const ProcedureRecord& p : model.procedures)
    if (p.key == key) return answer_refused(p, {}, refusal);
  // An unknown capability is answered as such; its inputs are never read.
  return solve(model, key, {}, std::nullopt);
}

// Why a request that is JSON is no request: an object, or an "inputs" list of [name, value] pairs,
// that gives one name twice (which of the two it means cannot be told). Nothing for a request to
// answer. The solve and the figure entry both refuse it so.
std::optional<std::string> repeated_name_refusal(const json::Value& request) {
  std::optional<std::string_view> name = json::repeated_name(request);
  if (!name) name = json::repeated_input_pair(request);
  if (!name) return std::nullopt;
  return "the name \"" + message_excerpt(*name) + "\" is given twice";
}

// The refusal of a request whose JSON text is no request: not JSON, or a name given twice. Nothing
// for a request to solve.
std::optional<std::string> refusal_of_format(const Result<json::Value, json::ParseError>& parsed) {
  std::string why;
  if (parsed.is_err()) {
    why = parsed.error().to_string();
  } else if (std::optional<std::string> repeated = repeated_name_refusal(parsed.value())) {
    why = std::move(*repeated);
  } else {
    return std::nullopt;
  }
  json::Value error = json::Value::object();
  error.append("outcome", json::Value::string(std::string(outcome::kUnrecognizedFormat)));
  error.append("message", json::Value::string("not a JSON request: " + why));
  return json::write(error);
}

}  // namespace

namespace {

// The solve entry after the request's size was found admitted.
std::string solve_admitted_json(const ModelPack& model, std::string_view request) {
  auto parsed = json::parse(request);
  if (std::optional<std::string> refused = refusal_of_format(parsed)) return *refused;
  // The inputs share the parsed request's arrays rather than copying them; the request is kept
  // whole for the figure request that may follow.
  auto shared = std::make_shared<const json::Value>(std::move(parsed).value());
  const json::Value& req = *shared;
  InputList inputs = request_inputs(shared, std::numeric_limits<size_t>::max());
  uint64_t w0 = work_count;
  Answer answer = solve(model, string_member(req, "key"), inputs, optional_string_member(req, "target"));
  uint64_t work = work_count - w0;
  std::string text = answer_to_json(answer);
  inputs.clear();
  last_answer_store(std::move(shared), std::move(answer), work, request);
  return text;
}

}  // namespace

std::string solve_json(const ModelPack& model, std::string_view request) {
  if (std::optional<Answer> refused = refusal_of_size(model, request)) return answer_to_json(*refused);
  return solve_admitted_json(model, request);
}

namespace {

// The figures of a request whose size was found admitted: none for a text that is not JSON; an
// error for a request that gives one name twice, as the solve entry answers it, and for a budget
// that is no count of solves the figure set can keep to.
Result<std::vector<fig::Figure>, std::string> admitted_figures(const ModelPack& model, std::string_view request,
                                                               const fig::FigureEnv& env) {
  std::optional<CachedAnswer> cached;
  std::shared_ptr<const json::Value> shared;
  if (std::optional<SolvedText> last = last_answer_of_text(request)) {
    // The request just solved on this thread: read, checked and answered already.
    cached = CachedAnswer{std::move(last->answer), "", last->work};
    shared = std::move(last->request);
  } else {
    auto parsed = json::parse(request);
    if (parsed.is_err()) return std::vector<fig::Figure>{};
    if (std::optional<std::string> repeated = repeated_name_refusal(parsed.value())) return std::move(*repeated);
    shared = std::make_shared<const json::Value>(std::move(parsed).value());
    if (auto found = last_answer_find(*shared)) cached = CachedAnswer{std::move(found->first), "", found->second};
  }
  const json::Value& req = *shared;
  std::optional<uint64_t> budget = TRY(fig::request_budget(req));
  InputList inputs = request_inputs(shared, 64);
  std::optional<double> ms;
  if (req.is_object()) {
    if (const json::Value* m = req.find("ms"); m && m->is_number()) {
      std::optional<double> d = m->as_double();
      if (d && std::isfinite(*d) && *d > 0) ms = d;
    }
  }
  return fig::figures_for_answer(model, string_member(req, "key"), inputs, optional_string_member(req, "target"),
                                 budget, ms, std::move(cached), env);
}

Result<std::vector<fig::Figure>, std::string> request_figures(const ModelPack& model, std::string_view request,
                                                              const fig::FigureEnv& env) {
  if (refusal_of_size(model, request)) return std::vector<fig::Figure>{};
  return admitted_figures(model, request, env);
}

std::string figures_to_json(const Result<std::vector<fig::Figure>, std::string>& drawn) {
  if (drawn.is_err()) {
    json::Value error = json::Value::object();
    error.append("outcome", json::Value::string(std::string(outcome::kUnrecognizedFormat)));
    error.append("message", json::Value::string("not a figure request: " + drawn.error()));
    return json::write(error);
  }
  const std::vector<fig::Figure>& figures = drawn.value();
  std::string out = "[";
  for (size_t i = 0; i < figures.size(); ++i) {
    const fig::Figure& f = figures[i];
    if (i) out += ',';
    out += "{\"slug\":";
    json::write_string(out, f.slug);
    out += ",\"title\":";
    json::write_string(out, f.title);
    out += ",\"svg\":";
    json::write_string(out, f.svg);
    out += ",\"caption\":";
    json::write_string(out, f.caption);
    out += '}';
  }
  out += ']';
  return out;
}

const fig::FigureEnv& standard_env() {
  static const fig::FigureEnv env = fig::FigureEnv::standard();
  return env;
}

}  // namespace

std::string figures_json(const ModelPack& model, std::string_view request, const fig::FigureEnv& env) {
  return figures_to_json(request_figures(model, request, env));
}

std::string figures_json(const ModelPack& model, std::string_view request) {
  return figures_json(model, request, standard_env());
}

std::string solved_figures_json(const ModelPack& model, std::string_view request) {
  if (refusal_of_size(model, request)) return "[]";
  solve_admitted_json(model, request);
  return figures_to_json(admitted_figures(model, request, standard_env()));
}

}  // namespace qz
