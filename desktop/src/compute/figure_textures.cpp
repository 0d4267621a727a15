/*
 * Turns rendered figures into OpenGL textures and ties each texture's lifetime to one owner. A
 * texture's name is deleted when its owner is destroyed or assigned over, so both must happen with
 * the context current, as the upload does.
 */
#include "compute/figure_textures.h"

#include <GL/gl.h>

#include <utility>

namespace vornik {

FigureTexture::FigureTexture(FigureTexture&& o) noexcept
    : gl_(std::exchange(o.gl_, 0)), name_(std::move(o.name_)), width_(o.width_), height_(o.height_) {}

FigureTexture& FigureTexture::operator=(FigureTexture&& o) noexcept {
  if (this != &o) {
    if (gl_) glDeleteTextures(1, &gl_);
    // The source is left with 0, so its destructor deletes nothing and the name keeps a single
    // owner.
    gl_ = std::exchange(o.gl_, 0);
    name_ = std::move(o.name_);
    width_ = o.width_;
    height_ = o.height_;
  }
  return *this;
}

FigureTexture::~FigureTexture() {
  if (gl_) glDeleteTextures(1, &gl_);
}

std::vector<FigureSlot> figure_textures(std::vector<RenderedFigure> figures) {
  std::vector<FigureSlot> slots;
  slots.reserve(figures.size());
  for (RenderedFigure& f : figures) {
    FigureSlot slot;
    const FigurePicture* p = f.picture.get();
    // A measured picture has sizes but no bytes and gets no texture; 1040 x 680 needs 2,828,800
    // bytes.
    if (p && p->rgba.size() == static_cast<size_t>(p->width) * p->height * 4) {
      GLuint name = 0;
      glGenTextures(1, &name);
      glBindTexture(GL_TEXTURE_2D, name);
      // The default minifying filter expects mipmaps, and none are uploaded here.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(p->width), static_cast<GLsizei>(p->height), 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, p->rgba.data());
      glBindTexture(GL_TEXTURE_2D, 0);
      if (name) slot.texture.emplace(name, "fig-" + f.slug, p->width, p->height);
    }
    // Moved last, because the slug and the picture are read from it above.
    slot.figure = std::move(f);
    slots.push_back(std::move(slot));
  }
  return slots;
}

}  // namespace vornik
