#pragma once
// A solve request as JSON text to the Answer as JSON text, through the engine's solve on the
// industrial-engineering model record. A developer's driver: the product's JSON entry (with the
// thread's last-answer cell) belongs to the engine.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/solve.h"
#include "engine/thread_edge.h"
#include "json/json.h"
#include "lib/input_from_json.h"
#include "lib/model.h"

namespace ie::tools {

// {"key": ..., "inputs": {symbol: value, ...} or [[symbol, value], ...], "target": ...} to the
// Answer's JSON text; a text that is not JSON gives
// {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}.
inline std::string solve_request_text(const qz::ModelPack& pack, std::string_view request) {
  auto parsed = qz::json::parse(request);
  if (parsed.is_err()) {
    qz::json::Value error = qz::json::Value::object();
    error.append("outcome", qz::json::Value::string("UNRECOGNIZED_FORMAT"));
    error.append("message",
                 qz::json::Value::string("not a JSON request: " + parsed.error().to_string()));
    return qz::json::write(error);
  }
  const qz::json::Value& req = parsed.value();
  qz::InputList inputs;
  std::string key;
  std::optional<std::string> target;
  if (req.is_object()) {
    if (const qz::json::Value* k = req.find("key"); k && k->is_string()) key = k->text();
    if (const qz::json::Value* t = req.find("target"); t && t->is_string()) target = t->text();
    if (const qz::json::Value* in = req.find("inputs")) {
      if (in->is_object()) {
        inputs.reserve(in->members().size());
        for (const qz::json::Member& m : in->members())
          inputs.emplace_back(m.key, qz::input_from_json(m.value));
      } else if (in->is_array()) {
        inputs.reserve(in->items().size());
        for (const qz::json::Value& e : in->items()) {
          std::string symbol;
          qz::json::Value value;
          if (e.is_array() && !e.items().empty() && e.items()[0].is_string())
            symbol = e.items()[0].text();
          if (e.is_array() && e.items().size() >= 2) value = e.items()[1];
          inputs.emplace_back(std::move(symbol), qz::input_from_json(value));
        }
      }
    }
  }
  qz::Answer answer = qz::solve(pack, key, inputs, target);
  return qz::answer_to_json(answer);
}

// One request line of the driver's loop, at the edge of its thread: a request whose computation
// panics is answered with the stopped Answer, its message on the standard error stream, and the
// loop goes on with the next line.
inline std::string answer_request_line(const qz::ModelPack& pack, std::string_view request) {
  return qz::run_at_thread_edge([&] { return solve_request_text(pack, request); },
                                [](const std::exception& panic) {
                                  std::fprintf(stderr, "qz-cli: the computation panicked: %s\n",
                                               panic.what());
                                  return qz::answer_to_json(qz::answer_stopped());
                                });
}

}  // namespace ie::tools
