#pragma once
// Where a line plot writes the text of the user's point: beside its marker, inside the plot area
// and clear of its frame, of the curves, of the marker and of the texts already there.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "figures/text_boxes.h"

namespace qz::fig {

struct MarkerText {
  double x = 0.0, y = 0.0;
  const char* anchor = "start";
};

// How far (px) from the marker's centre the text's box may stand.
inline constexpr double kMarkerTextReach = 36.0;

// The box the marker's text takes at a place (15 px monospace, 11 px above the baseline, 4 below).
TextBox marker_text_box(const MarkerText& m, size_t chars);

// The marker's text at (px, py) and its place, given the drawn curves as segments in pixels and
// the boxes of texts already in the plot. A label "{what} at {where}" that finds no clear place
// whole is shortened to what it says before " at " (the x axis and the caption tell where) when
// that finds one. A place is clear where the text's halo crosses no curve and the text covers
// neither the marker nor another text. The first place tried is right of the marker and above it
// (left, or centred, where the right is too narrow; below near the top); then the places nearest
// the marker, the box within kMarkerTextReach px of its centre. Where every one of those crosses a
// curve, the text is empty and none is written: texts keep clear of the curves, and the caption
// says what is marked.
std::pair<std::string, MarkerText> marker_text_and_place(double px, double py, const std::string& label,
                                                         const std::vector<std::array<double, 4>>& segments,
                                                         const std::vector<TextBox>& taken);

}  // namespace qz::fig
