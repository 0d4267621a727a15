#pragma once
// The requests the figure tests draw and what a sweep's caption says of itself, shared by the
// layout test and the curve test: the worked examples, realistic requests of our own, the answer
// to a request with the swept value set, and the model's own word on an output or an input.
// Answers are kept once solved, so that checks of one figure that solve the same request again
// (the dense solve along a sweep, its turns, its ends) pay for it once.
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/sanitizers.h"
#include "compute/answer_view.h"
#include "data/capability_form.h"
#include "data/model_index.h"
#include "figure_budgets.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"

namespace vornik {

struct Request {
  std::string key, variant, text;
};

// Each capability's worked example, in the index's order.
inline std::vector<Request> worked_example_requests() {
  std::vector<Request> out;
  for (const IndexModel& m : load_index())
    for (const IndexTopic& topic : m.topics)
      for (const IndexCapability& cap : topic.caps)
        if (std::optional<CapabilityForm> form = build_form(cap.key))
          out.push_back({cap.key, "worked example", solve_request(*form).text});
  return out;
}

// The worked example of a capability with some inputs written anew; a failure when the capability
// or an input does not exist.
inline std::optional<Request> edited_example(const std::string& key, const std::string& variant,
                                             const std::vector<std::pair<std::string, std::string>>& inputs) {
  std::optional<CapabilityForm> form = build_form(key);
  if (!form) {
    ADD_FAILURE() << "no capability " << key;
    return std::nullopt;
  }
  qz::json::Value request = qz::json::parse(solve_request(*form).text).value();
  qz::json::Value* in = request.find("inputs");
  for (const auto& [symbol, text] : inputs) {
    EXPECT_NE(in->find(symbol), nullptr) << key << " has no input " << symbol;
    in->set(symbol, qz::json::Value::string(text));
  }
  return Request{key, variant, qz::json::write(request)};
}

// Realistic requests beyond the worked examples: inputs as people write them, prices in cents,
// tight and off-centre processes, longer job lists.
inline std::vector<Request> realistic_requests() {
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> edits = {
      {"ie_cpm_taguchi", {{"usl", "60"}, {"lsl", "40"}, {"mean", "52"}, {"sd", "2.5"}, {"target", "50"}}},
      {"ie_process_capability", {{"usl", "10.6"}, {"lsl", "9.4"}, {"mean", "10.25"}, {"sd", "0.08"}}},
      {"ie_fraction_nonconforming", {{"mean", "10.3"}, {"sd", "0.05"}, {"lsl", "9.7"}, {"usl", "10.5"}}},
      {"ie_eoq_quantity_discount",
       {{"demand", "250"}, {"order_cost", "0.75"}, {"holding_rate", "0.25"}, {"break_quantities", "0, 100, 500, 1000"},
        {"unit_prices", "0.45, 0.42, 0.40, 0.38"}}},
      {"ie_moore_hodgson", {{"processing_times", "7, 2, 9, 4, 3, 6"}, {"due_dates", "6, 9, 15, 18, 20, 26"}}},
      {"ie_tabular_cusum", {{"k", "0.25"}, {"h", "3"}}},
      {"ie_process_performance", {{"data", "10.4, 10.2, 10.5, 10.3, 10.6, 10.1, 10.4, 10.3"}, {"usl", "10.8"}, {"lsl", "9.6"}}},
      {"ie_k_out_of_n_reliability", {{"component_reliability", "0.95"}, {"k", "3"}, {"n", "5"}}},
      {"ie_tracking_signal", {{"actual", "120, 135, 110, 150, 160, 170, 175"}, {"forecast", "130, 130, 130, 140, 140, 150, 150"}}},
      {"ie_parallel_reliability", {{"reliabilities", "0.95, 0.85, 0.7"}}},
      {"ie_flow_shop_makespan", {{"times", "[[4, 6, 3], [7, 2, 5], [3, 8, 6], [5, 5, 2], [6, 3, 4]]"}}},
  };
  std::vector<Request> out;
  for (const auto& [key, inputs] : edits)
    if (std::optional<Request> r = edited_example(key, "realistic", inputs)) out.push_back(std::move(*r));
  return out;
}

// The worked examples, the realistic requests and each worked example with its first number input
// at each end of the doubles: the requests whose figures' titles the title tests read (a title
// can change with the values, as a unit or an entry is named or a log scale is chosen).
inline std::vector<Request> titled_requests() {
  std::vector<Request> out = worked_example_requests();
  const std::vector<Request> realistic = realistic_requests();
  out.insert(out.end(), realistic.begin(), realistic.end());
  for (const Request& worked : worked_example_requests())
    for (const char* end : {"1e-300", "1e300"}) {
      qz::json::Value request = qz::json::parse(worked.text).value();
      qz::json::Value* inputs = request.find("inputs");
      if (!inputs) continue;
      for (auto& [name, v] : inputs->members())
        if (v.is_string() && v.text().find_first_of(",[") == std::string::npos && std::isdigit(static_cast<unsigned char>(v.text()[0]))) {
          v = qz::json::Value::string(end);
          out.push_back({worked.key, std::string("first number ") + end, qz::json::write(request)});
          break;
        }
    }
  return out;
}

// A request's answer and figures, the answer first as the window does, computed once a process:
// the figure tests run in one process check many of the same requests (the worked examples, the
// worked examples at the ends of the doubles), each for faults of its own.
struct LaidOutRequest {
  std::string answer, figures;
};
inline const LaidOutRequest& laid_out(const std::string& request) {
  static std::map<std::string, LaidOutRequest> done;
  auto it = done.find(request);
  if (it == done.end()) {
    LaidOutRequest r;
    r.answer = qz::solve_json(ie::ie_model(), request);
    r.figures = qz::figures_json(ie::ie_model(), request);
    it = done.emplace(request, std::move(r)).first;
  }
  return it->second;
}

// Each figure of each titled request, drawn after the request's own solve, with the request it
// belongs to; the sanitizer tree draws every fourth request's figures.
template <typename F>
void for_each_titled_figure(F&& f) {
  const std::vector<Request> requests = titled_requests();
  for (size_t i = 0; i < requests.size(); ++i) {
    if (!qz::walked_here(i, 4)) continue;
    const Request& r = requests[i];
    auto list = qz::json::parse(laid_out(r.text).figures);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& figure : list.value().items()) f(r, figure);
  }
}

