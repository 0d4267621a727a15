// The methods of str. The receiver is never changed; each result is a new value. Positions,
// lengths and widths count code points; case mapping is ICU's full Unicode mapping (root locale),
// which also applies the Final_Sigma rule when lowercasing.
#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "py/codepoints.h"
#include "py/iter.h"
#include "py/methods.h"
#include "py/methods_impl.h"

namespace qz {

namespace {

// ---- case mapping -----------------------------------------------------------------------------

struct CaseMapCloser {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

// The map is opened on a thread's first call and closed when that thread ends. The thread_local
// keeps ownership, so callers must neither close the pointer nor pass it to another thread.
const UCaseMap* case_map() {
  // One per thread: a UCaseMap is not documented as safe for concurrent use.
  thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode err = U_ZERO_ERROR;
    UCaseMap* m = ucasemap_open("", 0, &err);  // "" is the root locale: no Turkish i and the like
    if (U_FAILURE(err)) py_panic(std::string("ICU case map: ") + u_errorName(err));
    return std::unique_ptr<UCaseMap, CaseMapCloser>(m);
  }();
  return map.get();
}

using Utf8CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string utf8_map_case(std::string_view text, Utf8CaseFn fn) {
  // to_title hands over an empty rest for every one-character word, which ends here without
  // calling ICU.
  if (text.empty()) return {};
  // Full mappings can grow a text (ß to SS, ΐ to three code points); retry once with the size
  // ICU asks for.
  std::string out(text.size() + 16, '\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = fn(case_map(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                 static_cast<int32_t>(text.size()), &err);
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<size_t>(n), '\0');
    // ICU functions return at once when the error code already holds a failure, so the retry would
    // do nothing without this reset.
    err = U_ZERO_ERROR;
    // The buffer now has exactly the needed size, with no room for a terminating NUL. ICU reports
    // that as a warning, which U_FAILURE does not count, and the length comes from n anyway.
    n = fn(case_map(), out.data(), n, text.data(), static_cast<int32_t>(text.size()), &err);
  }
  if (U_FAILURE(err)) py_panic(std::string("ICU case mapping: ") + u_errorName(err));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string to_upper(std::string_view t) { return utf8_map_case(t, ucasemap_utf8ToUpper); }
std::string to_lower(std::string_view t) { return utf8_map_case(t, ucasemap_utf8ToLower); }

// Words are separated by U+0020 only; each word's first character is uppercased and the rest of
// it lowercased on its own.
std::string to_title(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  size_t i = 0;
  while (true) {
    size_t end = t.find(' ', i);
    if (end == std::string_view::npos) end = t.size();
    std::string_view piece = t.substr(i, end - i);
    if (!piece.empty()) {
      // The cut falls after the first code point, not the first byte. The uppercased part can be
      // longer than one character: "ßa" gives "SSa".
      size_t first = utf8_char_len(piece, 0);
      out += to_upper(piece.substr(0, first));
      // Context rules do not see across the cut: in "ΑΣ" the rest is a lone sigma with no letter
      // before it, so it becomes σ, not the final ς.
      out += to_lower(piece.substr(first));
    }
    if (end == t.size()) break;
    out += ' ';
    i = end + 1;
  }
  return out;
}

// ---- strip and split --------------------------------------------------------------------------

enum class Ends { Both, Left, Right };

// An argument is a set of characters, not a prefix or suffix: stripping "xy" from "yxaxy" leaves
// "a". With no argument, white space is removed.
PyResult str_strip(const std::string& s, Ends ends, std::span<const PyValue> args) {
  std::vector<char32_t> chars;
  bool white = args.empty();
  if (!white) {
    std::string set = TRY(method_str_arg(args, 1, 1));
    for (size_t i = 0; i < set.size();) chars.push_back(utf8_next(set, i));
  }
  auto removable = [&](char32_t c) {
    return white ? unicode_white_space(c) : std::find(chars.begin(), chars.end(), c) != chars.end();
  };
  // Entry k is the byte offset of code point k, and the last entry is the end of the text, so the
  // count is one less than the size.
  std::vector<size_t> b = utf8_boundaries(s);
  size_t lo = 0, hi = b.size() - 1;  // code point range [lo, hi)
  // utf8_next advances the offset it is given, so it works on a copy and leaves b intact.
  auto cp = [&](size_t k) { size_t i = b[k]; return utf8_next(s, i); };
  if (ends != Ends::Right)
    while (lo < hi && removable(cp(lo))) ++lo;
  // This scan stops at the lo the left scan reached. A text made only of removable characters ends
  // with lo equal to hi and gives an empty result.
  if (ends != Ends::Left)
    while (hi > lo && removable(cp(hi - 1))) --hi;
  return py_str_new(std::string_view(s).substr(b[lo], b[hi] - b[lo]));
}

PyResult str_split(const std::string& s, std::span<const PyValue> args) {
  std::vector<PyValue> pieces;
  if (args.empty()) {
    // Runs of white space separate the pieces; empty pieces are dropped.
    size_t i = 0, start = 0;
    bool in_word = false;
    while (i < s.size()) {
      // utf8_next moves i past the character, so its starting offset is kept first: it ends the
      // current word or starts the next.
      size_t at = i;
      bool space = unicode_white_space(utf8_next(s, i));
      if (space && in_word) pieces.push_back(py_str_new(std::string_view(s).substr(start, at - start)));
      if (!space && !in_word) start = at;
      in_word = !space;
    }
    // A word that runs to the end of the text has no white space after it to push it in the loop.
    if (in_word) pieces.push_back(py_str_new(std::string_view(s).substr(start)));
    return py_list_new(std::move(pieces));
  }
  std::string sep = TRY(method_str_arg(args, 1, 1));
  // This case needs its own loop: in the search below, an empty separator would match at start
  // forever without advancing. Here "ab" gives "", "a", "b", "".
  if (sep.empty()) {
    // An empty separator occurs at every character boundary, both ends included.
    pieces.push_back(py_str_new(""));
    for (size_t i = 0; i < s.size();) {
      size_t at = i;
      i += utf8_char_len(s, i);
      pieces.push_back(py_str_new(std::string_view(s).substr(at, i - at)));
    }
    pieces.push_back(py_str_new(""));
    return py_list_new(std::move(pieces));
  }
  // Matches are taken left to right without overlap, and empty pieces are kept: "aaa" split by
  // "aa" gives "" and "a", and an empty text gives one empty piece.
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    if (at == std::string::npos) break;
    pieces.push_back(py_str_new(std::string_view(s).substr(start, at - start)));
    start = at + sep.size();
  }
  pieces.push_back(py_str_new(std::string_view(s).substr(start)));
  return py_list_new(std::move(pieces));
}

PyResult str_join(const std::string& sep, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("join");
  // The items are collected up front because they are walked twice, once to check kinds and add up
  // sizes, once to append.
  std::vector<PyValue> items = TRY(py_iter(args[0]));
  size_t total = 0;
  for (const PyValue& x : items) {
    if (!x.is(Kind::Str)) return PyError::type("a str is required");
    // Counts one separator more than is written; the total only sizes the reservation.
    total += x.str().size() + sep.size();
  }
  std::string out;
  out.reserve(total);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += sep;
    out += items[i].str();
  }
  return py_str_new(out);
}

