// Developer tool, not part of the product: the figures of capabilities' worked examples rendered as
// the program renders them, in both themes, saved as PNG files for a person to look at.
//
//   figure-pictures OUT_DIR SCALE KEY...   writes OUT_DIR/KEY-SLUG-light.png and -dark.png
//
// A KEY that starts with "{" is a whole request ({"key": ..., "inputs": {...}}) in place of the
// worked example, and "@FILE" a file holding the figures as `qz-cli figures` writes them (another
// build's, say); their files are named after their position among the arguments ("request3-...").
//
// The key "heat-map" stands for a heat map of a small matrix drawn by the engine's own piece (no
// capability built so far answers with one).
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "compute/answer_view.h"
#include "compute/rendered_figure.h"
#include "data/capability_form.h"
#include "figures/document.h"
#include "figures/entries.h"
#include "figures/plots.h"
#include "json/json.h"
#include "lib/model.h"

namespace {

// Straight RGBA back to cairo's premultiplied ARGB32 over an opaque page colour, as a window shows it.
// Empty when written, else why not.
std::string write_png(const vornik::FigurePicture& p, bool dark, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(p.width),
                                                  static_cast<int>(p.height));
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const double page = dark ? 0x1d : 0xff;
  for (uint32_t y = 0; y < p.height; ++y)
    for (uint32_t x = 0; x < p.width; ++x) {
      const uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      const double a = q[3] / 255.0;
      auto over = [&](uint8_t c) { return static_cast<uint32_t>(c * a + page * (1 - a) + 0.5); };
      const uint32_t px = 0xff000000u | over(q[0]) << 16 | over(q[1]) << 8 | over(q[2]);
      std::memcpy(data + y * stride + 4 * x, &px, 4);
    }
  cairo_surface_mark_dirty(s);
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

// The figures entry's text for one heat map of a 3 x 4 matrix.
std::string heat_map_figures() {
  std::string body;
  qz::fig::heat_map(body, {{70, 60, 90, 40}, {85, 80, 60, 20}, {10, 55, 95, 75}}, {"Plant 1", "Plant 2", "Plant 3"},
                    {"North", "South", "East", "West"}, "cost per unit shipped");
  std::vector<qz::fig::Figure> figures;
  qz::fig::svg_document("a 3 x 4 cost matrix", "heat-map", figures,
                        qz::fig::FigureParts{"Shipping cost per route", body, "Each cell is one route."});
  qz::json::Value list = qz::json::Value::array();
  for (const auto& f : figures) {
    qz::json::Value o = qz::json::Value::object();
    o.append("slug", qz::json::Value::string(f.slug));
    o.append("title", qz::json::Value::string(f.title));
    o.append("svg", qz::json::Value::string(f.svg));
    o.append("caption", qz::json::Value::string(f.caption));
    list.push_back(std::move(o));
  }
  return qz::json::write(list);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: figure-pictures OUT_DIR SCALE KEY...\n", stderr);
    return 2;
  }
  const std::string out = argv[1];
  // Told before any figure is drawn: a folder that is not there is the user's to make.
  std::error_code error;
  if (!std::filesystem::is_directory(out, error)) {
    std::fprintf(stderr, "figure-pictures: %s: %s\n", out.c_str(),
                 std::filesystem::exists(out, error) ? "not a folder" : "no such folder");
    return 2;
  }
  const float scale = std::strtof(argv[2], nullptr);
  for (int i = 3; i < argc; ++i) {
    std::string text;
    std::string name = argv[i];
    if (name == "heat-map") {
      text = heat_map_figures();
    } else if (name.starts_with("{")) {
      qz::solve_json(ie::ie_model(), name);
      text = qz::figures_json(ie::ie_model(), name);
      name = "request" + std::to_string(i);
    } else if (name.starts_with("@")) {
      std::FILE* f = std::fopen(name.c_str() + 1, "rb");
      if (!f) {
        std::fprintf(stderr, "%s: cannot be read\n", name.c_str() + 1);
        return 1;
      }
      char buf[65536];
      for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, got);
      std::fclose(f);
      name = "request" + std::to_string(i);
    } else {
      auto form = vornik::build_form(argv[i]);
      if (!form) {
        std::fprintf(stderr, "%s: no such capability\n", argv[i]);
        return 1;
      }
      const std::string request = vornik::solve_request(*form).text;
      qz::solve_json(ie::ie_model(), request);
      text = qz::figures_json(ie::ie_model(), request);
    }
    for (bool dark : {false, true})
      for (const vornik::RenderedFigure& f : vornik::rendered_figures(text, dark, scale)) {
        const std::string path = out + "/" + name + "-" + f.slug + (dark ? "-dark.png" : "-light.png");
        if (!f.picture) {
          std::fprintf(stderr, "%s: not drawn\n", path.c_str());
          return 1;
        }
        if (const std::string why = write_png(*f.picture, dark, path); !why.empty()) {
          std::fprintf(stderr, "%s: not written: %s\n", path.c_str(), why.c_str());
          return 1;
        }
        std::printf("%s  %s\n", path.c_str(), f.title.c_str());
      }
  }
  vornik::release_figure_fonts();
  return 0;
}
