// Python regular-expression syntax to PCRE2 syntax.
//
// The pattern is read the way Python's own parser reads it (re/_parser.py of CPython 3.11), so
// that what Python refuses is refused here with Python's message, and what it accepts reaches
// PCRE2 in a form PCRE2 reads with the same meaning. Rewritten on the way:
//   - "\Z" is Python's very end of the text; PCRE2 spells that "\z" (its "\Z" allows a final \n);
//   - "$" without MULTILINE is the end or just before a final newline, written out explicitly;
//   - "[" inside a class and a "]" right after "[" or "[^" are literals in Python;
//   - "{" and "}" are literals unless they form a repetition count, and "{,n}" means "{0,n}"
//     (PCRE2 10.42 reads "{,n}" as literal text);
//   - "\s" is str.isspace() in Python: U+001C..U+001F belong to it, U+180E does not (PCRE2's \s
//     under UCP differs in exactly these five), so it is written out as a class;
//   - "\B" never matches in an empty text in Python 3.11;
//   - "\v" is the vertical tab, "\x", "\u", "\U", "\N{...}" and octal escapes are characters, and
//     "\1".."\99" are group references only to groups closed before them (PCRE2 would read some
//     of them as octal escapes or forward references): each is written unambiguously;
//   - named groups become plain capturing groups (PCRE2 10.42 takes only ASCII names), their
//     names kept here, and "(?P=name)" a numbered reference;
//   - under IGNORECASE, Python takes "i", "I", U+0130 and U+0131 as one letter (simple lowercase
//     plus its table of equivalences), where PCRE2's case folding pairs only "i" and "I";
//   - under IGNORECASE a back-reference compares by Python's rule, through callouts;
//   - verbose white space and comments are dropped, and inline flags are written with the letters
//     PCRE2 knows.
// Inline flags opening the pattern, such as "(?m)", count as the flags they name: "(?m)a$" is
// multi-line as in Python. Global flags anywhere else are an error, as in Python 3.11.
#include "lib/ascii.h"
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "py/codepoints.h"
#include "pyre/engine.h"
#include "pyre/re.h"
#include "lib/re_error.h"

