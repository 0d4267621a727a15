#pragma once
// The records that the figure builders share: an answer's outputs, the quantities a figure plots,
// the declared inputs, what a builder hands over and the finished figure.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/input_value.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::fig {

// One output of an answer as the figures read it.
struct AnswerOutput {
  std::string symbol;
  std::string unit;
  std::string meaning;  // empty when the capability declares none
  json::Value value;
};
using Outputs = std::vector<AnswerOutput>;

// A numeric output to read: the whole output, or entry `index` (from 0) of a list output.
struct SeriesRef {
  enum class Kind : uint8_t { Whole, Entry };
  Kind kind = Kind::Whole;
  std::string symbol;
  size_t index = 0;
  static SeriesRef whole(std::string s) { return {Kind::Whole, std::move(s), 0}; }
  static SeriesRef entry(std::string s, size_t i) { return {Kind::Entry, std::move(s), i}; }
  bool is_whole() const { return kind == Kind::Whole; }
  bool operator==(const SeriesRef&) const = default;
};

// One declared input of the capability, in declaration order.
struct InputDescriptor {
  std::optional<double> lower;
  std::optional<double> upper;
  const ProcedureInput* declaration = nullptr;  // null for a formula capability's symbol
  std::string symbol;
  std::string meaning;
  std::string type;  // "number" when the input declares none
  std::string unit;
  std::vector<std::string> choices;
  bool required = false;
};

// What a figure builder hands over: plain title and caption, and the body's SVG elements (texts
// inside already escaped; may hold the clip placeholder "CLIPID").
struct FigureParts {
  std::string title;
  std::string body;
  std::string caption;
};

// One finished figure.
struct Figure {
  std::string slug;
  std::string title;
  std::string svg;
  std::string caption;
  bool operator==(const Figure&) const = default;
};

// The shared description of one answer that every builder reads.
struct FigureContext {
  std::string primary;
  std::vector<AnswerOutput> outputs;
  std::vector<SeriesRef> series;
  std::string headline;
  std::vector<InputDescriptor> inputs;
  std::optional<std::string> label_output;
  InputList user_inputs;
};

}  // namespace qz::fig
