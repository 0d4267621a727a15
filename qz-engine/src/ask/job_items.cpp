// Jobs written one by one with their times and due dates, read as two lists.
#include "ask/job_items.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool word_in(const Tokens& t, size_t k, std::initializer_list<std::string_view> words) {
  return k < t.size() && t[k].is_word() && std::find(words.begin(), words.end(), t[k].lower) != words.end();
}

// The label of the job whose word starts at k, as its rank (job 1, job A, J1: 1), and the label's
// last token. None where no job label starts there.
std::optional<std::pair<int, size_t>> job_label(const Tokens& t, size_t k) {
  if (!t[k].is_word()) return std::nullopt;
  const std::string& w = t[k].lower;
  if (w.size() >= 2 && w[0] == 'j' && std::all_of(w.begin() + 1, w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::pair{std::stoi(w.substr(1, 6)), k};
  if (w != "job" || k + 1 >= t.size()) return std::nullopt;
  const QuestionToken& label = t[k + 1];
  if (label.is_number() && !label.joined && label.value >= 1 && label.value < 1000 && label.value == static_cast<int>(label.value))
    return std::pair{static_cast<int>(label.value), k + 1};
  if (label.is_word() && label.text.size() == 1 && std::isupper(static_cast<unsigned char>(label.text[0])))
    return std::pair{label.text[0] - 'A' + 1, k + 1};
  return std::nullopt;
}

struct Job {
  size_t first = 0, last = 0;
  const ValueReading* time = nullptr;
  double due = 0.0;
  std::optional<TimeUnit> due_unit;
  std::optional<size_t> due_unit_at;  // the token of the due date's unit ("due on day 9")
};

// The job whose label ends at `label`: its time, then "due" and its date.
std::optional<Job> job_at(const ReadingState& s, size_t first, size_t label) {
  const Tokens& t = s.tokens;
  size_t k = label + 1;
  while (k < t.size() && (t[k].text == ":" || t[k].text == "," ||
                          word_in(t, k, {"takes", "take", "took", "needs", "need", "needed", "requires", "require", "required"})))
    ++k;
  const ValueReading* time = s.values.find(k);
  if (!time || s.consumed[k]) return std::nullopt;
  const QualifiedValue& q = time->qualified;
  if (q.period || !q.understood || q.scale_in_brackets || !q.scale.is_one() || !q.percent.is_one() || !(q.number > 0.0))
    return std::nullopt;
  k = time->end + 1;
  while (k < t.size() && (t[k].text == "," || word_in(t, k, {"and", "is", "it's"}))) ++k;
  if (!word_in(t, k, {"due"})) return std::nullopt;
  ++k;
  Job job{first, 0, time, 0.0, std::nullopt, std::nullopt};
  while (k < t.size() && (t[k].text == ":" || word_in(t, k, {"on", "at", "in", "by", "date"}))) ++k;
  if (k < t.size() && t[k].is_word()) {
    job.due_unit = time_unit_word(t[k].lower);
    if (!job.due_unit) return std::nullopt;
    job.due_unit_at = k++;
  }
  if (k >= t.size() || !t[k].is_number() || t[k].joined || !(t[k].value > 0.0)) return std::nullopt;
  job.due = t[k].value;
  job.last = k;
  return job;
}

// The one unplaced list input whose words hold `word` and not `other`.
const ProcedureInput* list_named(const ReadingState& s, const std::string& word, const std::string& other) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const WordSet& words = input_vocabulary(in);
    if (!words.count(word) || words.count(other)) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

}  // namespace

void place_job_items(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* due = list_named(s, "due", "processing");
  const ProcedureInput* times = list_named(s, "processing", "due");
  if (!due || !times) return;
  std::vector<Job> jobs;
  for (size_t k = 0; k < t.size(); ++k) {
    const std::optional<std::pair<int, size_t>> label = job_label(t, k);
    if (!label) continue;
    const std::optional<Job> job = job_at(s, k, label->second);
    if (!job || label->first != static_cast<int>(jobs.size()) + 1) return;
    jobs.push_back(*job);
    k = job->last;
  }
  if (jobs.size() < 2) return;
  std::optional<TimeUnit> unit;
  for (const Job& j : jobs)
    for (const std::optional<TimeUnit>& u : {j.time->qualified.duration, j.due_unit}) {
      if (u && unit && *u != *unit) return;
      if (u) unit = u;
    }
  json::Value time_list = json::Value::array(), due_list = json::Value::array();
  for (const Job& j : jobs) {
    for (size_t k = j.first; k <= j.last; ++k) s.consumed[k] = true;
    // The unit of a due date says what the date is counted in, not what the question asks about.
    if (j.due_unit_at) s.mark_unit_words(*j.due_unit_at, *j.due_unit_at);
    time_list.push_back(json::Value::number(j.time->qualified.number));
    due_list.push_back(json::Value::number(j.due));
  }
  s.place(times->symbol, InputValue::of_json(std::move(time_list)));
  s.place(due->symbol, InputValue::of_json(std::move(due_list)));
}

}  // namespace qz::ask
