#pragma once
// The SVG document of one figure: 520 by 340 units, one fixed style sheet, an accessible title
// and description, and identifiers unique within the answer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/types.h"

namespace qz::fig {

// The 30 rules every figure carries; all colour comes from here.
extern const std::string_view kStyleSheet;

// The clip path of the plot area and the group it clips; the builder closes the group with
// "</g>". The placeholder id is replaced by the figure's own clip id in the document.
inline constexpr std::string_view kClipOpen =
    "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
    "<g clip-path=\"url(#CLIPID)\">";

// "ie_reorder_point" -> "ie-reorder-point".
std::string key_slug(std::string_view key);

// Appends the figure made of the parts while the list holds fewer than four; the caption gets
// the inputs summary appended. Nothing happens for absent parts.
void svg_document(std::string_view inputs_summary, std::string_view slug, std::vector<Figure>& figures,
                  std::optional<FigureParts> parts);

}  // namespace qz::fig
