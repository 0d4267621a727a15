// A plain stand-in for the desktop's data and compute layer, enough to drive the interface: it
// reads the embedded documents leniently, builds forms from the model record, solves through the
// engine's JSON entry and leaves figures without pictures.
#include <chrono>
#include <cstdio>
#include <mutex>

#include "app/services.h"
#include "embed/embedded.h"
#include "explain/explain.h"
#include "figures/entries.h"
#include "lib/model.h"
#include "lib/reader.h"

namespace vornik {

namespace json = qz::json;

namespace {

// Takes the result of find directly: a null pointer or a value that is not a string gives an empty
// string, so callers need no check of their own.
std::string str(const json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// An absent document and one that does not parse both come back as a default Value. Callers test
// its type before use and then go on with empty data.
json::Value parse_embedded(const char* name) {
  auto text = qz::embedded(name);
  if (!text) return json::Value();
  auto v = json::parse(*text);
  return v ? std::move(v).value() : json::Value();
}

struct CapDocument {
  // The transparent comparison lets find take a string_view without building a std::string for the
  // lookup.
  std::map<std::string, CapData, std::less<>> caps;
};

const CapDocument& cap_document() {
  // Parsed on the first call, and only once even if several threads arrive together. The map is
  // never changed afterwards, so the pointers find_capability hands out into it stay valid while
  // the program runs.
  static const CapDocument doc = [] {
    CapDocument d;
    const json::Value v = parse_embedded("model/capabilities.json");
    const json::Value* caps = v.find("caps");
    if (!caps || !caps->is_object()) return d;
    for (const json::Member& m : caps->members()) {
      CapData c;
      const json::Value& r = m.value;
      c.name = str(r.find("name"));
      c.purpose = str(r.find("purpose"));
      // A run counts only as a two-element array of text and number; other shapes are skipped. A
      // second element that gives no integer is stored as 0.
      if (const json::Value* eq = r.find("eq"); eq && eq->is_array())
        for (const json::Value& run : eq->items())
          if (run.is_array() && run.items().size() == 2)
            c.eq.push_back({run.items()[0].text(), static_cast<uint8_t>(run.items()[1].as_i64().value_or(0))});
      if (const json::Value* math = r.find("math"); math && !math->is_null()) c.math = *math;
      if (const json::Value* cs = r.find("conditions"); cs && cs->is_array()) c.conditions = cs->items();
      if (const json::Value* cm = r.find("cond_math"); cm && cm->is_array()) c.cond_math = cm->items();
      // Each example input is a pair of value and unit under its symbol: "D": ["1000", "kg"]
      // becomes example["D"] = {"1000", "kg"}. build_form later copies the pair into the form row
      // with that symbol.
      if (const json::Value* ex = r.find("example"); ex && ex->is_object())
        for (const json::Member& e : ex->members())
          if (e.value.is_array() && e.value.items().size() == 2)
            c.example[e.key] = {e.value.items()[0].text(), e.value.items()[1].text()};
      d.caps[m.key] = std::move(c);
    }
    return d;
  }();
  return doc;
}

// The index has the last word on title and topic; the hints from the reader stand only for a key
// the index does not list. With an empty title hint such a key serves as its own title, so a
// result is never shown without one unless the key is empty too.
SearchResult search_result(std::string_view key, std::string title_hint, std::string topic_hint, float score) {
  SearchResult r;
  r.key = key;
  r.title = title_hint.empty() ? std::string(key) : title_hint;
  r.topic = std::move(topic_hint);
  r.model_display = "industrial_engineering";
  for (const IndexModel& m : model_index()) {
    if (m.id != "industrial_engineering") continue;
    r.model_display = m.display;
    for (const IndexTopic& t : m.topics)
      for (const IndexCapability& c : t.caps)
        if (c.key == key) {
          r.title = c.title;
          r.topic = t.name;
          return r;
        }
    break;
  }
  return r;
}

// Turns a JSON value into the text a form field would hold. A flat array is joined with commas, so
// ["a", "b"] gives "a, b", but the first nested array or object makes the whole value come back as
// JSON, because a comma list would lose the nesting.
std::string value_text(const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: return "";
    case json::Type::Bool: return v.as_bool() ? "true" : "false";
    case json::Type::String: return v.text();
    case json::Type::Array: {
      std::string out;
      for (const json::Value& e : v.items()) {
        if (e.is_array() || e.is_object()) return json::write(v);
        if (!out.empty()) out += ", ";
        out += e.is_string() ? e.text() : json::write(e);
      }
      return out;
    }
    default: return json::write(v);
  }
}

}  // namespace

const ModelEntry& builtin_model() {
  static const ModelEntry entry{"industrial_engineering"};
  return entry;
}

const CapData* find_capability(std::string_view key) {
  const auto& caps = cap_document().caps;
  auto it = caps.find(key);
  return it == caps.end() ? nullptr : &it->second;
}

// Built once on first use and kept. Entries for other models are dropped, and a capability that is
// not a three-element array is skipped, while a topic without capabilities stays with an empty
// list. If the document is no array the index is empty, and search_result and window_title use
// their fallbacks.
const std::vector<IndexModel>& model_index() {
  static const std::vector<IndexModel> index = [] {
    std::vector<IndexModel> out;
    const json::Value v = parse_embedded("model/index.json");
    if (!v.is_array()) return out;
    for (const json::Value& m : v.items()) {
      if (str(m.find("id")) != "industrial_engineering") continue;
      IndexModel im{str(m.find("id")), str(m.find("display")), str(m.find("field")), str(m.find("summary")),
                    str(m.find("version")), {}};
      if (const json::Value* ts = m.find("topics"); ts && ts->is_array())
        for (const json::Value& t : ts->items()) {
          IndexTopic it{str(t.find("name")), {}};
          if (const json::Value* cs = t.find("caps"); cs && cs->is_array())
            for (const json::Value& c : cs->items())
              if (c.is_array() && c.items().size() == 3)
                it.caps.push_back({c.items()[0].text(), c.items()[1].text(), c.items()[2].text()});
          im.topics.push_back(std::move(it));
        }
      out.push_back(std::move(im));
    }
    return out;
  }();
  return index;
}

std::string window_title() {
  for (const IndexModel& m : model_index())
    if (m.id == "industrial_engineering") return "VORNIK " + m.display;
  return "VORNIK";
}

// run_window gives this to GLFW as the window's X11 class and instance name, by which a desktop
// can match the window, so it is more than display text.
std::string app_id() { return "vornik-industrial-engineering"; }

// Returns 1 so that a caller using the result as an exit status reports failure, not a pass, when
// no test has run.
int run_selftest() {
  std::fputs("self-test: not available in this build\n", stdout);
  return 1;
}

// Remembers the last query with its limit and results, so asking the same again, as an interface
// may on each frame, does not search anew. Only leading spaces and tabs are cut from the query, so
// "gear" and "gear " count as different queries.
std::vector<SearchResult> search_model(std::string_view query, size_t limit) {
  while (!query.empty() && (query.front() == ' ' || query.front() == '\t')) query.remove_prefix(1);
  if (query.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  static std::mutex lock;
  static std::string last_query;
  static size_t last_limit = 0;
  static std::vector<SearchResult> last;
  {
    // Held only for the comparison and the copy, never during the search itself. Two threads may
    // therefore both search for the same query; the one that finishes last leaves its result.
    std::lock_guard<std::mutex> g(lock);
    if (last_query == query && last_limit == limit && !last_query.empty()) return last;
  }
  std::vector<SearchResult> out;
  // A reply that does not parse or is no array leaves the list empty, and that empty list is
  // remembered like any other result.
  auto parsed = json::parse(ie::search_capabilities(query, limit));
  if (parsed && parsed.value().is_array())
    for (const json::Value& h : parsed.value().items()) {
      if (!h.find("key") || !h.find("key")->is_string()) continue;
      const json::Value* sc = h.find("score");
      const float score = sc && sc->is_number() ? static_cast<float>(sc->as_double().value_or(0)) : 0.0f;
      out.push_back(search_result(h.find("key")->text(), str(h.find("name")), str(h.find("topic")), score));
    }
  std::stable_sort(out.begin(), out.end(), [](const SearchResult& a, const SearchResult& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.key < b.key;
  });
  if (out.size() > limit) out.resize(limit);
  std::lock_guard<std::mutex> g(lock);
  // Query, limit and list change together under one lock, so a reader never finds the list of one
  // query under the name of another.
  last_query = query;
  last_limit = limit;
  last = out;
  return out;
}

// Gives a Reading when the reader names a capability, and otherwise a RouteFailure with a message
// and up to six candidates. A blank question fails before the reader is called.
Route route_question(std::string_view question) {
  const size_t b = question.find_first_not_of(" \t\r\n"), e = question.find_last_not_of(" \t\r\n");
  if (b == std::string_view::npos) return RouteFailure{"Type a question, e.g. one of the worked examples.", {}};
  // For "  EOQ? " b is 2 and e is 5, so four characters are kept.
  const std::string q(question.substr(b, e - b + 1));
  const json::Value resp = ie::ask(q);
  const json::Value* cap = resp.find("capability");
  if (!cap || !cap->is_string()) {
    RouteFailure f;
    if (const json::Value* alts = resp.find("alternatives"); alts && alts->is_array())
      for (const json::Value& a : alts->items())
        if (a.find("capability") && a.find("capability")->is_string())
          f.candidates.push_back(search_result(a.find("capability")->text(), str(a.find("name")), "", 0));
    // The reader's own message is passed on only for an ambiguous question; other failures get the
    // general advice below.
    if (str(resp.find("outcome")) == "AMBIGUOUS") f.message = str(resp.find("message"));
    // The search stands in only when the reader offered no alternative, so its results are never
    // mixed with the reader's.
    if (f.candidates.empty()) f.candidates = search_model(q, 6);
    if (f.candidates.size() > 6) f.candidates.resize(6);
    if (f.message.empty())
      f.message = "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
    return f;
  }
  Reading r;
  r.capability = search_result(cap->text(), str(resp.find("name")), "", 0);
  const json::Value* request = resp.find("request");
  const json::Value* inputs = request ? request->find("inputs") : nullptr;
  // The inputs inside the request come first; those at the top level serve when the request has
  // none or they are not an object.
  if (!inputs || !inputs->is_object()) inputs = resp.find("inputs");
  if (inputs && inputs->is_object())
    for (const json::Member& m : inputs->members()) {
      RoutedInput in{m.key, value_text(m.value), ""};
      if (m.value.is_string()) {
        const std::string& s = m.value.text();
        const size_t sp = s.find(' ');
        // Only text that starts like a number is split at its first space: "12 kg" becomes value
        // "12" and unit "kg", while "first come" stays whole as a value. The test sp > 0 also
        // ensures that s[0] exists.
        if (sp != std::string::npos && sp > 0 && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '.')) {
          in.value = s.substr(0, sp);
          in.unit = s.substr(s.find_first_not_of(' ', sp));
        }
      }
      r.inputs.push_back(std::move(in));
    }
  if (request && request->find("target") && request->find("target")->is_string()) r.target = request->find("target")->text();
  if (const json::Value* alts = resp.find("alternatives"); alts && alts->is_array())
    for (const json::Value& a : alts->items())
      if (a.find("capability") && a.find("capability")->is_string() && a.find("capability")->text() != cap->text() &&
          r.alternatives.size() < 6)
        r.alternatives.push_back(search_result(a.find("capability")->text(), str(a.find("name")), "", 0));
  r.outcome = str(resp.find("outcome"));
  r.message = str(resp.find("message"));
  if (const json::Value* needs = resp.find("needs"); needs && needs->is_array())
    for (const json::Value& n : needs->items())
      if (n.is_string()) r.needs.push_back(n.text());
  const json::Value* answer = resp.find("answer");
  // An ambiguous reading counts as unanswered even if an answer came with it. The reading card
  // relies on this flag to choose between the reader's note and the values alone.
  r.has_answer = r.outcome != "AMBIGUOUS" && answer && !answer->is_null();
  return r;
}

// Rows follow the order of the procedure's inputs, and a key the model does not have gives
// nullopt. Fields are filled from the worked example where the capability document has one; an
// input without an example starts blank.
std::optional<CapabilityForm> build_form(std::string_view key) {
  const qz::ModelPack& model = ie::ie_model();
  for (const qz::ProcedureRecord& p : model.procedures) {
    if (p.key != key) continue;
    CapabilityForm f;
    f.key = p.key;
    const CapData* cap = find_capability(key);
    for (const qz::ProcedureInput& in : p.inputs) {
      FormRow row;
      row.symbol = in.symbol;
      row.meaning = in.meaning;
      row.type = in.type.empty() ? "number" : in.type;
      row.choices = in.choices;
      row.required = in.required;
      if (cap) {
        auto it = cap->example.find(in.symbol);
        if (it != cap->example.end()) {
          row.value = it->second.first;
          row.unit_text = it->second.second;
        }
      }
      // A second copy of the example, which edits to value and unit_text leave alone.
      row.example_value = row.value;
      row.example_unit = row.unit_text;
      f.rows.push_back(std::move(row));
    }
    return f;
  }
  return std::nullopt;
}

namespace {

// Solves the form and returns the view together with the exact request text, which compute_worker
// passes to figures_for so that the figures belong to the same inputs as the answer.
std::pair<AnswerView, std::string> answer_json(const CapabilityForm& form) {
  json::Value inputs = json::Value::object();
  for (const FormRow& row : form.rows) {
    const size_t b = row.value.find_first_not_of(" \t\r\n");
    // A row that is blank or all whitespace is left out of the request altogether, not sent as an
    // empty string.
    if (b == std::string::npos) continue;
    const size_t e = row.value.find_last_not_of(" \t\r\n");
    inputs.set(row.symbol, json::Value::string(row.value.substr(b, e - b + 1)));
  }
  json::Value request = json::Value::object();
  request.append("key", json::Value::string(form.key));
  request.append("inputs", std::move(inputs));
  request.append("target", form.target ? json::Value::string(*form.target) : json::Value());
  const std::string request_text = json::write(request);
  // The steady clock is not moved by changes to the system time. Only the solve is measured, not
  // the building of the request or the parsing of the answer.
  const auto t0 = std::chrono::steady_clock::now();
  const std::string answer = qz::solve_json(ie::ie_model(), request_text);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  AnswerView v;
  auto parsed = json::parse(answer);
  const json::Value a = parsed ? std::move(parsed).value() : json::Value();
  // An answer that does not parse arrives here as a default Value, has no outcome, and so is
  // reported as INTERNAL_ERROR too.
  v.outcome = a.find("outcome") && a.find("outcome")->is_string() ? a.find("outcome")->text() : "INTERNAL_ERROR";
  v.solved = v.outcome == "SOLVED";
  v.message = str(a.find("message"));
  v.elapsed_ms = ms;
  if (!v.solved) return {v, request_text};
  const CapData* cap = find_capability(form.key);
  (void)cap;
  if (const json::Value* values = a.find("values"); values && values->is_array())
    for (const json::Value& e : values->items()) {
      if (!e.is_array() || e.items().size() < 2) continue;
      AnswerRow row;
      row.symbol = e.items()[0].is_string() ? e.items()[0].text() : "";
      const json::Value& val = e.items()[1];
      // The shown text is the formatted value, or its JSON when formatting fails; the exact text
      // below keeps the value unformatted.
      row.shown = val.is_null() ? "none" : qz::format_value(val).value_or(json::write(val));
      row.exact = val.is_number() || val.is_string() ? val.text() : json::write(val);
      // The unit "1" marks a value without dimension and is left blank: ["n", 4, "1"] shows no
      // unit, ["m", 4, "kg"] shows kg.
      row.unit = e.items().size() > 2 && e.items()[2].is_string() && e.items()[2].text() != "1" ? e.items()[2].text() : "";
      v.rows.push_back(std::move(row));
    }
  const std::string name = str(a.find("name")), equation = str(a.find("equation"));
  // The equation is added only when it says more than the name, so a name equal to its equation is
  // not printed twice.
  v.method_line = !equation.empty() && equation != name ? name + ": " + equation : name;
  if (const json::Value* as = a.find("assumptions"); as && as->is_array())
    for (const json::Value& s : as->items())
      if (s.is_string()) v.assumptions.push_back(s.text());
  return {v, request_text};
}

// A reply that cannot be read gives no figures and no error, so the solved answer still stands.
// Pictures are left null, and figure_textures then makes no texture.
std::vector<RenderedFigure> figures_for(const std::string& request_text) {
  std::vector<RenderedFigure> out;
  auto parsed = json::parse(qz::figures_json(ie::ie_model(), request_text));
  if (!parsed || !parsed.value().is_array()) return out;
  for (const json::Value& f : parsed.value().items())
    out.push_back({str(f.find("slug")), str(f.find("title")), str(f.find("caption")), str(f.find("svg")), nullptr});
  return out;
}

}  // namespace

void compute_worker(ComputeJob job) {
  Computed c;
  try {
    auto [view, request] = answer_json(job.form);
    c.view = std::move(view);
    c.request_text = std::move(request);
    if (c.view.solved) c.figures = figures_for(c.request_text);
  } catch (const std::exception&) {
    // figures_for may throw after the view and request text are set; starting from an empty result
    // keeps a solved view from being mixed with the failure.
    c = Computed{};
    c.view.outcome = "INTERNAL_ERROR";
    c.view.message = "This computation stopped unexpectedly. Try other inputs.";
  }
  // Set after the try block because the reset above would clear them.
  c.request_no = job.request_no;
  c.dark = job.dark;
  // The result is sent before the repaint is requested, so the frame that wakes up can find it
  // waiting.
  job.sender.send(std::move(c));
  job.context->request_repaint();
}

// Hands the figures back unchanged under the new request number and theme; nothing is drawn again
// here.
void rerender_worker(RerenderJob job) {
  job.sender.send(FiguresOnly{std::move(job.figures), job.request_no, job.dark});
  job.context->request_repaint();
}

std::vector<FigureTexture> figure_textures(UiContext& context, std::vector<RenderedFigure> figures) {
  std::vector<FigureTexture> out;
  for (RenderedFigure& f : figures) {
    FigureTexture t;
    if (f.picture)
      t.texture = context.make_texture("fig-" + f.slug, f.picture->rgba.data(), f.picture->width, f.picture->height);
    // The move comes last, since the texture is made from the slug and picture still held by f.
    t.figure = std::move(f);
    out.push_back(std::move(t));
  }
  return out;
}

// Both results are dropped: the calls are made for what they prepare, which the first search would
// otherwise wait for.
void warm_up_model() {
  ie::ie_model();
  (void)ie::search_capabilities("energy", 1);
}

}  // namespace vornik
