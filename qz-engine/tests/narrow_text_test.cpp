// A text beyond ASCII read one byte a character reads as its decoding does: the number of a whole
// text, the items of a list and the count of values, over generated texts of the characters the
// grammar tells apart (currency signs, minus sign, en dash, per mille, white space beyond ASCII),
// characters that show nothing, others of no kind (letters beyond ASCII, a character beyond the
// Basic Multilingual Plane, bytes that are no UTF-8) and the grammar's ASCII. The decoded reading
// is the grammar over code points, which the question reader uses. QZ_NARROW_SEED overrides the
// seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "lcg.h"
#include "lib/narrow_text.h"
#include "lib/unicode.h"
#include "lib/written_number.h"
#include "tally.h"
#include "test_seed.h"

using namespace qz;

namespace {

// Every White_Space character beyond ASCII (ICU's own property) has a byte of its own, and so has
// each character the grammar names: a space narrowed to another would read the same, but a
// character left out would read as one of no kind.
TEST(NarrowText, EveryCharacterTheGrammarTellsApartHasItsByte) {
  auto narrowed = [](char32_t c) {
    std::string utf8;
    utf8_append(utf8, c);
    const std::string n = narrow_text(utf8);
    return n.size() == 1 ? narrowed_char(n[0]) : char32_t{0};
  };
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (is_unicode_space(c)) {
      EXPECT_EQ(narrowed(c), c) << std::hex << static_cast<uint32_t>(c);
    }
  }
  for (char32_t c : {0x20AC, 0x00A3, 0x00A5, 0x2212, 0x2013, 0x2030}) EXPECT_EQ(narrowed(c), c);
  EXPECT_EQ(narrowed(0x00E9), 0xFFFDu);
  EXPECT_EQ(narrowed(0x1D7D9), 0xFFFDu);
  EXPECT_EQ(narrow_text("\xE2\x80\x8B"), "");  // a zero-width space shows nothing
  EXPECT_EQ(narrow_text("1\xFF"), "1\x80");     // a byte that begins no sequence
}

std::string show(const std::optional<WrittenQuantity>& q) {
  if (!q) return "unread";
  return q->number.text + (q->percent ? " share " + q->share.text : "");
}

std::string show(const std::optional<std::vector<WrittenNumber>>& list) {
  if (!list) return "unread";
  std::string out = "[";
  for (const WrittenNumber& n : *list) out += n.text + " ";
  return out + "]";
}

// The code points of a UTF-8 text without those that show nothing, as the grammar sees them.
std::u32string shown(const std::string& utf8) {
  std::u32string out;
  for (char32_t c : utf8_decode(utf8))
    if (!shows_nothing(c)) out.push_back(c);
  return out;
}

TEST(NarrowText, ReadsAsTheDecodedText) {
  const uint64_t seed = qz::testing::test_seed("QZ_NARROW_SEED", 20261214);
  qz::testing::Lcg g{seed};
  const std::vector<std::string> pieces = {
      "0", "1", "2", "5", "7", "9", "12", "000", "1,200", ",", ", ", ";", " ", ".", "-", "+", "/", "e", "E",
      "k", "M", "%", " million", " per cent", "[", "]", "$", "\u20AC", "\u00A3", "\u00A5", "\u2212", "\u2013",
      "\u2030", "\u00A0", "\u3000", "\u2009", "\u0085", "\u200B", "\u00AD", "\uFEFF", "\u00E9", "\u0661",
      "\U0001D7D9", "\xFF", "\xE2\x82", "x"};
  auto pick = [&g](const std::vector<std::string>& from) {
    return from[static_cast<size_t>(g.next() * static_cast<double>(from.size()))];
  };
  // A number as people write it, each part of it drawn with and without characters beyond ASCII.
  const std::vector<std::vector<std::string>> parts = {
      {"", " ", "\u00A0", "\u200B"},
      {"", "$", "\u20AC", "\u00A3", "\u00A5"},
      {"", "-", "+", "\u2212"},
      {"", "\u20AC", "$"},
      {"12", "1,200", "0.5", "3/4", "1 1/2", "1\u00A01/2", "2.5e3", "150k", "7", "1\u2013", "\u00E9"},
      {"", " million", " per cent", "\u00A0k", " \u00E9", "\u3000bps"},
      {"", "%", "\u2030", " ", "\u3000", "\u00AD"}};
  auto written = [&] {
    std::string out;
    for (const std::vector<std::string>& part : parts) out += pick(part);
    return out;
  };
  const std::vector<std::string> separators = {", ", ",", "; ", " ", "\u2013", "\u00A0,\u00A0", "\u3000"};
  qz::testing::Tally tally(10);
  size_t numbers = 0, lists = 0;  // the texts that read, to show what the cases reach
  for (unsigned long i = 0; i < 20000; ++i) {
    std::string text;
    if (i % 2 == 0) {
      // Numbers, one or a list of them.
      const int items = 1 + static_cast<int>(g.next() * 3);
      for (int k = 0; k < items; ++k) {
        if (k > 0) text += pick(separators);
        text += written();
      }
      if (g.next() < 0.3) text = "[" + text + "]";
    } else {
      const int length = 1 + static_cast<int>(g.next() * 10);
      for (int k = 0; k < length; ++k) text += pick(pieces);
    }
    if (!walked_here(i, 10)) continue;
    const std::u32string decoded = shown(text);
    numbers += read_written_number(text).has_value();
    lists += read_list_text(text).has_value();
    const std::string why = "\"" + text + "\" (seed " + std::to_string(seed) + ")";
    tally(show(read_written_number(text)) == show(read_written_number(std::u32string_view(decoded))),
          "number of " + why + ": " + show(read_written_number(text)) + ", decoded " +
              show(read_written_number(std::u32string_view(decoded))));
    const std::optional<std::vector<WrittenNumber>> list = read_number_list(list_body(decoded));
    tally(show(read_list_text(text)) == show(list),
          "list of " + why + ": " + show(read_list_text(text)) + ", decoded " + show(list));
    tally(values_in_text(std::string_view(text)) == values_in_text(std::u32string_view(decoded)),
          "count of " + why + ": " + std::to_string(values_in_text(std::string_view(text))) + ", decoded " +
              std::to_string(values_in_text(std::u32string_view(decoded))));
  }
  std::printf("%zu texts read as a number, %zu as a list\n", numbers, lists);
  tally.report("texts beyond ASCII");
}

}  // namespace