inline std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The request with the swept value set: an input ("h"), a list entry ("data[5]") or a matrix cell
// ("times[2,1]"); nothing when the request has no such value.
inline std::optional<std::string> write_swept_value(const std::string& request_text, const std::string& swept, double v) {
  static const std::regex name(R"((\w+)(?:\[(\d+)(?:,(\d+))?\])?)");
  std::smatch m;
  if (!std::regex_match(swept, m, name)) return std::nullopt;
  qz::json::Value request = qz::json::parse(request_text).value();
  qz::json::Value* inputs = request.find("inputs");
  qz::json::Value* input = inputs ? inputs->find(m[1].str()) : nullptr;
  if (!input || !input->is_string()) return std::nullopt;
  std::string text = input->text();
  if (!m[2].matched) {
    text = number_text(v);
  } else {
    // The items of the list, or of the row, whose entry is swept.
    size_t row = m[3].matched ? std::stoul(m[2]) : 0, column = std::stoul(m[3].matched ? m[3].str() : m[2].str());
    static const std::regex item(R"(-?[0-9.]+(e[-+]?[0-9]+)?)");
    size_t depth = 0, rows_seen = 0, index = 0;
    bool done = false;
    for (size_t at = 0; at < text.size() && !done; ++at) {
      char c = text[at];
      if (c == '[') {
        ++depth;
        if (depth == 2) ++rows_seen, index = 0;
        continue;
      }
      if (c == ']') {
        --depth;
        continue;
      }
      bool in_row = m[3].matched ? (depth == 2 && rows_seen == row) : true;
      if (!in_row || !(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.')) continue;
      std::smatch n;
      std::string rest = text.substr(at);
      if (!std::regex_search(rest, n, item) || n.position(0) != 0) continue;
      if (++index == column) {
        text.replace(at, n.length(0), number_text(v));
        done = true;
      }
      at += n.length(0) - 1;
    }
    if (!done) return std::nullopt;
  }
  *input = qz::json::Value::string(text);
  return qz::json::write(request);
}

// The same, the request written once for each swept value and its text around the value kept: a
// dense solve sets the value hundreds of times.
inline std::optional<std::string> with_swept_value(const std::string& request_text, const std::string& swept, double v) {
  // A value no request here holds, to find where the swept value stands in the written request.
  constexpr double kMark = 987654321.123;
  // By request, then by swept input; hashed, as the requests share long beginnings.
  static std::unordered_map<std::string,
                            std::unordered_map<std::string, std::optional<std::pair<std::string, std::string>>>>
      around;
  auto& of_request = around[request_text];
  auto it = of_request.find(swept);
  if (it == of_request.end()) {
    std::optional<std::pair<std::string, std::string>> parts;
    if (std::optional<std::string> marked = write_swept_value(request_text, swept, kMark)) {
      const std::string mark = number_text(kMark);
      size_t at = marked->find(mark);
      if (at != std::string::npos && marked->find(mark, at + 1) == std::string::npos)
        parts = std::pair{marked->substr(0, at), marked->substr(at + mark.size())};
    }
    it = of_request.emplace(swept, std::move(parts)).first;
  }
  if (!it->second) return std::nullopt;
  return it->second->first + number_text(v) + it->second->second;
}

// The values of the SOLVED answer to a request (null for any other outcome), each request solved
// once in a process. Hashed: the requests of one sweep differ only far into their text.
inline const qz::json::Value& answer_values(const std::string& request) {
  static std::unordered_map<std::string, qz::json::Value> kept;
  if (auto it = kept.find(request); it != kept.end()) return it->second;
  // Figures drawn at many budgets solve ever new values: what is kept is bounded. A reference
  // handed out before is read before the next call.
  if (kept.size() >= 100000) kept.clear();
  qz::json::Value values;
  auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), request));
  if (!answer.is_err()) {
    const qz::json::Value* outcome = answer.value().find("outcome");
    // Taken from the parsed answer, which goes with this call: a copy of a long answer's values
    // cost a dense sweep more than its solves.
    qz::json::Value* found = answer.value().find("values");
    if (outcome && outcome->text() == "SOLVED" && found) values = std::move(*found);
  }
  return kept.emplace(request, std::move(values)).first->second;
}