// ---- find, index, count -----------------------------------------------------------------------

enum class Search { Find, Index, Count };

// Integer arguments converted inline follow py_to_i64's rule and texts.
PyResult search(const std::string& s, Search what, std::span<const PyValue> args) {
  std::string sub = TRY(method_str_arg(args, args.size(), 1));
  int64_t n = static_cast<int64_t>(utf8_count(s));
  int64_t start = 0;
  if (args.size() >= 2 && !args[1].is_none()) {
    start = TRY(py_to_i64(args[1]));
    // A negative start counts from the end and stops at 0; one past the end becomes n + 1, which
    // marks an empty window. For "abc", -5 gives 0, 3 stays 3 and 9 gives 4. Start n still counts
    // as a window, so an empty needle is found there.
    start = start < 0 ? std::max<int64_t>(start + n, 0) : std::min<int64_t>(start, n + 1);
  }
  bool window = start <= n;
  if (what == Search::Count) {
    if (!window) return PyValue::from_int(0);
    // An empty needle matches at each boundary from start to the end: "abc" from 1 gives 3. The
    // loop below would never advance on it.
    if (sub.empty()) return PyValue::from_int(n - start + 1);
    int64_t count = 0;
    // Resuming after the whole match keeps matches from overlapping: "aa" occurs twice in "aaaa".
    for (size_t at = s.find(sub, utf8_offset(s, start)); at != std::string::npos;
         at = s.find(sub, at + sub.size()))
      ++count;
    return PyValue::from_int(count);
  }
  int64_t found = -1;
  if (window) {
    size_t off = utf8_offset(s, static_cast<size_t>(start));
    size_t at = s.find(sub, off);  // a valid UTF-8 needle only matches at character boundaries
    // Only the stretch between start and the match is counted to turn the byte offset into a
    // position. For "b" in "éab" from 1, off is 2 and at is 3, so the result is 1 + 1 = 2.
    if (at != std::string::npos)
      found = start + static_cast<int64_t>(utf8_count(std::string_view(s).substr(off, at - off)));
  }
  // An empty window also arrives here with -1, so find returns -1 and index fails.
  if (found < 0 && what == Search::Index) return PyError::value("substring not found");
  return PyValue::from_int(found);
}

