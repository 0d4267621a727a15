#pragma once
// A capability page's figures as textures of the interface: each picture uploaded once, on the
// interface's thread, as an OpenGL texture the toolkit draws with ImGui::Image.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/rendered_figure.h"

namespace vornik {

// An uploaded picture; released with its owner.
class FigureTexture {
 public:
  FigureTexture(uint32_t gl_name, std::string name, uint32_t width, uint32_t height)
      : gl_(gl_name), name_(std::move(name)), width_(width), height_(height) {}
  FigureTexture(FigureTexture&& o) noexcept;
  FigureTexture& operator=(FigureTexture&& o) noexcept;
  FigureTexture(const FigureTexture&) = delete;
  FigureTexture& operator=(const FigureTexture&) = delete;
  ~FigureTexture();

  // What ImGui::Image takes.
  void* id() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(gl_)); }
  uint32_t gl_name() const { return gl_; }
  const std::string& name() const { return name_; }  // "fig-" + slug
  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }

 private:
  uint32_t gl_ = 0;
  std::string name_;
  uint32_t width_ = 0, height_ = 0;
};

struct FigureSlot {
  std::optional<FigureTexture> texture;  // none when the figure has no picture
  RenderedFigure figure;
};

// One slot per figure, in order, each picture uploaded with linear filtering, clamped edges and no
// mipmaps. Needs the interface's current OpenGL context; consumes the figures.
std::vector<FigureSlot> figure_textures(std::vector<RenderedFigure> figures);

}  // namespace vornik
