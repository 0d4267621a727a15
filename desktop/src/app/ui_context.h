#pragma once
// The interface toolkit as the application sees it beyond Dear ImGui's own calls: repaint requests
// from any thread, textures from pictures, worker threads, and the shortcut presses that the
// window's key callbacks took away from the widgets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vornik {

// A texture of the toolkit; releasing the last holder releases the texture.
struct Texture {
  uint64_t id = 0;
  uint32_t width = 0, height = 0;
  std::function<void(uint64_t)> release;
  ~Texture() {
    if (release) release(id);
  }
};

class UiContext : public std::enable_shared_from_this<UiContext> {
 public:
  virtual ~UiContext() = default;
  // Asks the window to draw another frame soon; callable from any thread.
  virtual void request_repaint() = 0;
  // A texture of straight-alpha RGBA pixels (width x height x 4 bytes), on the UI thread; `rgba`
  // is null where keeps_pixels() is false.
  virtual std::shared_ptr<Texture> make_texture(const std::string& name, const uint8_t* rgba, uint32_t width,
                                                uint32_t height) = 0;
  // False for a toolkit whose textures are bookkeeping only (no screen): figures are then measured
  // for their textures' sizes and never rasterised, as no pixel of theirs would be read.
  virtual bool keeps_pixels() const { return true; }
  // Starts a detached worker thread (WorkerThread::start_detached, a 64 MiB stack); false when it
  // cannot be started.
  virtual bool start_thread(std::function<void()> body);

  // Presses of Ctrl+K and Ctrl+Enter among the key events handed to this frame (they never reach
  // a widget).
  int ctrl_k_presses = 0;
  int ctrl_enter_presses = 0;
};

}  // namespace vornik
