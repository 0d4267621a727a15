// Questions written for each family of capabilities (fresh_*.h) the way planners, engineers and
// students write them, each set before the reader ran on it: asked once each. An answer is never
// wrong and a question that reads no exact way is never answered; the shares of complete questions
// with every value placed and answered right are printed, and the questions with an input filled
// otherwise than meant are counted and held where they stand (the aim is none).
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <vector>

#include "asked_set.h"
#include "new_user/fresh_asked10.h"
#include "new_user/fresh_asked11.h"
#include "new_user/fresh_asked12.h"
#include "new_user/fresh_asked13.h"
#include "new_user/fresh_caps15.h"
#include "new_user/fresh_chat22.h"
#include "new_user/fresh_forum23.h"
#include "new_user/fresh_ticket24.h"
#include "new_user/fresh_voice25.h"
#include "new_user/fresh_choose10.h"
#include "new_user/fresh_choose11.h"
#include "new_user/fresh_counts11.h"
#include "new_user/fresh_doubts13.h"
#include "new_user/fresh_fc8.h"
#include "new_user/fresh_fc9.h"
#include "new_user/fresh_floor21.h"
#include "new_user/fresh_habits17.h"
#include "new_user/fresh_inv8a.h"
#include "new_user/fresh_inv8b.h"
#include "new_user/fresh_inv9a.h"
#include "new_user/fresh_inv9b.h"
#include "new_user/fresh_lists10.h"
#include "new_user/fresh_lists11.h"
#include "new_user/fresh_lists12.h"
#include "new_user/fresh_lists13.h"
#include "new_user/fresh_mail19.h"
#include "new_user/fresh_nouns10.h"
#include "new_user/fresh_ops8.h"
#include "new_user/fresh_ops9.h"
#include "new_user/fresh_plain18.h"
#include "new_user/fresh_qr8.h"
#include "new_user/fresh_qr9.h"
#include "new_user/fresh_qual8.h"
#include "new_user/fresh_qual9.h"
#include "new_user/fresh_quals12.h"
#include "new_user/fresh_rates10.h"
#include "new_user/fresh_terse20.h"
#include "new_user/fresh_times11.h"
#include "new_user/fresh_verbs10.h"
#include "new_user/fresh_verbs11.h"
#include "new_user/fresh_values13.h"
#include "new_user/fresh_values14.h"
#include "new_user/fresh_verbs12.h"
#include "new_user/fresh_verbs16.h"

