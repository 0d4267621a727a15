#include "figures/context.h"

#include <algorithm>
#include <cmath>

#include "figures/document.h"
#include "figures/labels.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"
#include "pack/load_model_pack.h"

namespace qz::fig {

std::vector<InputDescriptor> input_descriptors(const ModelPack& model, std::string_view key) {
  std::vector<InputDescriptor> out;
  auto unit_of = [&](const std::string& kind) -> std::string {
    if (kind == "number") return "";
    auto it = model.kinds.find(kind);
    return it == model.kinds.end() ? "" : it->second.unit;
  };
  if (const ProcedureRecord* rec = find_procedure(model.procedures, key)) {
    for (const ProcedureInput& in : rec->inputs) {
      InputDescriptor d;
      if (in.min) d.lower = in.min->value;
      if (in.max) d.upper = in.max->value;
      d.declaration = &in;
      d.symbol = in.symbol;
      d.meaning = in.meaning;
      d.type = in.type.empty() ? "number" : in.type;
      d.unit = unit_of(in.kind);
      d.choices = d.type == "boolean" ? std::vector<std::string>{"true", "false"} : in.choices;
      d.required = in.required;
      out.push_back(std::move(d));
    }
    return out;
  }
  for (const RelationRecord& r : model.relations) {
    if (r.key != key) continue;
    for (const RelationSymbol& s : r.symbols) {
      InputDescriptor d;
      if (s.sign == "nonnegative" || s.sign == "positive") d.lower = 0.0;
      d.symbol = s.name;
      d.meaning = s.desc;
      d.type = "number";
      d.unit = unit_of(s.kind);
      d.required = !s.default_value.has_value();
      out.push_back(std::move(d));
    }
    break;
  }
  return out;
}

std::vector<SeriesRef> figure_series(const std::string& primary, const Outputs& outputs) {
  std::vector<SeriesRef> series;
  const AnswerOutput* first = nullptr;
  for (const AnswerOutput& o : outputs) {
    if (!json_finite(o.value)) continue;
    if (!first) first = &o;
    if (o.symbol == primary) { first = &o; break; }
  }
  if (first) {
    series.push_back(SeriesRef::whole(first->symbol));
    if (first->unit.empty() || first->unit == "1") return series;
    double a = std::fabs(*json_finite(first->value));
    for (const AnswerOutput& o : outputs) {
      if (series.size() > 2) break;
      std::optional<double> x = json_finite(o.value);
      if (!x || o.symbol == first->symbol || o.unit != first->unit) continue;
      double b = std::fabs(*x);
      if (!(a > 0 && b > 0) || std::max(a / b, b / a) > 30) continue;
      series.push_back(SeriesRef::whole(o.symbol));
    }
    return series;
  }
  for (const AnswerOutput& o : outputs) {
    if (!o.value.is_array() || o.value.items().empty() || o.value.items().size() > 6) continue;
    if (!json_numbers(o.value.items())) continue;
    for (size_t i = 0; i < o.value.items().size() && i < 4; ++i) series.push_back(SeriesRef::entry(o.symbol, i));
    break;
  }
  return series;
}

namespace {

// The headline starts at x 96 in 15 px monospace (9.03 px a character): 45 characters end at
// x 502, within the plot's right edge at 504, so that no headline runs to the canvas's edge. The
// SVG shows a run of spaces as one, so ";  " takes two.
constexpr size_t kHeadlineChars = 45;

size_t shown_length(std::string_view text) {
  size_t n = utf8_length(text);
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i] == ' ' && text[i - 1] == ' ') --n;
  return n;
}

using HeadlineItem = std::pair<const AnswerOutput*, std::string>;

std::string headline_joined(const std::vector<HeadlineItem>& items) {
  std::string all;
  for (const auto& [o, text] : items) all += (all.empty() ? "" : ";  ") + text;
  return all;
}

