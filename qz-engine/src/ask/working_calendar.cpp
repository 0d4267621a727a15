// Conversions by the working calendar a question writes: the counts it states, chained where one
// alone does not reach ("5 days a week x 50 weeks a year"), and the same by every chain.
#include "ask/working_calendar.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz::ask {

namespace {

// The span of the calendar a unit is counted in (hours, days, weeks, months, years) and how many of
// that span's own unit it is: a minute is 1/60 of an hour, a fortnight 2 weeks, a quarter 3 months.
struct Span {
  int level;
  mpq_class size;
};

std::optional<Span> span_of(TimeUnit u) {
  switch (u) {
    case TimeUnit::Second: return Span{0, mpq_class(1, 3600)};
    case TimeUnit::Minute: return Span{0, mpq_class(1, 60)};
    case TimeUnit::Hour: return Span{0, 1};
    case TimeUnit::Day: return Span{1, 1};
    case TimeUnit::Week: return Span{2, 1};
    case TimeUnit::Fortnight: return Span{2, 2};
    case TimeUnit::Month: return Span{3, 1};
    case TimeUnit::Quarter: return Span{3, 3};
    case TimeUnit::Year: return Span{4, 1};
    case TimeUnit::Shift: return std::nullopt;
  }
  return std::nullopt;
}

// The spans below a month are the working calendar's; months and years are the civil calendar's.
constexpr int kMonth = 3;
constexpr int kYear = 4;

// One link between two spans: how many of the shorter in one of the longer.
struct Link {
  int longer, shorter;
  mpq_class count;
  std::string text;
};

// A chain of links from one span to another: how many of the last span in one of the first.
struct Chain {
  mpq_class count;
  std::vector<std::string> texts;
};

void chains(const std::vector<Link>& links, int at, int to, std::vector<bool>& used, std::vector<bool>& seen, Chain so_far,
            std::vector<Chain>& out) {
  if (at == to) {
    out.push_back(std::move(so_far));
    return;
  }
  seen[at] = true;
  for (size_t k = 0; k < links.size(); ++k) {
    if (used[k]) continue;
    const Link& l = links[k];
    const int next = l.longer == at ? l.shorter : l.shorter == at ? l.longer : -1;
    if (next < 0 || seen[next]) continue;
    Chain c = so_far;
    c.count *= l.longer == at ? l.count : 1 / l.count;
    c.texts.push_back(l.text);
    used[k] = true;
    chains(links, next, to, used, seen, std::move(c), out);
    used[k] = false;
  }
  seen[at] = false;
}

std::string plural(TimeUnit u) { return std::string(time_unit_name(u)) + "s"; }

}  // namespace

std::string Calendar::written() const {
  std::string out;
  for (const CalendarCount& c : counts) out += (out.empty() ? "" : ", ") + c.text;
  return out;
}

std::optional<CalendarFactor> calendar_factor(const Calendar& calendar, TimeUnit from, TimeUnit to) {
  const std::optional<Span> a = span_of(from), b = span_of(to);
  if (!calendar.any() || !a || !b || a->level == b->level || std::min(a->level, b->level) >= kMonth) return std::nullopt;
  const TimeUnit longer = a->level > b->level ? from : to, shorter = a->level > b->level ? to : from;
  const std::string counted = plural(shorter) + " in a " + time_unit_name(longer);
  if (!calendar.disagreement.empty())
    return CalendarFactor{std::nullopt, "", calendar.disagreement + ": how many " + counted + " is not plain"};
  std::vector<Link> links;
  for (const CalendarCount& c : calendar.counts) {
    const std::optional<Span> u = span_of(c.unit), p = span_of(c.period);
    if (!u || !p || u->level >= p->level) continue;
    links.push_back({p->level, u->level, c.count * u->size / p->size, c.text});
  }
  links.push_back({kYear, kMonth, 12, "12 months a year"});
  std::vector<Chain> found;
  std::vector<bool> used(links.size(), false), seen(kYear + 1, false);
  chains(links, a->level, b->level, used, seen, Chain{1, {}}, found);
  const std::string written = "the working calendar written (" + calendar.written() + ")";
  if (found.empty()) return CalendarFactor{std::nullopt, "", written + " gives no count of " + counted};
  // How many `to` one `from` makes by a chain, and how many of the shorter unit one of the longer.
  auto factor_of = [&](const Chain& c) { return mpq_class(c.count * a->size / b->size); };
  auto each_of = [&](const Chain& c) { return a->level > b->level ? factor_of(c) : mpq_class(1 / factor_of(c)); };
  auto by = [](const Chain& c) {
    std::string text;
    for (const std::string& t : c.texts) text += (text.empty() ? "" : " x ") + t;
    return text;
  };
  const Chain* shortest = &found.front();
  for (const Chain& c : found) {
    if (c.count != found.front().count)
      return CalendarFactor{std::nullopt, "",
                            written + " gives two counts of " + counted + ": " + exact_number_text(each_of(found.front())) +
                                " by " + by(found.front()) + ", " + exact_number_text(each_of(c)) + " by " + by(c)};
    if (c.texts.size() < shortest->texts.size()) shortest = &c;
  }
  const mpq_class factor = factor_of(*shortest);
  const mpq_class each = each_of(*shortest);
  const bool working = shorter <= TimeUnit::Day || longer == TimeUnit::Year;
  std::string named = std::string("1 ") + time_unit_name(longer) + " = " + exact_number_text(each) + " " +
                      (working ? "working " : "") + plural(shorter);
  if (each == 1) named.pop_back();
  if (shortest->texts.size() > 1 || a->size != 1 || b->size != 1) named += " by " + by(*shortest);
  return CalendarFactor{factor, named, ""};
}

}  // namespace qz::ask