// ---- padding ----------------------------------------------------------------------------------

enum class Pad { Center, Left, Right };

PyResult pad(const PyValue& recv, Pad how, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("width");
  int64_t width = TRY(py_to_i64(args[0]));
  std::string fill = " ";
  if (args.size() >= 2) {
    std::string f = TRY(method_str_arg(args, 2, 2));
    // Only the first character of the fill argument is used; an empty one leaves the space in
    // place.
    if (!f.empty()) fill = f.substr(0, utf8_char_len(f, 0));
  }
  const std::string& s = recv.str();
  int64_t n = static_cast<int64_t>(utf8_count(s));
  // Negative widths also return here, so the margin below is at least 1 and its cast to size_t is
  // sound.
  if (width <= n) return py_str_new(s);
  int64_t marg = width - n;
  int64_t left = 0;
  // Left and Right name the side the text ends up on, so the fill goes opposite. Centering "ab" in
  // 5 has margin 3 and puts 2 on the left; "a" in 4 also has margin 3 but puts 1 there.
  switch (how) {
    // CPython's pad(): the odd character goes left only when both margin and width are odd.
    case Pad::Center: left = marg / 2 + (marg & width & 1); break;
    case Pad::Left: left = 0; break;
    case Pad::Right: left = marg; break;
  }
  int64_t right = marg - left;
  std::string out;
  out.reserve(s.size() + static_cast<size_t>(marg) * fill.size());
  for (int64_t i = 0; i < left; ++i) out += fill;
  out += s;
  for (int64_t i = 0; i < right; ++i) out += fill;
  return py_str_new(out);
}

PyResult zfill(const PyValue& recv, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("zfill");
  int64_t width = TRY(py_to_i64(args[0]));
  const std::string& s = recv.str();
  int64_t n = static_cast<int64_t>(utf8_count(s));
  if (width <= n) return py_str_new(s);
  std::string zeros(static_cast<size_t>(width - n), '0');
  // The zeros go between a leading sign and the rest, and the sign counts towards the width: "-7"
  // at width 4 becomes "-007".
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) return py_str_new(s.substr(0, 1) + zeros + s.substr(1));
  return py_str_new(zeros + s);
}

}  // namespace

// The names are matched exactly, one after another. upper, lower and title ignore any arguments;
// the others check their own.
PyResult str_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const std::string& s = recv.str();
  if (name == "upper") return py_str_new(to_upper(s));
  if (name == "lower") return py_str_new(to_lower(s));
  if (name == "title") return py_str_new(to_title(s));
  if (name == "strip") return str_strip(s, Ends::Both, args);
  if (name == "lstrip") return str_strip(s, Ends::Left, args);
  if (name == "rstrip") return str_strip(s, Ends::Right, args);
  if (name == "split") return str_split(s, args);
  if (name == "join") return str_join(s, args);
  if (name == "find") return search(s, Search::Find, args);
  if (name == "index") return search(s, Search::Index, args);
  if (name == "count") return search(s, Search::Count, args);
  if (name == "center") return pad(recv, Pad::Center, args);
  if (name == "ljust") return pad(recv, Pad::Left, args);
  if (name == "rjust") return pad(recv, Pad::Right, args);
  if (name == "zfill") return zfill(recv, args);
  return PyError::unsupported("str." + std::string(name));
}

}  // namespace qz