// The number of the output (or its entry "q[2]") in the answer to the request; nothing without one.
inline std::optional<double> answered(const std::string& request, const std::string& series) {
  const qz::json::Value& values = answer_values(request);
  if (!values.is_array()) return std::nullopt;
  size_t open = series.find('[');
  std::string symbol = series.substr(0, open);
  for (const qz::json::Value& row : values.items()) {
    if (row.items().at(0).text() != symbol) continue;
    const qz::json::Value* v = &row.items().at(1);
    if (open != std::string::npos) {
      size_t i = std::stoul(series.substr(open + 1)) - 1;
      if (!v->is_array() || v->items().size() <= i) return std::nullopt;
      v = &v->items()[i];
    }
    if (!v->is_number()) return std::nullopt;
    std::optional<double> d = v->as_double();
    if (d && std::isfinite(*d)) return d;
    return std::nullopt;
  }
  return std::nullopt;
}

// The answers along one sweep: the number of the series' output in the answer to the request with
// the swept value set to x (answered() of with_swept_value(), nothing where the request cannot hold
// it). Kept for the process by x's bits, so that a sweep checked again (drawn at another budget)
// and the searches for its turns find each column's answer without writing the request again.
class SweptAnswers {
 public:
  SweptAnswers(std::string request, std::string swept, std::string series)
      : request_(std::move(request)), swept_(std::move(swept)), series_(std::move(series)) {}
  std::optional<double> operator()(double x) {
    auto [it, fresh] = kept_.try_emplace(std::bit_cast<uint64_t>(x));
    if (fresh) {
      std::optional<std::string> r = with_swept_value(request_, swept_, x);
      it->second = r ? answered(*r, series_) : std::nullopt;
    }
    return it->second;
  }

 private:
  std::string request_, swept_, series_;
  std::unordered_map<uint64_t, std::optional<double>> kept_;
};

inline SweptAnswers& swept_answers(const std::string& request, const std::string& swept, const std::string& series) {
  static std::map<std::tuple<std::string, std::string, std::string>, SweptAnswers> sweeps;
  auto key = std::tuple{request, swept, series};
  auto it = sweeps.find(key);
  if (it == sweeps.end()) it = sweeps.emplace(key, SweptAnswers(request, swept, series)).first;
  return it->second;
}

// Whether every value of the output in the answer to the request is written as an integer.
inline bool integer_output(const std::string& request, const std::string& series) {
  const qz::json::Value& values = answer_values(request);
  if (!values.is_array()) return false;
  std::string symbol = series.substr(0, series.find('['));
  for (const qz::json::Value& row : values.items())
    if (row.items().at(0).text() == symbol) {
      const std::string written = qz::json::write(row.items().at(1));
      return !written.empty() && written.find_first_of(".eE\"") == std::string::npos && written != "null";
    }
  return false;
}

// What a figure's caption says of its sweep.
struct SweepCaption {
  std::string swept, series;
  std::optional<double> none;  // the value the caption says means no signal
};

inline std::optional<SweepCaption> sweep_caption(const std::string& caption) {
  static const std::regex runs(R"( as ((?:the number in )?\w+(?:\[\d+(?:,\d+)?\])?) runs from )");
  static const std::regex gives(R"( gives (\w+(?:\[\d+\])?) = )");
  static const std::regex none(R"( No signal \((\w+(?:\[\d+\])?) = (-?[0-9.e+]+)\))");
  std::smatch m;
  if (!std::regex_search(caption, m, runs)) return std::nullopt;
  SweepCaption c{m[1], "", std::nullopt};
  if (std::regex_search(caption, m, gives)) c.series = m[1];
  if (std::regex_search(caption, m, none)) {
    if (c.series.empty()) c.series = m[1];
    c.none = std::stod(m[2]);
  }
  return c;
}

// The value an output's meaning declares to mean none, read from the model's own text.
inline std::optional<double> declared_none(const std::string& key, const std::string& series) {
  static const std::regex none(R"(\((-?[0-9.]+) = (none|never)\))");
  std::string symbol = series.substr(0, series.find('['));
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures)
    if (rec.key == key)
      for (const qz::ProcedureOutput& o : rec.outputs) {
        std::smatch m;
        if (o.symbol == symbol && std::regex_search(o.meaning, m, none)) return std::stod(m[1]);
      }
  return std::nullopt;
}

inline bool integer_input(const std::string& key, const std::string& swept) {
  std::optional<CapabilityForm> form = build_form(key);
  if (!form) return false;
  for (const FormRow& row : form->rows)
    if (row.symbol == swept) return row.type == "integer";
  return false;
}

}  // namespace vornik
