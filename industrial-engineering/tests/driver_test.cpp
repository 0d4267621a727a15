// The developer driver's request lines: a request whose procedure panics is answered as a
// computation that stopped, and the next request is answered as usual.
#include <gtest/gtest.h>

#include <string>

#include "../tools/solve_request.h"
#include "pack/load_model_pack.h"
#include "py/value.h"

namespace driver_test {

namespace {

// Stands in for the real dispatcher: the key "panics" raises a panic, and any other key is solved
// with y = 1.0 and residual 0, whatever its arguments.
qz::NativeOutcome panicking_hook(std::string_view key, const qz::ArgMap& args) {
  if (key == "panics") qz::py_panic("already borrowed");
  return qz::NativeOutcome::solved({{"y", qz::json::Value::number_text("1.0"), ""}}, 0.0);
}

}  // namespace

TEST(Driver, APanickingRequestIsAnsweredAndTheLoopGoesOn) {
  qz::ModelPack pack = qz::load_model_pack(R"({"kinds": {}, "relations": [], "procedures": [
      {"key": "panics", "name": "Panics", "primary": "y", "native": true, "inputs": [],
       "outputs": [{"symbol": "y", "kind": "number", "meaning": "Y"}]},
      {"key": "fine", "name": "Fine", "primary": "y", "native": true, "inputs": [],
       "outputs": [{"symbol": "y", "kind": "number", "meaning": "Y"}]}]})")
                           .value();
  // Set after loading, so that both procedures, marked native in the document, are answered by the
  // stub.
  pack.native_hook = &panicking_hook;
  // At this level the panic escapes to the caller; answer_request_line is the one that turns it
  // into a reply and a line on stderr.
  EXPECT_THROW((void)ie::tools::solve_request_text(pack, R"({"key": "panics"})"), qz::Panic);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ie::tools::answer_request_line(pack, R"({"key": "panics"})"),
            R"({"outcome":"INTERNAL_ERROR","message":"This computation stopped unexpectedly. )"
            R"(Try other inputs.","value":null,"unit":null})");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "qz-cli: the computation panicked: already borrowed\n");
  std::string fine = ie::tools::answer_request_line(pack, R"({"key": "fine"})");
  // Finding the text at position 0 makes this a prefix check, which leaves the rest of the reply
  // open.
  EXPECT_EQ(fine.rfind(R"({"outcome":"SOLVED","message":"","value":1.0,)", 0), 0u) << fine;
}

}  // namespace driver_test