// One "name = value" item alone that is too long: a text value is cut at its end, otherwise the
// name in its middle; a number is never cut.
std::string fit_item(const AnswerOutput& o, const std::string& text) {
  if (shown_length(text) <= kHeadlineChars) return text;
  if (o.value.is_string()) return truncate_text(text, kHeadlineChars);
  std::string rest = text.substr(o.symbol.size());
  size_t room = shown_length(rest) + 5 < kHeadlineChars ? kHeadlineChars - shown_length(rest) : 5;
  std::string item = truncate_middle(o.symbol, room) + rest;
  return shown_length(item) <= kHeadlineChars ? item : truncate_text(item, kHeadlineChars);
}

// The headline's items joined by ";  " within the width. A text value gives way first (cut at its
// end); then whole items are dropped from the end, an ellipsis in their place: a number is never cut.
std::string fit_headline(std::vector<HeadlineItem> items) {
  std::string all = headline_joined(items);
  size_t length = shown_length(all);
  if (length <= kHeadlineChars) return all;
  for (auto& [o, text] : items) {
    size_t own = shown_length(text), excess = length - kHeadlineChars;
    if (o->value.is_string() && own >= excess + shown_length(o->symbol) + 9) {
      text = truncate_text(text, own - excess);
      return headline_joined(items);
    }
  }
  while (items.size() > 1) {
    items.pop_back();
    std::string kept = headline_joined(items) + ";  ...";
    if (shown_length(kept) <= kHeadlineChars) return kept;
  }
  return fit_item(*items[0].first, items[0].second);
}

// "The two texts together" is measured as the sum of their lengths in characters, without the
// separator: a headline joins them only while that sum stays below 61 (or at most 55). Its numbers
// have the given significant digits; `shown` receives the outputs it names.
std::string headline_with_digits(const std::string& primary, const Outputs& outputs,
                                 const std::vector<SeriesRef>& series, int digits,
                                 std::vector<const AnswerOutput*>& shown) {
  auto fit = [&](std::vector<HeadlineItem> items) {
    for (const HeadlineItem& item : items) shown.push_back(item.first);
    return fit_headline(std::move(items));
  };
  auto output_label = [digits](const AnswerOutput& o) { return fig::output_label(o, digits); };
  const AnswerOutput* head = nullptr;
  for (const AnswerOutput& o : outputs)
    if (o.symbol == primary && output_label(o)) { head = &o; break; }
  if (!head && !series.empty() && series[0].is_whole())
    for (const AnswerOutput& o : outputs)
      if (o.symbol == series[0].symbol) { head = &o; break; }
  if (!head) head = &outputs[0];
  std::string text = output_label(*head).value_or("");
  if (text.empty()) return "";
  size_t len = utf8_length(text);
  if (!json_finite(head->value)) {
    const AnswerOutput* other = nullptr;
    for (const AnswerOutput& o : outputs)
      if (o.symbol != head->symbol && json_finite(o.value)) { other = &o; break; }
    if (other) {
      std::string second = output_label(*other).value_or("");
      if (len + utf8_length(second) < 61) return fit({{head, text}, {other, second}});
      return fit({{other, second}, {head, text}});
    }
  }
  if (len <= 34) {
    for (const AnswerOutput& o : outputs) {
      if (o.symbol == head->symbol) continue;
      std::optional<std::string> second = output_label(o);
      if (!second) continue;
      if (len + utf8_length(*second) <= 55) return fit({{head, text}, {&o, *second}});
      break;
    }
  }
  return fit({{head, text}});
}

}  // namespace

