#pragma once
// The engine's two JSON entries: a solve request as JSON text to the Answer as JSON text, and a
// figure request to the list of figures as JSON text. The solve entry keeps each thread's last
// SOLVED answer, which the figure entry that follows on the same thread reuses.
#include <memory>
#include <string>
#include <string_view>

#include "figures/budget.h"
#include "pack/model_pack.h"

namespace qz {

std::string solve_json(const ModelPack& model, std::string_view request);
// The figures as a JSON array; a request whose "budget" is no whole number from 0 to 400 is
// answered {"outcome": "UNRECOGNIZED_FORMAT", "message": ...} naming it, as the solve entry answers
// a request that is not JSON.
std::string figures_json(const ModelPack& model, std::string_view request);
// The figure entry with its own solver.
std::string figures_json(const ModelPack& model, std::string_view request, const fig::FigureEnv& env);
// The figures of a request solved on this thread first, as the desktop asks for them: one count of
// the request's text serves both entries.
std::string solved_figures_json(const ModelPack& model, std::string_view request);

// A request's "inputs": an object of name to value, or an array of [name, value] pairs (an
// element that is not a pair gives the empty name or a null value); at most `limit` of them.
InputList request_inputs(const json::Value& request, size_t limit);
// The same, the inputs' arrays and objects shared with the request rather than copied.
InputList request_inputs(const std::shared_ptr<const json::Value>& request, size_t limit);

}  // namespace qz
