#pragma once
// What tells two capabilities that take inputs of the same kinds apart in a question: beside their
// names, the everyday terms of one that the question writes, the stated values that only one of
// them takes, and whether the one asked for can give the result asked.
#include "ask/reading.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question writes whole one of the capability's everyday terms ("single teller",
// "street grid") that the other capability's name, keywords and terms do not also say.
bool writes_own_term(const ProcedureRecord& cap, const ProcedureRecord& other, const WordSet& question);

// The same in two steps, for one capability told from many others: the words of each of its
// everyday terms the question writes whole, by words none of its inputs' meanings hold (the same
// whichever the other is), then whether the other says one of them too.
std::vector<KeptWords> own_terms_written(const ProcedureRecord& cap, const WordSet& question);
bool writes_own_term(const std::vector<KeptWords>& written, const ProcedureRecord& other);

// Whether a reading takes the question's stated values worse than another reading of it: it leaves
// more of its required inputs empty (beyond those held back for a word beside their value) or more
// stated values unplaced. The values the question states then tell the better reading's capability
// from this one, as a word of its name would.
bool takes_stated_values_worse(const Reading& r, const Reading& than);

// Whether another capability's reading of a question gives an answer of its own beside a reading
// that takes every stated value: it takes the stated values as fully (no required input left empty,
// no value unplaced, beyond that reading's) and gives a result the question asks for wherever that
// reading does. One that does not is no reading of the question: the values and the asked result
// fit the one capability alone, whatever word of its name the question leaves out.
bool reads_question_too(const Reading& other, const Reading& r);

// Whether the question writes whole a keyword or an everyday term of the capability ("ROP", "mean
// flow time"): its words, not only the kinds of its values, say the question is about it.
bool written_by_own_words(const ProcedureRecord& cap, const WordSet& question);

// Whether a reading takes none of the question's stated values where another reading of it takes
// some: a capability of another field with inputs of the same kinds is then no reading of the
// question at all ("exponential" said of a service time names no failure rate).
bool takes_no_stated_value(const Reading& r, const Reading& than);

// Whether two capabilities belong to one family of the field (the topic before its " / "): only
// there do the values a question states tell one from the other; a capability of another family
// that takes values of the same kinds is told apart by words alone.
bool same_family(const ProcedureRecord& a, const ProcedureRecord& b);

// Whether the capability is named by one choice of a choice input of another capability of its
// family ("Earliest due date (EDD) sequence" by edd among fcfs, spt, lpt, edd, cr) while the reading
// of that other capability placed another of its choices from the question's words: the question
// names another method than this capability's.
bool named_by_another_choice(const ProcedureRecord& cap, const ProcedureRecord& chooser, const Reading& chosen);

// Whether the reading's capability gives the result it asks for from what was placed: a result its
// meaning says is given only when an optional input is ("reliability ... (when a time is given)")
// is not given while that input is empty.
bool gives_asked_result(const ProcedureRecord& cap, const Reading& r);

// Whether the question writes every word of the meaning of the result the reading asks for
// ("tracking signal of each period") while no result of the other capability, one of the same
// family, is called so.
bool asks_own_result(const ProcedureRecord& cap, const Reading& r, const ProcedureRecord& other, const WordSet& question);

// Of two complete readings with the question's words, whether `better` is the one the question's
// everyday terms name: it writes a term of `better`'s capability that `other`'s lacks, and none of
// `other`'s that `better`'s lacks.
bool named_by_terms(const ProcedureRecord& better, const ProcedureRecord& other, const WordSet& question);

// Readings in order, best first: a reading the question's words do not tell from a capability with
// the same inputs (it holds the doubt that says so) goes after that capability's reading where the
// other's name says nothing its own does not ("M/M/1 queue" beside "M/D/1 queue (constant service
// time)"), and that reading is told from it, reads the question as fully and scores within `close`
// times of it. The question leaves out what makes it the marked one of the two, so it is about the
// plain one.
void put_told_neighbours_first(const ModelPack& model, std::vector<Reading>& readings, float close);

// Readings in order, best first: a reading that gives no result the question asks for goes after
// the reading of a capability that gives one, where its own capability takes every input that one
// requires and is given one more, and that reading reads the question as fully and scores within
// `close` times of it ("how many should we order each time?" asks the economic order quantity, not
// the yearly cost of an order quantity given).
void put_asked_results_first(const ModelPack& model, std::vector<Reading>& readings, float close);

}  // namespace qz::ask
