#include "figures/marker_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "figures/svg_text.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// The marker's text is 15 px monospace, 11 px above the baseline and 4 below.
constexpr double kMarkerCharWidth = mono_advance(15.0), kMarkerAscent = 11.0, kMarkerDescent = 4.0;

// The room the text may take: the plot area less 4 px along each side, so that its ink (a bold
// glyph reaches a little beyond its advance) keeps clear of the frame's lines.
constexpr double kFrameInset = 4.0;
constexpr TextBox kTextRoom{kPlotArea.x0 + kFrameInset, kPlotArea.y0 + kFrameInset, kPlotArea.x1 - kFrameInset,
                            kPlotArea.y1 - kFrameInset};

double text_width(size_t chars) { return kMarkerCharWidth * static_cast<double>(chars); }

// The first place of the marker's text: right of the marker, else left, else centred; above it
// (below near the top).
MarkerText first_marker_place(double px, double py, size_t chars) {
  const double w = text_width(chars);
  MarkerText first;
  if (px + 10 + w <= kTextRoom.x1) {
    first = {px + 10, 0.0, "start"};
  } else if (px - 10 - w >= kTextRoom.x0) {
    first = {px - 10, 0.0, "end"};
  } else {
    const double half = w / 2;
    first = {std::clamp(px, kTextRoom.x0 + half, std::max(kTextRoom.x0 + half, kTextRoom.x1 - half)), 0.0, "middle"};
  }
  first.y = py < 74 ? py + 22 : py - 10;
  return first;
}

// The distance from the marker's centre to the box, 0 within it.
double distance_to(const TextBox& b, double px, double py) {
  return std::hypot(std::max({b.x0 - px, px - b.x1, 0.0}), std::max({b.y0 - py, py - b.y1, 0.0}));
}

// The marker with 2 px around it, which no text may cover.
TextBox marker_box(double px, double py) { return {px - 8, py - 8, px + 8, py + 8}; }

// The places nearest the marker after the first: boxes on a grid of 4 px steps (from the first
// place's corner) and boxes against each side of the room, within the room and within
// kMarkerTextReach px of the marker, nearest first (of two as near, the one whose centre is nearer
// the marker's). A place whose text would cover the marker is never taken and is left out.
std::vector<MarkerText> places_around(double px, double py, size_t chars) {
  constexpr double kStep = 4.0;
  const double w = text_width(chars), h = kMarkerAscent + kMarkerDescent;
  std::vector<double> lefts, tops;
  for (double x = px + 10; x >= px - kMarkerTextReach - w; x -= kStep) lefts.push_back(x);
  for (double x = px + 10 + kStep; x <= px + kMarkerTextReach; x += kStep) lefts.push_back(x);
  lefts.push_back(kTextRoom.x0);
  lefts.push_back(kTextRoom.x1 - w);
  for (double y = py - 10 - kMarkerAscent; y >= py - kMarkerTextReach - h; y -= kStep) tops.push_back(y);
  for (double y = py - 10 - kMarkerAscent + kStep; y <= py + kMarkerTextReach; y += kStep) tops.push_back(y);
  tops.push_back(kTextRoom.y0);
  tops.push_back(kTextRoom.y1 - h);
  struct Near {
    double distance, off;
    MarkerText place;
  };
  const TextBox mark = marker_box(px, py);
  std::vector<Near> near;
  for (double top : tops)
    for (double left : lefts) {
      const TextBox b{left, top, left + w, top + h};
      // Farther along either axis than the reach is farther than the reach.
      if (!b.inside(kTextRoom) || b.x0 - px > kMarkerTextReach || px - b.x1 > kMarkerTextReach ||
          b.y0 - py > kMarkerTextReach || py - b.y1 > kMarkerTextReach)
        continue;
      const double d = distance_to(b, px, py);
      const MarkerText place{left, top + kMarkerAscent, "start"};
      if (d > kMarkerTextReach || marker_text_box(place, chars).overlaps(mark)) continue;
      const double off = std::hypot((b.x0 + b.x1) / 2 - px, (b.y0 + b.y1) / 2 - py);
      near.push_back({d, off, place});
    }
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    return std::tie(a.distance, a.off) < std::tie(b.distance, b.off);
  });
  std::vector<MarkerText> places;
  places.reserve(near.size());
  for (const Near& n : near) places.push_back(n.place);
  return places;
}

