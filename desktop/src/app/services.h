#pragma once
// What the interface uses of the desktop's data, compute and self-test layer: the built-in model,
// the capability and index documents, the capability form, routing and search, the answer view,
// the figures and the two worker bodies. The interface reaches that layer only through this header.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/channel.h"
#include "app/ui_context.h"
#include "json/json.h"
#include "math/eq_run.h"

namespace vornik {

// The one built-in model.
struct ModelEntry {
  const char* model_id;
};
const ModelEntry& builtin_model();

// One capability of the capability document.
struct CapData {
  std::string name;
  std::string purpose;
  std::vector<EqRun> eq;
  std::optional<qz::json::Value> math;
  std::vector<qz::json::Value> conditions;
  std::vector<qz::json::Value> cond_math;  // null where a condition has no typeset form
  std::map<std::string, std::pair<std::string, std::string>> example;  // symbol -> value, unit
};
// The capability document's record of a key, or null.
const CapData* find_capability(std::string_view key);

struct IndexCapability {
  std::string key, title, kind;
};
struct IndexTopic {
  std::string name;
  std::vector<IndexCapability> caps;
};
struct IndexModel {
  std::string id, display, field, summary, version;
  std::vector<IndexTopic> topics;
};
// The index document's models, in document order.
const std::vector<IndexModel>& model_index();

std::string window_title();
std::string app_id();

// Runs the self-test, writes its report to standard output and gives the exit code.
int run_selftest();

struct SearchResult {
  std::string key, title, topic, model_display;
  const char* model_id = "industrial_engineering";
  float score = 0;
};
std::vector<SearchResult> search_model(std::string_view query, size_t limit);

struct RoutedInput {
  std::string symbol, value, unit;
};
// A question that a capability reads.
struct Reading {
  SearchResult capability;
  std::vector<RoutedInput> inputs;
  std::vector<SearchResult> alternatives;
  std::string outcome;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  bool has_answer = false;
};
// A question that no capability reads.
struct RouteFailure {
  std::string message;
  std::vector<SearchResult> candidates;
};
using Route = std::variant<Reading, RouteFailure>;
Route route_question(std::string_view question);

struct FormRow {
  std::string symbol, meaning, declared_unit, type;
  std::vector<std::string> choices;
  std::string value, unit_text, example_value, example_unit;
  bool required = true;
};
struct CapabilityForm {
  std::string key;
  std::vector<FormRow> rows;
  std::optional<std::string> target;
  std::optional<std::string> example_target;
  std::string model = "industrial_engineering";
  bool target_choice = false;
};
std::optional<CapabilityForm> build_form(std::string_view key);

struct AnswerRow {
  std::string symbol, label, shown, exact, unit;
};
struct AnswerView {
  std::string outcome;
  std::string message;
  std::vector<AnswerRow> rows;
  std::string method_line;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0;
  bool solved = false;
};

struct FigurePicture {
  std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
  uint32_t width = 0, height = 0;
};
struct RenderedFigure {
  std::string slug, title, caption, svg;
  std::shared_ptr<const FigurePicture> picture;
};

struct Computed {
  AnswerView view;
  std::string request_text;
  std::vector<RenderedFigure> figures;
  uint64_t request_no = 0;
  bool dark = false;
};
struct FiguresOnly {
  std::vector<RenderedFigure> figures;
  uint64_t request_no = 0;
  bool dark = false;
};
using WorkerMessage = std::variant<Computed, FiguresOnly>;
using ResultsSender = Sender<WorkerMessage>;
using ResultsReceiver = Receiver<WorkerMessage>;

// What one compute thread owns.
struct ComputeJob {
  ResultsSender sender;
  std::shared_ptr<UiContext> context;
  CapabilityForm form;
  const ModelEntry* model = nullptr;
  uint64_t request_no = 0;
  bool dark = false;
};
void compute_worker(ComputeJob job);

struct RerenderJob {
  ResultsSender sender;
  std::shared_ptr<UiContext> context;
  std::vector<RenderedFigure> figures;
  uint64_t request_no = 0;
  bool dark = false;
};
void rerender_worker(RerenderJob job);

// A figure as the page shows it: the figure and, when it has a picture, its texture.
struct FigureTexture {
  RenderedFigure figure;
  std::shared_ptr<Texture> texture;
};
std::vector<FigureTexture> figure_textures(UiContext& context, std::vector<RenderedFigure> figures);

// Builds the model record and the reader's search index ahead of the first search.
void warm_up_model();

}  // namespace vornik
