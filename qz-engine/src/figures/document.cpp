/*
 * Turns the parts of one figure into a complete SVG text and appends it to the answer's list. The
 * figure's place in that list gives its number, from which the ids of its title, description and
 * clip path are built, so figures have to be added to one list in their final order. The body
 * arrives as finished markup with a placeholder clip id, which is swapped for the figure's own id
 * while the body is copied.
 */
#include "figures/document.h"

#include "figures/svg_text.h"

namespace qz::fig {

// The order of rules matters: the shared rule gives .qzp-c4 a stroke width of 2.4, and its own
// later rule of equal weight lowers that to 1.8.
const std::string_view kStyleSheet =
    ".qzp-g{stroke:#8a879455;stroke-width:1}"
    ".qzp-f{fill:none;stroke:#8a8794}"
    ".qzp-t{fill:#6e6b7a;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".qzp-l{fill:#5c5968;font-size:15px;font-weight:600}"
    ".qzp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".qzp-c2,.qzp-c3,.qzp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".qzp-c2{stroke:#18a874}"
    ".qzp-c3{stroke:#7a5cf0}"
    ".qzp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".qzp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".qzp-mt{fill:#0a6141;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".qzp-d{fill:#e0306f}"
    ".qzp-d2{fill:#18a874}"
    ".qzp-d3{fill:#7a5cf0}"
    ".qzp-d4{fill:#8a8794}"
    ".qzp-b{fill:#e0306f99}"
    ".qzp-b2{fill:#18a87499}"
    ".qzp-b3{fill:#7a5cf099}"
    ".qzp-b4{fill:#8a879473}"
    ".qzp-s{fill:#e0306f40}"
    ".qzp-s2{fill:#18a87440}"
    ".qzp-s3{fill:#7a5cf040}"
    ".qzp-s4{fill:#8a879440}"
    ".qzp-bt{fill:#34313d;font-size:13px;font-weight:600}"
    ".qzp-lt{fill:#5c5968;font-size:13px}"
    ".qzp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".qzp-vt{fill:#0a6141;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".qzp-hp{fill:#e0306f}"
    ".qzp-hn{fill:#7a5cf0}"
    // The group of texts that stand over the plot: a halo of the page's colour around their
    // glyphs (stroked under the fill), so that no curve crosses a digit.
    ".qzp-h{paint-order:stroke;stroke:#ffffff;stroke-width:3px;stroke-linejoin:bevel}"
    ".qzp-ht{fill:#15141b;font-family:ui-monospace,Menlo,Consolas,monospace}";

namespace {

// The two places where the placeholder stands in the clip markup. Both hold a double quote next
// to the placeholder, which escaped text never does, so a user's "CLIPID" stays as written.
constexpr std::string_view kClipDef = "<clipPath id=\"CLIPID\">";
constexpr std::string_view kClipUse = "clip-path=\"url(#CLIPID)\"";

// Copies the body, looking at every "CLIPID" in turn. The search runs over the body and not over
// the output, so an inserted id is never scanned again.
void append_body(std::string& out, std::string_view body, std::string_view clip_id) {
  size_t i = 0;
  while (i < body.size()) {
    size_t at = body.find("CLIPID", i);
    if (at == std::string_view::npos) break;
    // The placeholder starts 14 characters into the definition and 16 into the use, so stepping
    // back that far must find the whole markup. The size test comes first because the subtraction
    // would wrap around near the start of the body.
    bool def = at >= 14 && body.substr(at - 14, kClipDef.size()) == kClipDef;
    bool use = at >= 16 && body.substr(at - 16, kClipUse.size()) == kClipUse;
    out.append(body.substr(i, at - i));
    if (def || use) out += clip_id;
    else out += "CLIPID";
    i = at + 6;
  }
  out.append(body.substr(i));
}

}  // namespace

std::string key_slug(std::string_view key) {
  std::string s(key);
  for (char& c : s)
    if (c == '_') c = '-';
  return s;
}

// With the slug "ie-reorder-point" and one figure already in the list, the ids start with
// "qzr-ie-reorder-point-2" and the figure's slug is "ie-reorder-point-live-2".
void svg_document(std::string_view inputs_summary, std::string_view slug, std::vector<Figure>& figures,
                  std::optional<FigureParts> parts) {
  if (!parts) return;
  std::string caption = parts->caption + std::string(inputs_summary);
  if (figures.size() >= 4) return;
  std::string n = std::to_string(figures.size() + 1);
  std::string id = "qzr-" + std::string(slug) + "-" + n;
  std::string svg;
  svg.reserve(kStyleSheet.size() + parts->body.size() + caption.size() + parts->title.size() + 400);
  svg += "<svg class=\"qzp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"";
  svg += id;
  svg += "-t\" aria-describedby=\"";
  svg += id;
  svg += "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" "
         "width=\"520\" height=\"340\"><style>";
  svg += kStyleSheet;
  svg += "</style><title id=\"";
  svg += id;
  svg += "-t\">";
  // Title and caption are plain text and are escaped here; the body goes in unescaped, so its
  // builder must have escaped the text within it.
  xml_escape_to(svg, parts->title);
  svg += "</title><desc id=\"";
  svg += id;
  svg += "-d\">";
  xml_escape_to(svg, caption);
  svg += "</desc>";
  append_body(svg, parts->body, id + "-k");
  svg += "</svg>";
  // The SVG holds its own escaped copies by now, so the unescaped title and caption can be moved
  // out.
  figures.push_back(Figure{std::string(slug) + "-live-" + n, std::move(parts->title), std::move(svg),
                           std::move(caption)});
}

}  // namespace qz::fig