namespace ie {
namespace ask_fresh_questions_test {
namespace {

using Question = new_user::PractitionerQuestion;

const std::vector<testing::AskedQuestion<Question>>& asked() {
  static const std::vector<testing::AskedQuestion<Question>> all = [] {
    const std::span<const Question> sets[] = {new_user::kFreshInv8aQuestions, new_user::kFreshInv8bQuestions,
                                              new_user::kFreshFc8Questions,   new_user::kFreshQual8Questions,
                                              new_user::kFreshQr8Questions,   new_user::kFreshOps8Questions,
                                              new_user::kFreshInv9aQuestions, new_user::kFreshInv9bQuestions,
                                              new_user::kFreshFc9Questions,   new_user::kFreshQual9Questions,
                                              new_user::kFreshQr9Questions,   new_user::kFreshOps9Questions,
                                              new_user::kFreshVerbs10Questions, new_user::kFreshLists10Questions, new_user::kFreshRates10Questions, new_user::kFreshAsked10Questions, new_user::kFreshChoose10Questions, new_user::kFreshNouns10Questions, new_user::kFreshVerbs11Questions, new_user::kFreshLists11Questions, new_user::kFreshChoose11Questions, new_user::kFreshCounts11Questions, new_user::kFreshAsked11Questions, new_user::kFreshTimes11Questions, new_user::kFreshAsked12Questions, new_user::kFreshQuals12Questions, new_user::kFreshLists12Questions, new_user::kFreshVerbs12Questions, new_user::kFreshValues13Questions, new_user::kFreshDoubts13Questions, new_user::kFreshAsked13Questions, new_user::kFreshLists13Questions, new_user::kFreshValues14Questions, new_user::kFreshCaps15Questions, new_user::kFreshVerbs16Questions, new_user::kFreshHabits17Questions, new_user::kFreshPlain18Questions, new_user::kFreshMail19Questions, new_user::kFreshTerse20Questions, new_user::kFreshFloor21Questions, new_user::kFreshChat22Questions, new_user::kFreshForum23Questions, new_user::kFreshTicket24Questions, new_user::kFreshVoice25Questions};
    return testing::ask_each<Question>(sets);
  }();
  return all;
}

TEST(AskFreshQuestions, AnAnswerIsRightAndAQuestionThatReadsNoExactWayIsNotAnswered) {
  EXPECT_GE(testing::expect_right_or_unanswered(asked(), "fresh"), 200u);
}

TEST(AskFreshQuestions, ValuesLandInTheInputsMeant) {
  // Every such question is a fault of the reader; the bound holds the reader where it stands (6 of
  // the first six sets, 4 of the six written after them, 9 of the first six sets of ways of writing
  // (15 before their rules), 7 of the second six (16 when they were written), 2 of the four sets
  // written after them (5 when they were written), 2 of the four sets written last (4 when they were
  // written): none answered, and none filled otherwise where the reader before them was right; 29
  // since a name that counts its thing, "Machine 1 times", no longer leaves its number a value, 28
  // since a lead time in weeks beside a week of 5 working days takes that week, 26 since breaks
  // written for two shifts at once, "two 15-minute breaks", are neither a time of their own nor
  // taken off each shift, 23 since a count of things, "25 subgroups", "6 samples", "900 units", is
  // never the amount per one of them, 20 since a time per shift beside a demand per week or day,
  // with no shifts per week or day stated, leaves both inputs empty, 16 since a time beside a rate
  // that found no input is brought into the rate's period, and an output per day or per shift is
  // not set beside capacities per hour, 15 since a time named as another, "handle time 3 min", is
  // never the time a goal of service is bounded by; 16 with the set of values joined by verbs
  // written after them, 1 when it was written: an ideal cycle in seconds placed beside a planned
  // time in hours and a downtime in minutes that are not); 15 since in "regress Y on X" the list
  // labelled by Y's words is the dependent variable's, whatever order the lists are written in; 10
  // since a shorter row of one machine's times is left out, a value before "then" heads the series
  // after it, a rate per hour over a day of so many hours is an amount per day, and two incomplete
  // questions' intended inputs hold the values written in their inputs' own units; on another
  // branch 13 since a sum of money goes into no share ("$40 each" is no holding rate), a length of
  // use counted in things ("2,000 cycles") is no time in hours, and one part of an inventory
  // position stated beside another ("120 on hand and 40 on order") is not the position, 11 since a
  // letter of a run of item labels ("A 4 min, B 3 min, C 6 min") is no symbol, and a value whose
  // words name a list input above an input of one number ("variable costs 5 and 7" beside a fixed
  // cost) is no value of that input, 10 since a total of money written bare beside one with a
  // scale, "goods costing 3.6" beside "$450k", is not placed; 7 with both and with the set of
  // business number habits written after them, 3 of it when it was written: an ideal cycle of 30
  // seconds placed as 30 beside two shifts of 8 hours and a downtime in minutes that are not, the
  // unit cost of $12 placed as the holding cost where the holding is 25% of it per annum, and "2
  // times per 100k hours" placed as a failure rate of 2; 3 since a holding cost written as a share
  // of one unit price stated apart takes that share of the price, not the price, lists after a
  // site's name are that site's scores and no weights, and a time left in seconds beside times in
  // minutes and hours that no input took is left empty; 3 with the set of plain everyday questions
  // written after them, none of it when it was written; 10 with the set of questions as written in
  // work emails, chats and forum posts after them, 7 of it when it was written; 6 since "2 x 8-hour
  // shifts" are a time with each shift's breaks taken off and never the count of shifts, a demand per
  // month beside counted shifts of so many productive hours fills neither, a room for 3 plus the one
  // being served holds 4, and the count an audit turns up is no count of units inspected; 5 since
  // "fails 2 times per 100,000 hours" is read as 2 failures in that stretch of time, not a rate of 2;
  // 2 since rates and times in minutes beside a rate left to fill are brought into hours, and rows
  // under a heading that names the scores are the scores' rows and no weights; 5 with the set of
  // terse notes and textbook exercises written after them, 4 of it when it was written; 3 since a
  // point and its load written as a triple among several and numbers written between bars are not
  // placed by their order; 2 since values labelled by consecutive months form the one series,
  // oldest first, rather than the first of them alone; 4 with the set of people who use the field
  // without its methods' names, 2 of it when it was written: "once in 20 cycles" placed as a service
  // level of 20 and a system's and one unit's reliability placed by their order, both no longer; 5 with
  // the set of forum posts, 3 of it when it was written: a limit said not to exist read as a zero and
  // one of two rules joined by "or" taken, both no longer; 5 with the set of work tickets, 2 of it
  // when it was written: of two shares joined by "or" ("1% or 2%") the second placed, no longer; 4
  // with the set of dictated and second-language questions, 5 of it when it was written: "twelve
  // hundred" placed as 12, another number placed as the smoothing constant said "zero point two five",
  // "two or three tellers" placed as 3, an MTBF named with its owner, "the MTBF of our compressor is",
  // placed as the mission time, and "two dollars fifty" placed as 2, none of them any longer).
  // The 4 left are the same kind: a time in weeks beside values per day or in hours, turned into
  // days or hours at 7 days a week, or a lead time in days beside a review period in weeks turned
  // into weeks so, where the sets count the working days as unstated; the message names the
  // conversion ("1 week = 7 days"), and none is answered.
  EXPECT_LE(testing::filled_otherwise_than_meant(asked(), "fresh"), 4u);
}

TEST(AskFreshQuestions, CompleteQuestionsAnsweredRight) {
  size_t right = 0;
  for (const auto& a : asked())
    right += a.q->complete && a.solved() && a.capability() && testing::same_inputs(a.response.find("inputs"), a.meant);
  std::printf("fresh complete questions answered right: %zu\n", right);
  // Where the reader stands (222 before a capability taking inputs of the same kinds that reads no
  // stated value fully, or gives no result asked, kept a question that names the capability by its
  // own words from being answered; 240 with the set of values joined by verbs, before a learning
  // rate told by its curve's percentage and an output told by the day it was made; 247 before a
  // question that asks something of a capability whose name names its leading result alone is
  // answered that result; 249 before a queue whose question says nothing of a service that takes
  // the same time every time is read as the plain single-server one, and vehicles that pull in or
  // turn up are arrivals, before a word counting one of a thing, "one clerk", "a single inspector",
  // "each one costs", was taken to change no value, before a value before "then" heading the series
  // after it and a rate per hour over a day of so many hours read as an amount per day, before a
  // question asking a capability that gives whichever of its quantities is left unstated, Little's
  // law, is answered that quantity, and before the lunch and breaks of one shift came off its
  // planned or available time; 251 before a mission the unit runs or operates was its reliability's
  // time; 252 before a result asked by its everyday name closed by the place it stands in, "on the
  // phones", is asked by that name, and before an ordinal before the verb asked, "what will the
  // 25th cost?", was the unit number and a unit's cost asked that way its result; 253 before the
  // word saying which period, "last month", beside values all per that period; 254 before a
  // plus-or-minus alone, "within ±4%", was the accuracy that writes one, and "within 5% of the
  // mean" the accuracy counted as a share of the mean; 262 with the set of business number habits
  // written after them, 13 of its 42 complete questions when it was written, 262 before the rules
  // above joined them, 268 before the quantity Little's law leaves unstated, the asked name closed
  // by its place, the series after "then" and the day of so many hours joined them, 275 before the
  // rules of the shift's breaks, the mission run, the ordinal asked, the plus-or-minus and the
  // cost of materials did; 284 with the set of plain everyday questions written after them, none
  // of its 40 complete questions right when it was written, before results asked by the field's
  // everyday names ("economic run size", "how many bins"), words that change no value ("last
  // year" of values per year, "the usual method", "wait in line" of the wait in line) no longer
  // withheld the answer, an amount was read for the one period its clause names, a count of
  // servers told the queues apart and a holding share took its one unit price; 347 with the set of
  // questions as written in work emails, chats and forum posts, 2 of its 39 complete questions when it
  // was written, before the answer led with the result asked, words naming no value here (a
  // production line, past periods, a sample drawn every shift) withheld no answer, the field's
  // everyday words for ten methods found them, a sum of money no input's words took was the cost of
  // its period or of one unit, a learning curve's count was told by the question's own noun, and
  // "2 x 8-hour shifts" were a time; 369 with the set of terse notes and textbook exercises, 5 of its
  // 32 complete questions when it was written, before a mean and a standard deviation of one time
  // were named across a noun, things told to average so many per item were counted, contents of a
  // holder per period were a rate, a volume left for the one input of its period was placed, things
  // counted by "how many" that name no quantity were the result asked, and the field's everyday
  // words found twenty more methods; 385 before verbs standing as their clause's verb, a material
  // or a made thing beside a value, words that say which things a result is of, past periods after
  // a value, verbs of using stock and of places a defect can go, values labelled by months, units
  // in square brackets and a stated round-the-clock calendar no longer withheld or misplaced a
  // value; 403 before a rival of another family that cannot take the stated values asked for no
  // telling-apart word, names of days and months used as labels, the field's capitals for things
  // and its words part, lot and job raised no doubt, an order's fee or a PO raised was its order
  // cost, a count of things went into no length of time, results were asked by the field's
  // everyday words and a forecast by its period alone; 424 before a verb of the thing priced, "wax
  // and wick run $4.50", "goes for $9", was no period of its own; 426 before the costs of stock told
  // by the act they pay for, "keeping one hose on the shelf for a year runs $3", an acceptance number
  // told as a limit on the defectives, a lot size said with "is" and a total test time formed from
  // units times the hours each ran; 462 before asked words that change nothing of the answer, the
  // things handled, a period, a word of chance or the method ordered by name, "ABC it", no longer
  // held an answer back, nor a unit of measure or of time the values are already in, a contraction,
  // a negation of the capability's own event or a word saying when a value holds; before a rival
  // that cannot give the asked result, a result's own letter, the word after a value naming it and
  // the words of how a queue's service varies told what a question asks; before verbs after their
  // subject, records joined by "plus" or written one sentence each, rows of scores under a heading,
  // what a plant can make, money per named thing, a share left for the one input that takes it, a
  // c chart's defect words and the output "we did" were placed; 503 before a result was named by its
  // letter written as the unknown, by the capability's name heading its values, by a list of results
  // or by the verb of its noun, before asked words of the result's own kind, optimum words of the
  // capability's own and things counted or named twice raised no doubt, before a capability's own
  // phrase or the words of its inputs told it from a rival, before spare stock, a bracketed spread,
  // price breaks written quantity first and servers counted beside their place were placed, and with
  // the set of people who use the field without its methods' names, 1 of it when it was written;
  // 556 with the set of chat and team messages, 5 of it when it was written, before a chance, share
  // or count was asked by its event or its things, before decisions were asked in everyday words
  // ("which order gets the batch done soonest"), before verbs of doing, "this policy" and a short form
  // spelling an input raised no doubt, before forecast and actual lists were told by their words and
  // a rival ruled out by the question's own words, and before verbs of queues and OEE, bounds in a
  // limit's unit, required ranges, slashed lists and the last periods averaged were placed; 618
  // with the set of forum posts, 5 of it when it was written, before chat shorthand ("4d", "lt",
  // "ea", small method letters), lists with bars, spaced slashes, weekday or letter labels and
  // points one clause each, sample sizes, counts before their noun, "each" of a counted set, the
  // everyday words of a queue's line and of Little's law and a chart's limits asked by what is
  // charted were read; 655 with the set of work tickets, 5 of it when it was written, before values
  // after a label and a colon with the unit in the label's brackets, year-value pairs, rows of
  // seasons by year, results asked in everyday words ("what goes in for October", "seats to cover
  // costs", "how likely is one still running", "where do I draw the lines"), words and phrases that
  // change nothing ("on hand", "pls", a thing's number "sku 4471", "one" standing for a thing named),
  // k of n told as "needs 3 of them running", the rival's trade words, verbs of a standard time's
  // rating and allowance, costs told in running prose ("add up to", "a drum costs") and OEE's three
  // units of time brought into one were read);
  // raised as the reader answers more.
  EXPECT_GE(right, 733u);
}

}  // namespace
}  // namespace ask_fresh_questions_test
}  // namespace ie
