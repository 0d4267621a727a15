#pragma once
// An interface context without a window for tests and benchmarks: textures are bookkeeping only,
// and workers run at once, on the calling thread (or, while `hold` is set, wait in `held` until the
// test runs them).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui_context.h"

namespace vornik {

class SyncUi final : public UiContext {
 public:
  void request_repaint() override {}
  std::shared_ptr<Texture> make_texture(const std::string&, const uint8_t*, uint32_t w, uint32_t h) override {
    auto t = std::make_shared<Texture>();
    t->id = 1;
    t->width = w;
    t->height = h;
    ++*textures;
    t->release = [count = textures](uint64_t) { --*count; };
    return t;
  }
  // No pixel of a texture is read here: figures are measured, not rasterised.
  bool keeps_pixels() const override { return false; }
  bool start_thread(std::function<void()> body) override {
    if (hold) held.push_back(std::move(body));
    else body();
    return true;
  }

  bool hold = false;
  std::vector<std::function<void()>> held;
  // The textures made and not yet released.
  std::shared_ptr<int> textures = std::make_shared<int>(0);
};

}  // namespace vornik