namespace qz {

namespace {


bool is_oct_digit(char32_t c) { return c >= '0' && c <= '7'; }
bool is_hex_digit(char32_t c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_verbose_space(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string hex_escape(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\x{%x}", static_cast<unsigned>(cp));
  return buf;
}

// The text between "{" and "}" forms a repetition count: digits, digits",", digits","digits or
// ","digits, with at least one digit and at most one comma.
bool is_repeat_count(std::string_view inner) {
  size_t comma = inner.find(',');
  std::string_view lo = inner.substr(0, comma);
  std::string_view hi = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
  for (char c : lo)
    if (!is_ascii_digit(c)) return false;
  for (char c : hi)
    if (!is_ascii_digit(c)) return false;  // a second comma lands here too
  return !lo.empty() || !hi.empty();
}

// str.isspace(), the members of Python's "\s", as ranges (inclusive).
constexpr std::pair<char32_t, char32_t> kSpaceRanges[] = {
    {0x09, 0x0D}, {0x1C, 0x20}, {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The members of "\s" (or of "\S" when `negated`) as the inside of a PCRE2 class.
std::string space_class_items(bool negated) {
  std::string out;
  auto range = [&](char32_t lo, char32_t hi) {
    out += hex_escape(lo);
    if (hi != lo) out += "-" + hex_escape(hi);
  };
  if (!negated) {
    for (auto [lo, hi] : kSpaceRanges) range(lo, hi);
    return out;
  }
  char32_t next = 0;
  for (auto [lo, hi] : kSpaceRanges) {
    if (lo > next) range(next, lo - 1);
    next = hi + 1;
  }
  range(next, 0xD7FF);  // the surrogates are not characters of a UTF-8 text
  range(0xE000, 0x10FFFF);
  return out;
}

// Python's caseless letter i: "i", "I", U+0130 (lowercase "i") and U+0131 (its equivalence).
bool in_letter_i(char32_t c) { return c == 'i' || c == 'I' || c == 0x130 || c == 0x131; }
constexpr const char* kLetterI = "iI\\x{130}\\x{131}";

// Widths of a sub-pattern in characters, as Python computes them for look-behind.
constexpr uint64_t kUnbounded = uint64_t{1} << 40;
struct Width {
  uint64_t lo = 0, hi = 0;
};
uint64_t sat(uint64_t x) { return std::min(x, kUnbounded); }

// One open parenthesis (or the whole pattern).
struct Frame {
  enum Kind { Top, Capture, Plain, LookAhead, LookBehind, Cond } kind = Top;
  int64_t group = 0;        // Capture
  int64_t outer_flags = 0;  // the flags to restore at ")"
  bool outermost_lookbehind = false;
  int alternatives = 1;
  std::optional<Width> alts;  // over the finished alternatives
  Width cur;                  // of the alternative being read
};

class Translator {
 public:
  Translator(std::string_view pat, int64_t flags) : pat_(pat), flags_(flags) {}

  PyResultOf<ReTranslation> run() {
    stack_.push_back(Frame{});
    while (i_ < pat_.size()) TRY(step());
    if (stack_.size() > 1) return re_error("missing ), unterminated subpattern");
    ReTranslation t;
    t.text = std::move(out_);
    t.group_count = groups_;
    t.group_names = std::move(names_);
    t.has_lookahead = has_lookahead_;
    return t;
  }

 private:
  std::string_view pat_;
  size_t i_ = 0;
  int64_t flags_;
  std::string out_;
  std::vector<Frame> stack_;
  int64_t groups_ = 0;
  std::vector<std::optional<Width>> group_width_{std::nullopt};  // set when closed; [0] unused
  ReGroupNames names_;
  std::optional<int64_t> lookbehind_groups_;  // groups_ when the outermost look-behind opened
  bool has_lookahead_ = false;
  bool seen_item_ = false;  // for global flags, which must come first

  enum class Last { None, Anchor, Atom, Repeat } last_ = Last::None;
  Width last_w_;

  bool ignorecase() const { return flags_ & kReIgnoreCase; }
  bool verbose() const { return flags_ & kReVerbose; }
  bool at_end() const { return i_ >= pat_.size(); }
  char32_t peek() const {
    size_t k = i_;
    return utf8_next(pat_, k);
  }
  char32_t get() { return utf8_next(pat_, i_); }
  bool match(char c) {
    if (!at_end() && pat_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  void add_item(Width w, Last kind) {
    Frame& f = stack_.back();
    f.cur.lo = sat(f.cur.lo + w.lo);
    f.cur.hi = sat(f.cur.hi + w.hi);
    last_ = kind;
    last_w_ = w;
    seen_item_ = true;
  }
  void atom(Width w = {1, 1}) { add_item(w, Last::Atom); }
  void anchor() { add_item({0, 0}, Last::Anchor); }

  // A literal character outside a class; `raw` is its text in the pattern when it may be
  // copied as it stands.
  void literal(char32_t cp, std::string_view raw) {
    if (ignorecase() && in_letter_i(cp)) {
      out_ += "[";
      out_ += kLetterI;
      out_ += "]";
    } else if (!raw.empty() && !(verbose() && cp >= 0x80)) {
      // (PCRE2's extended mode skips some non-ASCII white space that Python's keeps.)
      out_ += raw;
    } else {
      out_ += hex_escape(cp);
    }
    atom();
  }

  PyStatus step() {
    const size_t start = i_;
    char32_t c = get();
    if (verbose()) {
      if (is_verbose_space(c)) return {};
      if (c == '#') {
        while (!at_end() && get() != '\n') {
        }
        return {};
      }
    }
    switch (c) {
      case '\\': return escape(start);
      case '[': return char_class();
      case '(': return open_paren();
      case ')': return close_paren();
      case '|': return alternative();
      case '*': case '+': case '?': return quantifier(start, c);
      case '{': return brace(start);
      case '}':
        out_ += "\\}";
        atom();
        return {};
      case '^':
        out_ += '^';
        anchor();
        return {};
      case '$':
        out_ += (flags_ & kReMultiline) ? "$" : "(?:\\z|(?=\\n\\z))";
        anchor();
        return {};
      case '.':
        out_ += '.';
        atom();
        return {};
      default:
        literal(c, pat_.substr(start, i_ - start));
        return {};
    }
  }

  // ---- escapes ----------------------------------------------------------------------------

  // A character named by "\x", "\u", "\U" or "\N{...}" (the letter already read).
  PyResultOf<std::optional<char32_t>> char_escape(char32_t letter, size_t start) {
    auto hex_digits = [&](size_t want) -> PyResultOf<char32_t> {
      char32_t v = 0;
      size_t got = 0;
      while (got < want && !at_end() && is_hex_digit(pat_[i_])) {
        char d = pat_[i_++];
        v = v * 16 + static_cast<char32_t>(is_ascii_digit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
        ++got;
      }
      if (got != want)
        return re_error("incomplete escape " + std::string(pat_.substr(start, i_ - start)));
      return v;
    };
    if (letter == 'x') return std::optional<char32_t>(TRY(hex_digits(2)));
    if (letter == 'u') return std::optional<char32_t>(TRY(hex_digits(4)));
    if (letter == 'U') {
      char32_t v = TRY(hex_digits(8));
      if (v > 0x10FFFF) return re_error("bad escape " + std::string(pat_.substr(start, i_ - start)));
      return std::optional<char32_t>(v);
    }
    if (letter == 'N') {
      if (!match('{')) return re_error("missing {");
      size_t close = pat_.find('}', i_);
      if (close == i_) return re_error("missing character name");
      if (close == std::string_view::npos) {
        if (at_end()) return re_error("missing character name");
        return re_error("missing }, unterminated name");
      }
      std::string name(pat_.substr(i_, close - i_));
      i_ = close + 1;
      std::string upper = name;
      for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      UErrorCode ec = U_ZERO_ERROR;
      UChar32 cp = u_charFromName(U_UNICODE_CHAR_NAME, upper.c_str(), &ec);
      if (U_FAILURE(ec)) {
        ec = U_ZERO_ERROR;
        cp = u_charFromName(U_CHAR_NAME_ALIAS, upper.c_str(), &ec);
      }
      if (U_FAILURE(ec)) return re_error("undefined character name '" + name + "'");
      return std::optional<char32_t>(static_cast<char32_t>(cp));
    }
    return std::optional<char32_t>();
  }

  // A character for the engine, inside a class or not (surrogates cannot occur in the text).
  static std::string engine_char(char32_t cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) return "";
    return hex_escape(cp);
  }

  PyStatus escape(size_t start) {
    if (at_end()) return re_error("bad escape (end of pattern)");
    const size_t letter_at = i_;
    char32_t d = get();
    std::string_view text = pat_.substr(start, i_ - start);
    switch (d) {
      case 'A': case 'b':
        out_ += text;
        anchor();
        return {};
      case 'B':
        out_ += "(?:(?!\\A\\z)\\B)";
        anchor();
        return {};
      case 'Z':
        out_ += "\\z";
        anchor();
        return {};
      case 'd': case 'D': case 'w': case 'W':
        out_ += text;
        atom();
        return {};
      case 's': case 'S':
        out_ += "[" + space_class_items(d == 'S') + "]";
        atom();
        return {};
      case 'a': case 'f': case 'n': case 'r': case 't': case '\\':
        out_ += text;
        atom();
        return {};
      case 'v':
        out_ += "\\x{b}";
        atom();
        return {};
      default: break;
    }
    if (auto cp = TRY(char_escape(d, start))) {
      std::string e = engine_char(*cp);
      if (e.empty()) out_ += "(?!)";  // a lone surrogate: no UTF-8 text holds one
      else literal(*cp, e);
      if (e.empty()) atom();
      return {};
    }
    if (d == '0') {
      char32_t v = 0;
      for (int k = 0; k < 2 && !at_end() && is_oct_digit(pat_[i_]); ++k) v = v * 8 + (pat_[i_++] - '0');
      literal(v, hex_escape(v));
      return {};
    }
    if (is_ascii_digit(d)) {
      int64_t group = d - '0';
      if (!at_end() && is_ascii_digit(pat_[i_])) {
        char d2 = pat_[i_++];
        if (is_oct_digit(d) && is_oct_digit(d2) && !at_end() && is_oct_digit(pat_[i_])) {
          char d3 = pat_[i_++];
          char32_t v = static_cast<char32_t>((d - '0') * 64 + (d2 - '0') * 8 + (d3 - '0'));
          if (v > 0377)
            return re_error("octal escape value " + std::string(pat_.substr(start, i_ - start)) +
                            " outside of range 0-0o377");
          literal(v, hex_escape(v));
          return {};
        }
        group = group * 10 + (d2 - '0');
      }
      if (group > groups_) return re_error("invalid group reference " + std::to_string(group));
      return group_reference(group);
    }
    if (is_ascii_letter(d)) return re_error("bad escape " + std::string(text));
    // Escaped punctuation or any other character stands for itself.
    if (d < 0x80) {
      out_ += text;
      atom();
    } else {
      literal(d, std::string("\\") + std::string(pat_.substr(letter_at, i_ - letter_at)));
    }
    return {};
  }

  PyStatus group_reference(int64_t group) {
    if (!group_width_[static_cast<size_t>(group)]) return re_error("cannot refer to an open group");
    if (lookbehind_groups_ && group >= *lookbehind_groups_)
      return re_error("cannot refer to group defined in the same lookbehind subpattern");
    const Width w = *group_width_[static_cast<size_t>(group)];
    out_ += ignorecase() ? caseless_reference(group, w, lookbehind_groups_.has_value())
                         : "\\g{" + std::to_string(group) + "}";
    atom(w);
    return {};
  }

  // Python compares a caseless reference character by character through the simple lowercase
  // mapping; PCRE2 through case folding, which pairs some characters Python keeps apart ("s" and
  // U+017F) and leaves apart U+0130 and "i"/"I", which Python pairs. PCRE2's reference is kept
  // and a callout after it refuses what Python refuses ("r"). The second branch takes what only
  // Python accepts: its callout ("i") checks the text ahead and succeeds only there, so the two
  // branches never both match; the characters are then consumed one by one until a callout ("n")
  // finds the group's count reached, or, in a look-behind (which PCRE2 wants of fixed length, as
  // the group then is), as a fixed count. The callouts are served in engine.cpp.
  static std::string caseless_reference(int64_t group, Width w, bool in_lookbehind) {
    const std::string n = std::to_string(group);
    std::string out = "(?:\\g{" + n + "}(?C\"r" + n + "\")|(?C\"i" + n + "\")";
    if (in_lookbehind && w.lo == w.hi && w.hi <= 65535)
      out += "(?s:.){" + std::to_string(w.lo) + "}";
    else
      out += "(?>(?s:.)*?(?C\"n" + n + "\"))";
    return out + ")";
  }

  // ---- character classes ------------------------------------------------------------------

  // One member of a class: a character (with its text for the engine) or a category.
  struct ClassItem {
    std::optional<char32_t> cp;
    std::string text;
  };

  PyResultOf<ClassItem> class_escape(size_t start) {
    if (at_end()) return re_error("unterminated character set");
    char32_t d = get();
    std::string_view text = pat_.substr(start, i_ - start);
    switch (d) {
      case 'd': case 'D': case 'w': case 'W': return ClassItem{std::nullopt, std::string(text)};
      case 's': case 'S': return ClassItem{std::nullopt, space_class_items(d == 'S')};
      case 'a': return ClassItem{0x07, "\\a"};
      case 'b': return ClassItem{0x08, "\\x{8}"};
      case 'f': return ClassItem{0x0C, "\\f"};
      case 'n': return ClassItem{0x0A, "\\n"};
      case 'r': return ClassItem{0x0D, "\\r"};
      case 't': return ClassItem{0x09, "\\t"};
      case 'v': return ClassItem{0x0B, "\\x{b}"};
      case '\\': return ClassItem{'\\', "\\\\"};
      // PCRE2 refuses these inside a class as Python does; its message is passed on.
      case 'A': case 'B': case 'Z': return ClassItem{std::nullopt, std::string(text)};
      default: break;
    }
    if (auto cp = TRY(char_escape(d, start))) return ClassItem{*cp, engine_char(*cp)};
    if (is_oct_digit(d)) {
      char32_t v = d - '0';
      for (int k = 0; k < 2 && !at_end() && is_oct_digit(pat_[i_]); ++k) v = v * 8 + (pat_[i_++] - '0');
      if (v > 0377)
        return re_error("octal escape value " + std::string(pat_.substr(start, i_ - start)) +
                        " outside of range 0-0o377");
      return ClassItem{v, hex_escape(v)};
    }
    if (is_ascii_digit(d) || is_ascii_letter(d)) return re_error("bad escape " + std::string(text));
    return ClassItem{d, std::string(text)};
  }

  // A plain character inside a class. A few are escaped: PCRE2 would read "[:", "[." and "[="
  // as POSIX forms, "[" as a nested class and a "-" after a range as an error.
  static std::string class_char(char32_t c, std::string_view raw) {
    if (c != 0 && c < 0x80 && std::strchr("[]-:.=", static_cast<int>(c)))
      return std::string("\\") + static_cast<char>(c);
    return std::string(raw);
  }

  PyStatus char_class() {
    out_ += '[';
    if (match('^')) out_ += '^';
    bool first = true;
    bool letter_i = false;  // under IGNORECASE, a member of Python's caseless "i"
    while (true) {
      if (at_end()) return re_error("unterminated character set");
      const size_t start = i_;
      char32_t c = get();
      if (c == ']' && !first) break;
      first = false;
      ClassItem a;
      if (c == '\\') {
        a = TRY(class_escape(start));
      } else {
        a = ClassItem{c, class_char(c, pat_.substr(start, i_ - start))};
      }
      if (match('-')) {
        if (at_end()) return re_error("unterminated character set");
        const size_t bstart = i_;
        char32_t b = get();
        if (b == ']') {
          out_ += a.text + "\\-";
          letter_i = letter_i || (a.cp && in_letter_i(*a.cp));
          break;
        }
        ClassItem z;
        if (b == '\\') {
          z = TRY(class_escape(bstart));
        } else {
          z = ClassItem{b, class_char(b, pat_.substr(bstart, i_ - bstart))};
        }
        if (!a.cp || !z.cp || *z.cp < *a.cp)
          return re_error("bad character range " + std::string(pat_.substr(start, i_ - start)));
        if (a.text.empty() || z.text.empty()) return re_error("surrogates in a character range");
        out_ += a.text + "-" + z.text;
        for (char32_t k : {U'i', U'I', char32_t{0x130}, char32_t{0x131}})
          letter_i = letter_i || (k >= *a.cp && k <= *z.cp);
        continue;
      }
      out_ += a.text;
      letter_i = letter_i || (a.cp && in_letter_i(*a.cp));
    }
    if (ignorecase() && letter_i) out_ += kLetterI;
    out_ += ']';
    atom();
    return {};
  }

  // ---- repetition -------------------------------------------------------------------------

  PyStatus repeat(uint64_t lo, uint64_t hi) {
    if (last_ == Last::None || last_ == Last::Anchor) return re_error("nothing to repeat");
    if (last_ == Last::Repeat) return re_error("multiple repeat");
    Frame& f = stack_.back();
    f.cur.lo = sat(f.cur.lo - last_w_.lo + sat(last_w_.lo * lo));
    f.cur.hi = sat(f.cur.hi - last_w_.hi + (hi >= kUnbounded ? (last_w_.hi ? kUnbounded : 0)
                                                            : sat(last_w_.hi * hi)));
    if (match('?')) out_ += '?';
    else if (match('+')) out_ += '+';
    last_ = Last::Repeat;
    return {};
  }

  PyStatus quantifier(size_t, char32_t c) {
    out_ += static_cast<char>(c);
    if (c == '*') return repeat(0, kUnbounded);
    if (c == '+') return repeat(1, kUnbounded);
    return repeat(0, 1);
  }

  PyStatus brace(size_t start) {
    size_t close = pat_.find('}', i_);
    if (close != std::string_view::npos && is_repeat_count(pat_.substr(i_, close - i_))) {
      std::string_view inner = pat_.substr(i_, close - i_);
      size_t comma = inner.find(',');
      auto number = [](std::string_view digits) {
        uint64_t v = 0;
        for (char ch : digits) v = sat(v * 10 + static_cast<uint64_t>(ch - '0'));
        return v;
      };
      uint64_t lo = number(inner.substr(0, comma));
      uint64_t hi = comma == std::string_view::npos ? lo
                    : comma + 1 == inner.size()     ? kUnbounded
                                                    : number(inner.substr(comma + 1));
      if (hi < lo) return re_error("min repeat greater than max repeat");
      out_ += '{';
      if (inner.front() == ',') out_ += '0';
      out_ += inner;
      out_ += '}';
      i_ = close + 1;
      return repeat(lo, hi);
    }
    (void)start;
    out_ += "\\{";
    atom();
    return {};
  }

  // ---- groups -----------------------------------------------------------------------------

  void push(Frame::Kind kind, int64_t group = 0) {
    Frame f;
    f.kind = kind;
    f.group = group;
    f.outer_flags = flags_;
    stack_.push_back(f);
    last_ = Last::None;
  }

  PyResultOf<std::string> name_until(char terminator, const char* what) {
    size_t close = pat_.find(terminator, i_);
    if (close == i_) return re_error(std::string("missing ") + what);
    if (close == std::string_view::npos) {
      if (at_end()) return re_error(std::string("missing ") + what);
      return re_error(std::string("missing ") + terminator + ", unterminated name");
    }
    std::string name(pat_.substr(i_, close - i_));
    i_ = close + 1;
    // Python's str.isidentifier(), approximated: ASCII letters, digits and "_", no leading
    // digit; non-ASCII letters are taken as they come.
    bool ok = !is_ascii_digit(static_cast<unsigned char>(name[0]));
    for (unsigned char ch : name)
      ok = ok && (ch >= 0x80 || ch == '_' || is_ascii_letter(ch) || is_ascii_digit(ch));
    if (!ok) return re_error("bad character in group name '" + name + "'");
    return name;
  }

  PyStatus open_paren() {
    if (!match('?')) {
      out_ += '(';
      open_group();
      return {};
    }
    if (at_end()) return re_error("unexpected end of pattern");
    char32_t c = get();
    switch (c) {
      case 'P': {
        if (match('<')) {
          std::string name = TRY(name_until('>', "group name"));
          for (const auto& [n, g] : names_)
            if (n == name)
              return re_error("redefinition of group name '" + name + "' as group " +
                              std::to_string(groups_ + 1) + "; was group " + std::to_string(g));
          out_ += '(';
          open_group();
          names_.emplace_back(name, groups_);
          return {};
        }
        if (match('=')) {
          std::string name = TRY(name_until(')', "group name"));
          for (const auto& [n, g] : names_)
            if (n == name) return group_reference(g);
          return re_error("unknown group name '" + name + "'");
        }
        if (at_end()) return re_error("unexpected end of pattern");
        return re_error("unknown extension ?P" + std::string(pat_.substr(i_, utf8_char_len(pat_, i_))));
      }
      case ':':
        out_ += "(?:";
        push(Frame::Plain);
        return {};
      case '>':
        out_ += "(?>";
        push(Frame::Plain);
        return {};
      case '#':
        while (true) {
          if (at_end()) return re_error("missing ), unterminated comment");
          if (get() == ')') return {};
        }
      case '=': case '!':
        out_ += c == '=' ? "(?=" : "(?!";
        has_lookahead_ = has_lookahead_ || c == '=';
        push(Frame::LookAhead);
        return {};
      case '<': {
        if (at_end()) return re_error("unexpected end of pattern");
        char32_t d = get();
        if (d != '=' && d != '!') return re_error("unknown extension ?<" + utf8_of(d));
        out_ += d == '=' ? "(?<=" : "(?<!";
        push(Frame::LookBehind);
        if (!lookbehind_groups_) {
          lookbehind_groups_ = groups_ + 1;
          stack_.back().outermost_lookbehind = true;
        }
        return {};
      }
      case '(': return conditional();
      default: break;
    }
    if (std::strchr("aiLmsuxt-", static_cast<int>(c)) && c != 0) return inline_flags(c);
    return re_error("unknown extension ?" + utf8_of(c));
  }

  static std::string utf8_of(char32_t c) {
    std::string s;
    utf8_append(s, c);
    return s;
  }

  void open_group() {
    ++groups_;
    group_width_.push_back(std::nullopt);
    push(Frame::Capture, groups_);
  }

  PyStatus conditional() {
    size_t close = pat_.find(')', i_);
    if (close == i_ || (close == std::string_view::npos && at_end())) return re_error("missing group name");
    if (close == std::string_view::npos) return re_error("missing ), unterminated name");
    std::string cond(pat_.substr(i_, close - i_));
    i_ = close + 1;
    int64_t group = 0;
    bool numeric = std::all_of(cond.begin(), cond.end(), [](char ch) { return is_ascii_digit(ch); });
    if (numeric) {
      for (char ch : cond) group = std::min<int64_t>(group * 10 + (ch - '0'), 1'000'000'000);
      if (group == 0) return re_error("bad group number");
    } else {
      bool found = false;
      for (const auto& [n, g] : names_)
        if (n == cond) group = g, found = true;
      if (!found) {
        bool word = !is_ascii_digit(static_cast<unsigned char>(cond[0]));
        for (unsigned char ch : cond)
          word = word && (ch >= 0x80 || ch == '_' || is_ascii_letter(ch) || is_ascii_digit(ch));
        return re_error(word ? "unknown group name '" + cond + "'"
                             : "bad character in group name '" + cond + "'");
      }
    }
    if (lookbehind_groups_ && (group > groups_ || !group_width_[static_cast<size_t>(group)]))
      return re_error("cannot refer to an open group");
    if (lookbehind_groups_ && group >= *lookbehind_groups_)
      return re_error("cannot refer to group defined in the same lookbehind subpattern");
    out_ += "(?(" + std::to_string(group) + ")";
    push(Frame::Cond);
    return {};
  }

  PyStatus inline_flags(char32_t c) {
    auto flag_of = [](char32_t ch) -> int64_t {
      switch (ch) {
        case 'i': return kReIgnoreCase;
        case 'm': return kReMultiline;
        case 's': return kReDotAll;
        case 'x': return kReVerbose;
        case 'a': return 256;
        case 'u': return 32;
        case 'L': return 4;
        case 't': return 1;
        default: return -1;
      }
    };
    auto known = [&](char32_t ch) { return flag_of(ch) >= 0; };
    constexpr int64_t kType = 256 | 32 | 4;
    int64_t add = 0, del = 0;
    if (c != '-') {
      while (true) {
        if (c == 'L') return re_error("bad inline flags: cannot use 'L' flag with a str pattern");
        int64_t f = flag_of(c);
        add |= f;
        if ((f & kType) && (add & kType) != f)
          return re_error("bad inline flags: flags 'a', 'u' and 'L' are incompatible");
        if (at_end()) return re_error("missing -, : or )");
        c = get();
        if (c == ')' || c == '-' || c == ':') break;
        if (!known(c)) return re_error(u_isalpha(static_cast<UChar32>(c)) ? "unknown flag" : "missing -, : or )");
      }
    }
    if (c == ')') {
      if (stack_.size() != 1 || seen_item_)
        return re_error("global flags not at the start of the expression");
      if (add & 256) return re_error("the ASCII flag (?a) is not supported");
      flags_ |= add;
      out_ += flag_group(add, 0, ")");
      return {};
    }
    if (add & 1) return re_error("bad inline flags: cannot turn on global flag");
    if (c == '-') {
      if (at_end()) return re_error("missing flag");
      c = get();
      if (!known(c)) return re_error(u_isalpha(static_cast<UChar32>(c)) ? "unknown flag" : "missing flag");
      while (true) {
        int64_t f = flag_of(c);
        if (f & kType) return re_error("bad inline flags: cannot turn off flags 'a', 'u' and 'L'");
        del |= f;
        if (at_end()) return re_error("missing :");
        c = get();
        if (c == ':') break;
        if (!known(c)) return re_error(u_isalpha(static_cast<UChar32>(c)) ? "unknown flag" : "missing :");
      }
    }
    if (del & 1) return re_error("bad inline flags: cannot turn off global flag");
    if (add & del) return re_error("bad inline flags: flag turned on and off");
    if (add & 256) return re_error("the ASCII flag (?a) is not supported");
    out_ += flag_group(add, del, ":");
    push(Frame::Plain);
    flags_ = (flags_ | add) & ~del;
    return {};
  }

  // "(?ims-x" + end with the letters PCRE2 knows ("(?:" or nothing when none remain).
  static std::string flag_group(int64_t add, int64_t del, const char* end) {
    auto letters = [](int64_t f) {
      std::string s;
      if (f & kReIgnoreCase) s += 'i';
      if (f & kReMultiline) s += 'm';
      if (f & kReDotAll) s += 's';
      if (f & kReVerbose) s += 'x';
      return s;
    };
    std::string on = letters(add), off = letters(del);
    if (on.empty() && off.empty()) return std::string(end) == ")" ? "" : "(?:";
    return "(?" + on + (off.empty() ? "" : "-" + off) + end;
  }

  PyStatus alternative() {
    Frame& f = stack_.back();
    if (f.kind == Frame::Cond && f.alternatives == 2)
      return re_error("conditional backref with more than two branches");
    f.alts = f.alts ? Width{std::min(f.alts->lo, f.cur.lo), std::max(f.alts->hi, f.cur.hi)} : f.cur;
    f.cur = {};
    ++f.alternatives;
    out_ += '|';
    last_ = Last::None;
    if (stack_.size() == 1) seen_item_ = true;  // global flags may not follow a "|"
    return {};
  }

  PyStatus close_paren() {
    if (stack_.size() == 1) return re_error("unbalanced parenthesis");
    Frame f = stack_.back();
    stack_.pop_back();
    Width w = f.alts ? Width{std::min(f.alts->lo, f.cur.lo), std::max(f.alts->hi, f.cur.hi)} : f.cur;
    if (f.kind == Frame::Cond && f.alternatives == 1) w.lo = 0;  // the empty "no" branch
    out_ += ')';
    flags_ = f.outer_flags;
    switch (f.kind) {
      case Frame::Capture:
        group_width_[static_cast<size_t>(f.group)] = w;
        atom(w);
        break;
      case Frame::LookBehind:
        if (f.outermost_lookbehind) lookbehind_groups_.reset();
        if (w.lo != w.hi) return re_error("look-behind requires fixed-width pattern");
        atom({0, 0});
        break;
      case Frame::LookAhead: atom({0, 0}); break;
      default: atom(w); break;
    }
    return {};
  }
};

}  // namespace

int64_t re_effective_flags(std::string_view pattern, int64_t flags) {
  if (pattern.substr(0, 2) != "(?") return flags;
  size_t k = 2;
  int64_t inline_flags = 0;
  for (; k < pattern.size() && pattern[k] != '\0' && std::strchr("aiLmsux", pattern[k]); ++k) {
    switch (pattern[k]) {
      case 'i': inline_flags |= kReIgnoreCase; break;
      case 'm': inline_flags |= kReMultiline; break;
      case 's': inline_flags |= kReDotAll; break;
      case 'x': inline_flags |= kReVerbose; break;
      default: break;
    }
  }
  if (k == 2 || k >= pattern.size() || pattern[k] != ')') return flags;
  return flags | inline_flags;
}

PyResultOf<ReTranslation> re_translate_pattern(std::string_view pattern, int64_t flags) {
  return Translator(pattern, flags).run();
}

PyResultOf<std::string> re_translate(std::string_view pattern, int64_t flags) {
  ReTranslation t = TRY(re_translate_pattern(pattern, flags));
  return std::move(t.text);
}

}  // namespace qz