std::string figure_headline(const std::string& primary, const Outputs& outputs, const std::vector<SeriesRef>& series,
                            int least_digits, std::vector<double>* numbers, const std::vector<double>& beside) {
  if (outputs.empty()) return "";
  // More digits make the items longer, which may leave one out: the count settles once the items
  // shown read consistently with it.
  int digits = least_digits;
  while (true) {
    std::vector<const AnswerOutput*> shown;
    std::string headline = headline_with_digits(primary, outputs, series, digits, shown);
    std::vector<double> shown_numbers;
    for (const AnswerOutput* o : shown)
      for (double x : output_label_numbers(*o)) shown_numbers.push_back(x);
    std::vector<double> read_together = shown_numbers;
    read_together.insert(read_together.end(), beside.begin(), beside.end());
    int wanted = distinguishing_digits(read_together);
    if (wanted <= digits) {
      if (numbers) *numbers = std::move(shown_numbers);
      return headline;
    }
    digits = wanted;
  }
}

std::string headline_beside(const FigureContext& ctx, const std::vector<double>& ticks) {
  return figure_headline(ctx.primary, ctx.outputs, ctx.series, 4, nullptr, ticks);
}

std::string computed_primary(const std::string& primary, const Outputs& outputs, const InputList& inputs) {
  auto given = [&](const std::string& symbol) {
    return std::any_of(inputs.begin(), inputs.end(), [&](const auto& in) {
      std::optional<std::string> text = input_value_text(in.second);
      return in.first == symbol && text && !text->empty();
    });
  };
  if (!given(primary)) return primary;
  for (const AnswerOutput& o : outputs)
    if (json_finite(o.value) && !given(o.symbol)) return o.symbol;
  return primary;
}

std::string inputs_summary(const InputList& inputs) {
  if (inputs.empty()) return "";
  std::vector<std::string> parts;
  for (size_t i = 0; i < inputs.size() && i < 8; ++i) {
    std::optional<std::string> t = input_value_text(inputs[i].second);
    parts.push_back(inputs[i].first + " = " + (t ? truncate_text(*t, 28) : std::string("(list)")));
  }
  return " Your inputs: " + join(parts, ", ") + ".";
}

std::optional<FigureSetStart> figure_context(const ModelPack& model, std::string_view key, const InputList& inputs,
                                             const std::optional<std::string>& target,
                                             std::optional<uint64_t> budget, std::optional<double> ms,
                                             std::optional<CachedAnswer> cached, const FigureEnv& env) {
  FigureSetStart s{FigureBudget::begin(model, key, target, budget, ms, env), {}, key_slug(key), inputs_summary(inputs)};
  std::optional<Answer> answer;
  s.budget.least_solve_work = input_work(inputs);
  if (cached && cached->answer.outcome == outcome::kSolved) {
    // The cached answer's solve stands for the measuring solve: it counts as the set's first solve
    // and its work as used, so that the set draws what it would have drawn solving it itself, and
    // never more solutions than the budget allows.
    s.budget.base_work =
        std::max<uint64_t>(solve_charge(cached->work, s.budget.least_solve_work, cached->answer), 2000);
    s.budget.solves_started = 1;
    s.budget.work_used = *s.budget.base_work;
    answer = std::move(cached->answer);
  } else {
    answer = solve_within_budget(s.budget, inputs);
  }
  if (!answer) return std::nullopt;
  FigureContext& c = s.context;
  c.outputs = answer_output_rows(model, key, *answer);
  if (c.outputs.empty()) return std::nullopt;
  if (const ProcedureRecord* rec = find_procedure(model.procedures, key)) c.primary = rec->primary;
  else c.primary = answer->target.value_or("");
  c.primary = computed_primary(c.primary, c.outputs, inputs);
  c.series = figure_series(c.primary, c.outputs);
  for (const AnswerOutput& o : c.outputs) {
    if (!json_scalar_label(o.value)) continue;
    if (o.symbol.ends_with("_exact") || o.symbol.find("form") != std::string::npos) continue;
    c.label_output = o.symbol;
    break;
  }
  c.headline = figure_headline(c.primary, c.outputs, c.series);
  c.inputs = input_descriptors(model, key);
  c.user_inputs = inputs;
  return s;
}

}  // namespace qz::fig
