// The figures' font database: fontconfig given the three embedded DejaVu Sans faces and nothing
// else, made the process's current configuration before the first render, so that Pango (under
// librsvg) can only ever pick one of them.
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "common/threads_named.h"
#include "compute/svg_library.h"
#include "compute/svg_render.h"
#include "math/fonts.h"
#include "py/value.h"

namespace vornik {

namespace {

// The face's bytes in an anonymous in-memory file that stays open for the life of the process
// (fontconfig and FreeType open the face again by its path whenever they need it).
std::string memory_font_path(std::string_view bytes) {
  const int fd = memfd_create("vornik-figure-font", 0);
  if (fd < 0) qz::py_panic("the figure fonts are loaded: memfd_create failed");
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) qz::py_panic("the figure fonts are loaded: writing a face failed");
    done += static_cast<size_t>(n);
  }
  return "/proc/self/fd/" + std::to_string(fd);
}

// Generic families onto the embedded faces; any family that is not embedded ends with the
// default family, so that no text falls to whatever face fontconfig would rank first.
constexpr const char* kFamilies = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last" binding="weak"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

}  // namespace

FigureSvgOptions figure_fontdb() {
  const SvgLibrary* fc = svg_library();
  if (!fc) qz::py_panic("the figure fonts are loaded: fontconfig did not load");
  FcConfig* config = fc->FcConfigCreate();
  if (!config) qz::py_panic("the figure fonts are loaded: no font configuration");
  for (const char* face : {"sans", "bold", "mono"}) {
    const std::string path = memory_font_path(font_file(face));
    if (!fc->FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
      qz::py_panic(std::string("the figure fonts are loaded: face ") + face);
  }
  if (!fc->FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFamilies), FcTrue))
    qz::py_panic("the figure fonts are loaded: family aliases");
  fc->FcConfigSetRescanInterval(config, 0);
  fc->FcConfigBuildFonts(config);
  fc->FcConfigSetCurrent(config);
  FigureSvgOptions options;
  options.font_config = config;
  return options;
}

namespace {

std::once_flag g_once;
FigureSvgOptions g_options;
std::atomic<bool> g_made{false};

}  // namespace

const FigureSvgOptions& figure_svg_options() {
  std::call_once(g_once, [] {
    g_options = figure_fontdb();
    g_made = true;
  });
  return g_options;
}

void release_thread_figure_fonts() {
  if (g_made) svg_library()->pango_cairo_font_map_set_default(nullptr);
}

void release_figure_fonts() {
  if (!g_made) return;
  // This thread's Pango font map goes first (with the fonts it holds); then our own reference to
  // the configuration, and fontconfig's (it is the current one) with its caches.
  release_thread_figure_fonts();
  g_made = false;
  const SvgLibrary* lib = svg_library();
  lib->FcConfigDestroy(static_cast<FcConfig*>(g_options.font_config));
  // A released font map's worker thread still finishes the matches queued before its end, and they
  // hold fontconfig's caches: FcFini under it aborts. Should one not end, fontconfig is left to
  // the exit.
  if (qz::wait_for_threads_named("[pango] fontconfig", std::chrono::seconds(30))) lib->FcFini();
  g_options.font_config = nullptr;
}

}  // namespace vornik
