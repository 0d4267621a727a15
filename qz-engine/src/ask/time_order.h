#pragma once
// The order in time a list's items are written in, where the question says it in words ("from
// oldest to newest", "newest first", "most recent first"), and the order an input keeps its items in
// by its meaning ("observations in time order (oldest first)").
#include <optional>

#include "ask/tokens.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::ask {

enum class TimeOrder { OldestFirst, NewestFirst };

// The order the words beside the list from `first` to `last` give it: read after the list up to the
// next value or the end of its clause, else before it back to the previous value or the clause's
// start. None when no words say it.
std::optional<TimeOrder> stated_time_order(const Tokens& t, size_t first, size_t last);

// The order the input's meaning keeps its items in; none when its meaning says none.
std::optional<TimeOrder> input_time_order(const ProcedureInput& in);

// Whether the input is a series of observations kept in an order in time ("observations in time
// order (oldest first)"): one number a period.
bool observation_series(const ProcedureInput& in);

// A list written from `first` to `last` put in the order its input keeps: turned round where the
// words give it the opposite order ("weights 0.5, 0.3, 0.2, newest first" into weights kept oldest
// first). True when the words give the list an order in time at all.
bool keep_input_order(const Tokens& t, const ProcedureInput& in, size_t first, size_t last, json::Value& list);

// Whether a list of weights for an input that keeps its periods in an order in time is written
// heaviest first with no words of order ("using weights of 0.6, 0.3 and 0.1"): the heaviest weight
// usually falls on the latest period, so which period bears which weight is left open.
bool weights_order_open(const Tokens& t, const ProcedureInput& in, size_t first, size_t last, const json::Value& list);

}  // namespace qz::ask
