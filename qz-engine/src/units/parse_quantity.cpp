// The unit reader: normalise, tokenise, then a recursive-descent parse of
//   expr   := factor (("*" | "/") factor)*
//   factor := ("1" | "(" expr ")" | name) exponent?
// Texts are at most 60 characters, so parentheses nest at most 30 deep.
#include "lib/ascii.h"
#include <cmath>
#include <string>
#include <vector>

#include "lib/unicode.h"
#include "lib/excerpt.h"
#include "units/units.h"

namespace qz {

namespace {

// Counted in code points after normalising and trimming, so a superscript two counts as two
// characters ("^2") and "**" as one.
constexpr size_t kMaxUnitChars = 60;

enum class Tok : uint8_t { LParen, RParen, Star, Slash, One, Exponent, Name };

struct Token {
  Tok kind;
  std::u32string text;  // the exponent token from its "^", or the name
};

using UnitResult = Result<ParsedUnit, std::string>;

// Both methods share pos as the cursor: expr calls factor, and factor calls expr again for a
// parenthesis. The parser holds a reference and a view, so the token vector and the given text
// must outlive it.
struct UnitParser {
  const std::vector<Token>& toks;
  std::string_view given;  // the text as the caller gave it, for messages
  size_t pos = 0;

  std::string not_a_unit() const { return "not a unit: " + message_excerpt(given); }
  UnitResult expr();
  UnitResult factor();
};

// ASCII letters plus the degree sign, micro sign, capital omega and small mu. Digits are excluded,
// so "m2" is not a name and a power has to be written with an exponent.
bool is_unit_name_char(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0x00B0 || c == 0x00B5 ||
         c == 0x03A9 || c == 0x03BC;
}


// Typed variants are folded into one spelling, so the tokeniser knows a single sign for each
// operation: "kg·m²" becomes "kg*m^2". The second pass turns "m**2" into "m^2".
std::u32string normalise_unit_text(std::string_view text) {
  std::u32string mapped;
  for (char32_t c : utf8_decode(text)) {
    switch (c) {
      case 0x00B2: mapped += U"^2"; break;
      case 0x00B3: mapped += U"^3"; break;
      case 0x00B7:
      case 0x22C5: mapped += U'*'; break;
      case 0x2212: mapped += U'-'; break;
      default: mapped += c;
    }
  }
  std::u32string out;
  for (size_t i = 0; i < mapped.size(); ++i) {
    if (mapped[i] == U'*' && i + 1 < mapped.size() && mapped[i + 1] == U'*') {
      out += U'^';
      ++i;
    } else {
      out += mapped[i];
    }
  }
  return out;
}

// The end of an exponent token that starts with "^" at s[i], or 0 when the text there is not one.
size_t exponent_end(const std::u32string_view s, size_t i) {
  size_t j = i + 1;
  // Reports whether at least one digit was consumed, which lets callers refuse an empty number
  // such as "^-".
  auto digits = [&]() {
    size_t start = j;
    while (j < s.size() && is_ascii_digit(s[j])) ++j;
    return j > start;
  };
  auto spaces = [&]() {
    while (j < s.size() && is_unicode_space(s[j])) ++j;
  };
  // The bracketed form takes an integer or a fraction, with blanks allowed inside: "^(-1/2)" and
  // "^( 3 )" match. A decimal such as "^(0.5)" does not, because after the 0 only "/" or ")" can
  // follow.
  if (j < s.size() && s[j] == U'(') {
    ++j;
    spaces();
    if (j < s.size() && s[j] == U'-') ++j;
    if (!digits()) return 0;
    spaces();
    if (j < s.size() && s[j] == U'/') {
      ++j;
      spaces();
      if (!digits()) return 0;
      spaces();
    }
    if (j < s.size() && s[j] == U')') return j + 1;
    return 0;
  }
  if (j < s.size() && s[j] == U'-') ++j;
  if (!digits()) return 0;
  // The dot is taken only with a digit behind it: "^0.5" is one token, while "^2." ends after the
  // 2 and the tokeniser then refuses the dot.
  if (j + 1 < s.size() && s[j] == U'.' && is_ascii_digit(s[j + 1])) {
    ++j;
    digits();
  }
  return j;
}

// Gives nothing at the first character that starts no token. Blanks separate tokens and are
// dropped.
std::optional<std::vector<Token>> tokenise(std::u32string_view s) {
  std::vector<Token> toks;
  size_t i = 0;
  while (i < s.size()) {
    char32_t c = s[i];
    if (is_unicode_space(c)) {
      ++i;
    } else if (c == U'(' || c == U')' || c == U'*' || c == U'/') {
      Tok k = c == U'(' ? Tok::LParen : c == U')' ? Tok::RParen : c == U'*' ? Tok::Star : Tok::Slash;
      toks.push_back({k, {}});
      ++i;
    } else if (c == U'%') {
      // The percent sign is a name by itself and does not join neighbouring letters, since
      // is_unit_name_char excludes it.
      toks.push_back({Tok::Name, U"%"});
      ++i;
    } else if (c == U'1') {
      if (i + 1 < s.size()) {
        char32_t n = s[i + 1];
        // The digit 1 stands alone, as in "1/s". A following letter, digit, dot or underscore
        // would make it part of a number or a scaled unit, so "10" and "1m" are refused.
        if (is_unicode_alphabetic(n) || is_unicode_numeric(n) || n == U'.' || n == U'_') {
          return std::nullopt;
        }
      }
      toks.push_back({Tok::One, {}});
      ++i;
    } else if (c == U'^') {
      size_t end = exponent_end(s, i);
      if (end == 0) return std::nullopt;
      // The whole exponent, brackets included, becomes one token, so its "(" and "/" are not
      // mistaken for grouping or division of units.
      toks.push_back({Tok::Exponent, std::u32string(s.substr(i, end - i))});
      i = end;
    } else if (is_unit_name_char(c)) {
      size_t j = i;
      while (j < s.size() && is_unit_name_char(s[j])) ++j;
      toks.push_back({Tok::Name, std::u32string(s.substr(i, j - i))});
      i = j;
    } else {
      return std::nullopt;
    }
  }
  return toks;
}

// Zero means that the character is no prefix; it is free for this because no real prefix has that
// factor. Case matters: M is 1e6 and m is 0.001.
double prefix_factor(char32_t c) {
  switch (c) {
    case U'G': return 1e9;
    case U'M': return 1e6;
    case U'k': return 1000;
    case U'c': return 0.01;
    case U'm': return 0.001;
    case U'u':
    case 0x00B5:  // micro sign
    case 0x03BC:  // Greek small mu
      return 1e-6;
    case U'n': return 1e-9;
    case U'p': return 1e-12;
    case U'f': return 1e-15;
    default: return 0;
  }
}

// The factor is passed separately so that a prefixed name can reuse the entry's dimension with a
// scaled factor. Table exponents are whole numbers, hence the denominator 1.
ParsedUnit from_entry(const UnitEntry& e, double factor) {
  ParsedUnit u;
  for (int i = 0; i < kDimensionCount; ++i) u.dim.c[i] = Rational64{e.dim[i], 1};
  u.factor = factor;
  return u;
}

// Builds a unit with exponent 1 in a single dimension; a nonzero offset marks it as one that
// cannot be combined or raised to a power.
ParsedUnit special(double factor, double offset, int dim_index) {
  ParsedUnit u;
  u.dim.c[dim_index] = Rational64{1, 1};
  u.factor = factor;
  u.offset = offset;
  return u;
}

UnitResult resolve_name(const std::u32string& name32) {
  std::string name = utf8_encode(name32);
  // The whole name is looked up before any prefix is split off, so a unit whose first letter
  // happens to be a prefix letter keeps its own meaning.
  if (std::optional<UnitEntry> e = unit_by_name(name)) return from_entry(*e, e->factor);
  constexpr double kDegree = 0.017453292519943295;  // pi / 180
  if (name == "\u00B0" || name == "deg") return special(kDegree, 0, kDimAngle);
  if (name == "rev") return special(6.283185307179586, 0, kDimAngle);
  if (name == "\u00B0C" || name == "degC") return special(1, 273.15, kDimTemperature);
  // At least one character must remain after the prefix. Cutting the UTF-32 name removes a whole
  // character, even for a micro sign that takes two bytes in UTF-8.
  if (name32.size() >= 2) {
    if (double p = prefix_factor(name32[0]); p != 0) {
      std::optional<UnitEntry> e = unit_by_name(utf8_encode(name32.substr(1)));
      // A unit that is not prefixable falls through to the unknown-unit message. Otherwise the
      // factors multiply: k before a unit of factor 1 gives 1000.
      if (e && e->prefixable) return from_entry(*e, p * e->factor);
    }
  }
  return "unknown unit: " + name;
}

// Folds from left to right, so "a/b*c" means (a/b)*c and "a/b/c" means (a/b)/c.
UnitResult UnitParser::expr() {
  ParsedUnit u = TRY(factor());
  while (pos < toks.size() && (toks[pos].kind == Tok::Star || toks[pos].kind == Tok::Slash)) {
    bool divide = toks[pos].kind == Tok::Slash;
    ++pos;
    ParsedUnit f = TRY(factor());
    // A scale with a shifted zero has no meaningful product or quotient. A lone "degC" does not
    // enter this loop and keeps its offset.
    if (u.offset != 0 || f.offset != 0) {
      return std::string("an offset unit cannot be combined with another unit");
    }
    // Multiplying units adds their exponents and dividing subtracts them; an exponent outside the
    // 64-bit range refuses the unit.
    std::optional<DimensionVector> d = divide ? dimension_sub(u.dim, f.dim) : dimension_add(u.dim, f.dim);
    if (!d) return not_a_unit();
    u.dim = *d;
    u.factor = divide ? u.factor / f.factor : u.factor * f.factor;
    u.offset = 0;
  }
  return u;
}

UnitResult UnitParser::factor() {
  if (pos >= toks.size()) return not_a_unit();
  // The reference stays valid through the recursion because the parser does not change the token
  // vector. The cursor has already moved past this token.
  const Token& t = toks[pos++];
  ParsedUnit u;
  switch (t.kind) {
    case Tok::One:
      // The default ParsedUnit has all exponents at zero, so dividing it by a unit of time leaves
      // time at -1.
      break;
    case Tok::LParen:
      // The nested expr stops at the first token that is not "*" or "/", which must be the closing
      // parenthesis.
      u = TRY(expr());
      if (pos >= toks.size() || toks[pos].kind != Tok::RParen) {
        return std::string("unbalanced parenthesis");
      }
      ++pos;
      break;
    case Tok::RParen:
    case Tok::Star:
    case Tok::Slash:
    case Tok::Exponent:
      return not_a_unit();
    case Tok::Name:
      u = TRY(resolve_name(t.text));
      break;
  }
  // At most one exponent is taken per factor. It applies to a whole group after a parenthesis, so
  // "(m/s)^2" squares both parts.
  if (pos < toks.size() && toks[pos].kind == Tok::Exponent) {
    // Strip "^", then blanks and parentheses at both ends, then every remaining blank.
    std::u32string_view e = std::u32string_view(toks[pos].text).substr(1);
    auto strip = [](char32_t c) { return c == U' ' || c == U'(' || c == U')'; };
    while (!e.empty() && strip(e.front())) e.remove_prefix(1);
    while (!e.empty() && strip(e.back())) e.remove_suffix(1);
    // The number parser gets the bare fraction: "^( -1 / 2 )" is stripped to "-1 / 2" and
    // compacted to "-1/2".
    std::u32string compact;
    for (char32_t c : e)
      if (c != U' ') compact += c;
    std::optional<Rational64> p = parse_rational_text(utf8_encode(compact));
    if (!p) return not_a_unit();
    if (u.offset != 0) return std::string("an offset unit cannot be raised to a power");
    std::optional<DimensionVector> d = dimension_pow(u.dim, *p);
    if (!d) return not_a_unit();
    // The scale is raised to the same power as the dimension: a factor of 1000 with "^2" becomes
    // 1e6.
    u.factor = std::pow(u.factor, static_cast<double>(p->num) / static_cast<double>(p->den));
    u.dim = *d;
    ++pos;
  }
  return u;
}

}  // namespace

UnitResult parse_quantity(std::string_view text) {
  std::u32string norm = normalise_unit_text(text);
  // A view into norm, so norm has to stay alive and unchanged until tokenising is done.
  std::u32string_view trimmed = trim_unicode_space(norm);
  if (trimmed.empty() || trimmed.size() > kMaxUnitChars) {
    return std::string("empty or oversized unit");
  }
  std::optional<std::vector<Token>> toks = tokenise(trimmed);
  if (!toks) return "not a unit: " + message_excerpt(text);
  UnitParser p{*toks, text};
  ParsedUnit u = TRY(p.expr());
  // Leftover tokens mean that the text was not one complete unit: in "m)" or "m^2^3" the parse
  // stops early and the rest is refused here.
  if (p.pos < toks->size()) return p.not_a_unit();
  return u;
}

}  // namespace qz
