/*
 * Limits the geometry numbers in SVG text and swaps theme colours by plain text replacement.
 * rewrite_svg_attributes finds double-quoted values and sends path data to clip_path_data and
 * other geometry to clamp_numbers; clip_path_data falls back to clamp_numbers for a path it cannot
 * cut. Both read numbers through read_number and share format_coordinate for writing. Nothing is
 * kept between calls except one C locale.
 */
#include "compute/svg_rewrite.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <vector>

namespace vornik {

namespace {

// Numbers are read in this locale so that a process locale with a decimal comma cannot stop "2.5"
// at its point. It is made once, on first use, and kept.
locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// The standard decimal reading of the whole token (too large reads as infinite), or nothing.
std::optional<double> read_number(const std::string& token) {
  if (token.empty()) return std::nullopt;
  char* end = nullptr;
  const double d = strtod_l(token.c_str(), &end, c_locale());
  if (end != token.c_str() + token.size()) return std::nullopt;
  // strtod also reads words ("inf", "nan") and hexadecimal; the tokens here are only ever made of
  // digits, points, signs and exponent letters, so what it reads is a decimal number.
  return d;
}

// The hyphen counts as part of a name, so "stroke-width" is seen whole and not mistaken for
// "width".
bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool clamped_attribute(std::string_view name) {
  static constexpr std::string_view kNames[] = {"x",  "y",  "r",  "cx", "cy", "x1",    "y1",
                                                "x2", "y2", "rx", "ry", "width", "height", "points"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The search goes on after the inserted text, so one call never replaces its own output. from must
// not be empty, or the loop would find it without end.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

struct PathCommand {
  char letter;
  std::vector<double> numbers;
};

}  // namespace

// Two decimals are printed first, so stripping zeros stops at the point and spares those of a
// whole number: 520 goes from "520.00" to "520." to "520". The buffer has room for the largest
// double, 309 digits before the point.
std::string format_coordinate(double x) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  while (!s.empty() && s.back() == '0') s.pop_back();
  while (!s.empty() && s.back() == '.') s.pop_back();
  if (s.empty() || s == "-") return "0";
  return s;
}

void push_clamped_number(std::string& token, std::string& out) {
  if (token.empty()) return;
  const std::optional<double> v = read_number(token);
  // A token that is not a number, such as the "12e" cut from "12em", and a number within the limit
  // keep their own spelling; a finite one beyond it is rewritten, so 250000 becomes 100000.
  if (!v || std::fabs(*v) <= kNumberLimit) {
    out += token;
  } else if (!std::isfinite(*v)) {
    out += '0';
  } else {
    out += format_coordinate(std::clamp(*v, -kNumberLimit, kNumberLimit));
  }
  token.clear();
}

std::string clamp_numbers(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  std::string token;
  for (char c : value) {
    if ((c >= '0' && c <= '9') || c == '.') {
      token += c;
    } else if (c == '+' || c == '-') {
      // A sign begins a number or follows an exponent letter; elsewhere it ends the pending number
      // and is written on its own, so "5-200000" is handled as "5", "-" and "200000" and gives
      // "5-100000".
      if (token.empty() || token.back() == 'e' || token.back() == 'E') {
        token += c;
      } else {
        push_clamped_number(token, out);
        out += c;
      }
    } else if (c == 'e' || c == 'E') {
      if (!token.empty())
        token += c;
      else
        out += c;
    } else {
      push_clamped_number(token, out);
      out += c;
    }
  }
  push_clamped_number(token, out);
  return out;
}

std::string clip_path_data(std::string_view value) {
  std::vector<PathCommand> commands;
  bool plain = true;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    const std::optional<double> v = read_number(pending);
    if (v && !commands.empty())
      commands.back().numbers.push_back(*v);
    else
      plain = false;
    pending.clear();
  };
  for (char c : value) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && c != 'e' && c != 'E') {
      flush();
      commands.push_back({c, {}});
      // Only absolute M and L can be cut here; a relative, curved or closing command sends the
      // whole value to clamp_numbers.
      if (c != 'M' && c != 'L') plain = false;
    } else if (c == ' ' || c == ',') {
      flush();
    } else if (c == '-') {
      if (!pending.empty() && (pending.back() == 'e' || pending.back() == 'E')) {
        pending += c;
      } else {
        flush();
        pending += c;
      }
    } else {
      pending += c;
    }
  }
  flush();
  for (const PathCommand& cmd : commands)
    if (cmd.numbers.size() % 2 != 0) plain = false;
  if (!plain) return clamp_numbers(value);

  bool beyond = false;
  for (const PathCommand& cmd : commands)
    for (double n : cmd.numbers)
      if (std::fabs(n) > kClipThreshold) beyond = true;
  if (!beyond) return std::string(value);

  std::string out;
  std::optional<std::pair<double, double>> previous;
  std::pair<double, double> last_written{0, 0};
  bool pen = false;
  auto write = [&](char op, double x, double y) {
    out += op;
    out += format_coordinate(x);
    out += ',';
    out += format_coordinate(y);
    out += ' ';
  };
  for (const PathCommand& cmd : commands) {
    for (size_t k = 0; k + 1 < cmd.numbers.size(); k += 2) {
      const double x = cmd.numbers[k], y = cmd.numbers[k + 1];
      // The pairs after the first of an M are lines too, as SVG has it: "M0,0 5,5" draws one.
      const bool segment = previous && (cmd.letter == 'L' || k > 0);
      if (!segment) {
        if (x >= kClipMinX && x <= kClipMaxX && y >= kClipMinY && y <= kClipMaxY) {
          write('M', x, y);
          last_written = {x, y};
          pen = true;
        } else {
          pen = false;
        }
      } else {
        const auto [x0, y0] = *previous;
        const double dx = x - x0, dy = y - y0;
        double t0 = 0.0, t1 = 1.0;
        bool rejected = false;
        // Liang-Barsky clipping: each pair stands for one window edge, and t0 and t1 close in on
        // the share of the segment that lies inside. From 0,0 to 0,10000 the last edge gives u =
        // 4340 / 10000, so t1 is 0.434 and the line ends at 0,4340.
        const double qr[4][2] = {{-dx, x0 - kClipMinX}, {dx, kClipMaxX - x0}, {-dy, y0 - kClipMinY}, {dy, kClipMaxY - y0}};
        for (const auto& [q, r] : qr) {
          if (q == 0.0) {
            if (r < 0.0) rejected = true;
          } else {
            const double u = r / q;
            if (q < 0.0) {
              if (u > t1) rejected = true;
              else t0 = std::max(t0, u);
            } else {
              if (u < t0) rejected = true;
              else t1 = std::min(t1, u);
            }
          }
          if (rejected) break;
        }
        if (!rejected) {
          const std::pair<double, double> s{x0 + t0 * dx, y0 + t0 * dy};
          const std::pair<double, double> e{x0 + t1 * dx, y0 + t1 * dy};
          // A new M is needed when the visible part does not go on from the last written point, as
          // when the line comes back into the window elsewhere.
          if (!pen || s.first != last_written.first || s.second != last_written.second) write('M', s.first, s.second);
          write('L', e.first, e.second);
          last_written = e;
          pen = true;
        }
      }
      // The uncut point is kept, so that the next segment has its true slope: after 0,10000 a line
      // to 100,0 enters the window at 56.6,4340.
      previous = std::pair{x, y};
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\n' || out.back() == '\r'))
    out.pop_back();
  return out.empty() ? "M0,0" : out;
}

std::string rewrite_svg_attributes(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  std::string_view rest = svg;
  while (true) {
    const size_t open = rest.find("=\"");
    if (open == std::string_view::npos) {
      out += rest;
      return out;
    }
    size_t name_start = open;
    while (name_start > 0 && is_name_char(rest[name_start - 1])) --name_start;
    const std::string_view name = rest.substr(name_start, open - name_start);
    const size_t value_start = open + 2;
    const size_t close = rest.find('"', value_start);
    if (close == std::string_view::npos) {
      out += rest;
      return out;
    }
    out += rest.substr(0, value_start);
    const std::string_view value = rest.substr(value_start, close - value_start);
    if (name_start > 0 && rest[name_start - 1] == ' ' && (name == "d" || clamped_attribute(name)))
      out += name == "d" ? clip_path_data(value) : clamp_numbers(value);
    else
      out += value;
    out += '"';
    rest = rest.substr(close + 1);
  }
}

// Each text colour of the style sheet is dark enough for 4.5:1 on the light page; on the dark
// page it becomes a light one that keeps that contrast (the labels of bars and the heat map's cell
// texts, which may stand on a bar or a strong cell, are the darkest and the lightest).
std::string recolour_dark(std::string svg) {
  // The halo of texts is the page's colour (white in the light theme); it is replaced first, before
  // the heat map's darkest text becomes white.
  replace_all(svg, "stroke:#ffffff", "stroke:#1d1c25");
  // None of the new colours from here on is one that a later line looks for, so their order is
  // free. Only the exact lower-case spelling matches.
  replace_all(svg, "#6e6b7a", "#b4b1bf");
  replace_all(svg, "#5c5968", "#b9b6c4");
  replace_all(svg, "#34313d", "#e8e6ef");
  replace_all(svg, "#15141b", "#ffffff");
  replace_all(svg, "#0a6141", "#18a874");
  replace_all(svg, "#8a8794", "#a19eac");
  return svg;
}

}  // namespace vornik