// Whether a text at the box would cover the marker (or stand within 2 px of it) or a text already
// in the plot (`taken`).
bool covers_a_mark(const TextBox& b, double px, double py, const std::vector<TextBox>& taken) {
  return b.overlaps(marker_box(px, py)) || std::any_of(taken.begin(), taken.end(), [&](const TextBox& t) { return b.overlaps(t); });
}

// The text drawn over a curve with its halo, a stroke of the page's colour 3 px wide: what it hides
// reaches 1.5 px beyond the glyphs, and a glyph's ink a pixel beyond the box the text is placed by.
TextBox with_halo(const TextBox& b) {
  constexpr double kHalo = 2.5;
  return {b.x0 - kHalo, b.y0 - kHalo, b.x1 + kHalo, b.y1 + kHalo};
}

// The segments that may pass near the marker's text: those whose bounding box meets the room any
// place of a text of `chars` characters may take.
std::vector<std::array<double, 4>> segments_near(const std::vector<std::array<double, 4>>& segments, double px,
                                                 double py, size_t chars) {
  const double reach = kMarkerTextReach + text_width(chars) + kMarkerAscent + kMarkerDescent + 3.0;
  const TextBox around{px - reach, py - reach, px + reach, py + reach};
  std::vector<std::array<double, 4>> out;
  for (const auto& s : segments)
    if (std::max(s[0], s[2]) >= around.x0 && std::min(s[0], s[2]) <= around.x1 && std::max(s[1], s[3]) >= around.y0 &&
        std::min(s[1], s[3]) <= around.y1)
      out.push_back(s);
  return out;
}

}  // namespace

TextBox marker_text_box(const MarkerText& m, size_t chars) {
  int anchor = m.anchor[0] == 's' ? 0 : m.anchor[0] == 'm' ? 1 : 2;
  return text_box(m.x, m.y, anchor, chars, kMarkerCharWidth, kMarkerAscent, kMarkerDescent);
}

std::pair<std::string, MarkerText> marker_text_and_place(double px, double py, const std::string& label,
                                                         const std::vector<std::array<double, 4>>& all_segments,
                                                         const std::vector<TextBox>& taken) {
  const size_t at = label.find(" at ");
  std::vector<std::string> texts{label};
  if (at != std::string::npos) texts.push_back(label.substr(0, at));
  const std::vector<std::array<double, 4>> segments = segments_near(all_segments, px, py, utf8_length(label));
  for (const std::string& text : texts) {
    const size_t chars = utf8_length(text);
    auto clear = [&](const MarkerText& m) {
      const TextBox b = marker_text_box(m, chars), halo = with_halo(b);
      return !covers_a_mark(b, px, py, taken) &&
             std::none_of(segments.begin(), segments.end(), [&](const auto& s) { return halo.crossed_by(s[0], s[1], s[2], s[3]); });
    };
    // The first place leads where it is in the room; the places around are laid out only when it
    // is not clear.
    const MarkerText first = first_marker_place(px, py, chars);
    if (marker_text_box(first, chars).inside(kTextRoom) && clear(first)) return {text, first};
    for (const MarkerText& m : places_around(px, py, chars))
      if (clear(m)) return {text, m};
  }
  // Every place beside the marker crosses a curve: no text, rather than one a curve runs through
  // (the caption says what is marked).
  return {"", first_marker_place(px, py, utf8_length(label))};
}

}  // namespace qz::fig
