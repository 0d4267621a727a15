// Regular expressions: translation, compile and cache, and the Pattern and Match operations.
#include <gtest/gtest.h>

#include <thread>

#include "py/text.h"
#include "pylib_oracle.h"
#include "pyre/re.h"

namespace qz {
namespace re_test {
namespace {

// Drives the regular-expression runtime from the pattern text to the finished result and compares
// what comes out with what Python gives. The small helpers chain the steps: a pattern is compiled,
// its box goes to an operation, and the result or error becomes text, so most expected values read
// as Python reprs or as an error's debug text. Tests on one thread share that thread's cache of
// compiled patterns. The last test also feeds a table of patterns to a real Python interpreter and
// compares every item, so it needs one that run_python_lines can start.
PyValue compile_ok(std::string_view pattern, int64_t flags = 0) {
  PyResult r = re_compile(pattern, flags);
  EXPECT_TRUE(r.is_ok()) << pattern << ": " << (r.is_err() ? py_error_debug(r.error()) : "");
  return r.is_ok() ? r.value() : PyValue();
}

// The mirror of compile_ok: a pattern that compiles after all records a failure and yields a
// default PyError, so callers can go on reading kind and msg without touching an error that is not
// there.
PyError compile_err(std::string_view pattern, int64_t flags = 0) {
  PyResult r = re_compile(pattern, flags);
  EXPECT_TRUE(r.is_err()) << pattern;
  return r.is_err() ? r.error() : PyError{};
}

// The repr of an operation's result, or the debug text of its error.
std::string show(const PyResult& r) {
  return r.is_ok() ? py_repr(r.value()) : py_error_debug(r.error());
}

// Runs whichever operation op names, so "match" and "fullmatch" go through here too. Both pos and
// the spans in the result count characters, not bytes.
PyResult search(std::string_view pattern, std::string_view text, int64_t pos = 0,
                const char* op = "search") {
  return re_pattern_match(re_pattern_of(compile_ok(pattern)), op, py_str_new(text), pos);
}

// The method is looked up by its name at run time, so a name the runtime lacks comes back as an
// error value that a test can compare, as "lastindex" does below.
PyResult call(const ReMatchBox& m, std::string_view name, std::vector<PyValue> args = {}) {
  return re_match_method(m, name, args);
}

// Takes the whole result of a search and unwraps the Match from it; a None result or an error is
// recorded as a failure here.
PyResult method(const PyResult& m, std::string_view name, std::vector<PyValue> args = {}) {
  EXPECT_TRUE(m.is_ok() && m.value().is(Kind::ReMatch));
  return call(re_match_of(m.value()), name, std::move(args));
}

std::string split(std::string_view pattern, std::string_view text, int64_t maxsplit = 0) {
  return show(re_split(re_pattern_of(compile_ok(pattern)), py_str_new(text), maxsplit));
}

// Takes the replacement as a value so that functions and wrong types can be passed as well as
// templates; the overload below wraps plain text and ends up here.
std::string sub(std::string_view pattern, const PyValue& repl, std::string_view text) {
  return show(re_sub(re_pattern_of(compile_ok(pattern)), repl, py_str_new(text)));
}
std::string sub(std::string_view pattern, std::string_view repl, std::string_view text) {
  return sub(pattern, py_str_new(repl), text);
}

PyValue i(int64_t n) { return PyValue::from_int(n); }
PyValue s(std::string_view t) { return py_str_new(t); }

// ---- translation ------------------------------------------------------------------------------

TEST(ReTranslate, RewritesOnlyWherePythonAndTheEngineDiffer) {
  // Each row gives a pattern, the flags passed beside it and the exact text expected. Without
  // multi-line mode "$" is spelled out as the very end or the place before a final newline; with
  // it, "$" stays. A "]" that opens a class is literal and gets a backslash, and so does "["
  // inside one. Braces stay a repeat count only in the forms {m}, {m,}, {m,n} and {,n}, the last
  // gaining a 0; a space or a second comma makes them literal.
  struct Case {
    const char* in;
    int64_t flags;
    const char* out;
  } cases[] = {
      {"ab$", 0, "ab(?:\\z|(?=\\n\\z))"},
      {"ab$", kReMultiline, "ab$"},
      {"(?m)ab$", 0, "(?m)ab$"},  // inline flags opening the pattern count as flags
      {"(?im)ab$", 0, "(?im)ab$"},
      {"(?i)ab$", 0, "(?i)ab(?:\\z|(?=\\n\\z))"},
      {"x\\Z", 0, "x\\z"},
      {"[\\Z]", 0, "[\\Z]"},
      {"[]a]", 0, "[\\]a]"},
      {"[^]a]", 0, "[^\\]a]"},
      {"[[]", 0, "[\\[]"},
      {"[a$]$", 0, "[a$](?:\\z|(?=\\n\\z))"},
      {"a{2}", 0, "a{2}"},
      {"a{2,}", 0, "a{2,}"},
      {"a{2,3}", 0, "a{2,3}"},
      {"a{,3}", 0, "a{0,3}"},
      {"a{}", 0, "a\\{\\}"},  // the lone "}" is literal too
      {"a{,}", 0, "a\\{,\\}"},
      {"a{x}", 0, "a\\{x\\}"},
      {"a{1, 2}", 0, "a\\{1, 2\\}"},
      {"a{2", 0, "a\\{2"},
      {"a}", 0, "a\\}"},
      {"a{1,2,3}", 0, "a\\{1,2,3\\}"},
      {"\\{\\}", 0, "\\{\\}"},
      {"é\\é[é]", 0, "é\\é[é]"},
  };
  for (const Case& c : cases) {
    PyResultOf<std::string> r = re_translate(c.in, c.flags);
    // Ends the test at the first pattern that is refused, because the next line reads a value that
    // an error does not have.
    ASSERT_TRUE(r.is_ok()) << c.in;
    EXPECT_EQ(r.value(), c.out) << c.in;
  }
  // Flags anywhere but at the start are refused, as Python 3.11 does.
  PyResultOf<std::string> mid = re_translate("a(?m)b$", 0);
  ASSERT_TRUE(mid.is_err());
  EXPECT_EQ(mid.error(), PyError::other("re.error: global flags not at the start of the expression"));
}

// ---- compile and cache ------------------------------------------------------------------------

TEST(ReCompile, CachesPerThread) {
  PyValue a = compile_ok("(a)(?:b)(c)");
  PyValue b = compile_ok("(a)(?:b)(c)");
  // Identity of the box, not equality of content, shows that the second compile was answered from
  // the cache.
  EXPECT_EQ(a.box(), b.box());
  // The flags are part of the cache key: the same text with another flag is a different box.
  EXPECT_NE(a.box(), compile_ok("(a)(?:b)(c)", kReIgnoreCase).box());
  // The group written (?:b) does not capture, so three pairs of parentheses count as two groups.
  EXPECT_EQ(re_pattern_of(a).group_count, 2);
  EXPECT_EQ(re_pattern_of(a).pattern, "(a)(?:b)(c)");

  Box* other = nullptr;
  std::thread t([&] {
    PyValue c = compile_ok("(a)(?:b)(c)");
    other = c.box();
    // The other thread's cache still holds it; only the pointer is compared below.
  });
  // The join must come before other is read, since it orders the thread's write ahead of the
  // comparison.
  t.join();
  // The value a still holds its box, so that address cannot have been reused by the other thread;
  // a different pointer therefore means a separate compiled pattern.
  EXPECT_NE(other, a.box());
}

TEST(ReCompile, FlagsAndGroupNames) {
  // A flag value with any unsupported bit is refused whole and named in decimal. In two's
  // complement -1 has every bit set, the supported ones too, and is still refused.
  EXPECT_EQ(compile_err("a", 32), PyError::unsupported("re flags 32"));
  EXPECT_EQ(compile_err("a", 256), PyError::unsupported("re flags 256"));
  EXPECT_EQ(compile_err("a", -1), PyError::unsupported("re flags -1"));
  PyValue p = compile_ok("(?P<num>\\d+)");
  EXPECT_EQ(re_pattern_of(p).group_names, (ReGroupNames{{"num", 1}}));
  EXPECT_EQ(re_pattern_of(p).group_count, 1);
  PyValue q = compile_ok("(?P<b>x)(y)(?P<a>z)");
  // Names map to group numbers counted over all capturing groups: the unnamed (y) takes 2, so the
  // name a gets 3.
  EXPECT_EQ(re_pattern_of(q).group_names, (ReGroupNames{{"b", 1}, {"a", 3}}));
  // The repr follows Python's quoting: a pattern that holds a single quote is put in double
  // quotes, and its backslash is doubled.
  EXPECT_EQ(py_repr(compile_ok("a'b\\d")), "re.compile(\"a'b\\\\d\")");

  // The flags 2 | 8: case-insensitive and multi-line.
  EXPECT_EQ(show(re_split(re_pattern_of(compile_ok("^B$", kReIgnoreCase | kReMultiline)),
                          s("a\nb\nc"), 0)),
            "['a\\n', '\\nc']");
  // DOTALL and VERBOSE, including a verbose comment at the very end.
  EXPECT_EQ(show(re_pattern_match(re_pattern_of(compile_ok("a.b", kReDotAll)), "fullmatch",
                                  s("a\nb"), 0)),
            "<re.Match object; span=(0, 3), match='a\\nb'>");
  // Anything appended to this pattern on the same line would fall into the "# tail" comment. A
  // wrapper that puts "(?:" before it and ")" after it would lose its closing parenthesis here.
  EXPECT_EQ(show(re_pattern_match(re_pattern_of(compile_ok("a b  # tail", kReVerbose)),
                                  "fullmatch", s("ab"), 0)),
            "<re.Match object; span=(0, 2), match='ab'>");
  // The same syntax switched on inside the pattern, with a flags argument of 0.
  EXPECT_EQ(show(re_pattern_match(re_pattern_of(compile_ok("(?x) a b # tail")), "match", s("ab"), 0)),
            "<re.Match object; span=(0, 2), match='ab'>");
}

TEST(ReCompile, BadPatternsFailWithReError) {
  EXPECT_EQ(compile_err("a\\"), PyError::other("re.error: bad escape (end of pattern)"));
  // In order: an unclosed group, a stray parenthesis, an unclosed class, a repeat with nothing
  // before it, a repeat of a repeat, a group name used twice, an unknown escape and a look-behind
  // of no fixed width. Just the prefix of their messages is pinned, not the wording after it.
  for (const char* bad : {"(", "a)", "[a", "*a", "a**", "(?P<n>a)(?P<n>b)", "\\q", "(?<=a+)b"}) {
    PyError e = compile_err(bad);
    EXPECT_EQ(e.kind, ErrKind::Other) << bad;
    // Searching backwards from position 0 can find the prefix nowhere but at the start, so this is
    // a starts-with check.
    EXPECT_EQ(e.msg.rfind("re.error: ", 0), 0u) << bad << ": " << e.msg;
    // The prefix "re.error: " is 10 characters long, so a longer message proves that a reason
    // follows it.
    EXPECT_GT(e.msg.size(), 10u) << bad;
  }
  // A failure is not cached: the same key fails again.
  EXPECT_EQ(compile_err("(").kind, ErrKind::Other);
}

// Runs the rewritten patterns through the engine, where the translation table above checks just
// their text. In "ab\n" the newline is last, so "$" matches before it; in "ab\n\n" another newline
// follows the first, so it does not.
TEST(ReCompile, DollarAndEndOfText) {
  EXPECT_EQ(show(search("ab$", "ab")), "<re.Match object; span=(0, 2), match='ab'>");
  EXPECT_EQ(show(search("ab$", "ab\n")), "<re.Match object; span=(0, 2), match='ab'>");
  EXPECT_EQ(show(search("ab$", "ab\nx")), "None");
  EXPECT_EQ(show(search("ab$", "ab\n\n")), "None");
  auto line_ends = re_find_all(re_pattern_of(compile_ok("b$", kReMultiline)), "ab\nb\nb");
  ASSERT_TRUE(line_ends.is_ok());
  // In multi-line mode "$" matches before each newline and at the end, which gives the b at 1, at
  // 3 and at 5.
  EXPECT_EQ(line_ends.value().size(), 3u);
  // Unlike "$", \Z accepts nothing but the very end, so a final newline is enough to stop the
  // match.
  EXPECT_EQ(show(search("x\\Z", "x\n")), "None");
  EXPECT_EQ(show(search("x\\Z", "ax")), "<re.Match object; span=(1, 2), match='x'>");
  // "[\Z]" reaches the engine unchanged, which refuses it (as Python does: "bad escape \Z").
  EXPECT_EQ(compile_err("[\\Z]").msg.rfind("re.error: ", 0), 0u);
  EXPECT_EQ(show(search("[]a]+", "x]a]")), "<re.Match object; span=(1, 4), match=']a]'>");
  EXPECT_EQ(show(search("[^]a]+", "]a]bc")), "<re.Match object; span=(3, 5), match='bc'>");
  EXPECT_EQ(show(search("[[]", "a[")), "<re.Match object; span=(1, 2), match='['>");
  EXPECT_EQ(show(search("a{,3}", "aaaa")), "<re.Match object; span=(0, 3), match='aaa'>");
  EXPECT_EQ(show(search("a{1, 2}", "a{1, 2}")), "<re.Match object; span=(0, 7), match='a{1, 2}'>");
  EXPECT_EQ(show(search("a{2", "a{2")), "<re.Match object; span=(0, 3), match='a{2'>");
  EXPECT_EQ(show(search("}", "a}")), "<re.Match object; span=(1, 2), match='}'>");
}

// ---- Pattern operations -----------------------------------------------------------------------

TEST(RePattern, MatchSearchAndPositions) {
  // "match" has to begin exactly at the start position, while "search" moves forward from it; the
  // next lines show both on the same text.
  EXPECT_EQ(show(search("b", "abc", 0, "match")), "None");
  EXPECT_EQ(show(search("b", "abc")), "<re.Match object; span=(1, 2), match='b'>");
  EXPECT_EQ(show(search("b", "abc", 1, "match")), "<re.Match object; span=(1, 2), match='b'>");
  EXPECT_EQ(show(search("b", "abc", 2, "match")), "None");
  EXPECT_EQ(show(search("é", "aéb")), "<re.Match object; span=(1, 2), match='é'>");
  // The é takes two bytes, so b lies at byte 3 but at character 2. Reading pos as a byte offset
  // would start inside the é.
  EXPECT_EQ(show(search("b", "aéb", 2, "match")), "<re.Match object; span=(2, 3), match='b'>");
  // Start positions are clamped to the text: -5 acts as 0, and 99 acts as the length 2, where "$"
  // can still match empty but "a" has nothing left.
  EXPECT_EQ(show(search("a", "aa", -5)), "<re.Match object; span=(0, 1), match='a'>");
  EXPECT_EQ(show(search("$", "aa", 99)), "<re.Match object; span=(2, 2), match=''>");
  EXPECT_EQ(show(search("a", "aa", 99)), "None");
  // From a later position the earlier text stays visible to look-behind and word boundaries.
  EXPECT_EQ(show(search("(?<=a)b", "ab", 1, "match")), "<re.Match object; span=(1, 2), match='b'>");
  EXPECT_EQ(show(search("\\bb", "ab", 1)), "None");
  // "^" means the start of the text, not the start position, so nothing matches from 1.
  EXPECT_EQ(show(search("^b", "ab", 1)), "None");
  // fullmatch, from the start and from a later position.
  EXPECT_EQ(show(search("a+", "aab", 0, "fullmatch")), "None");
  EXPECT_EQ(show(search("a+", "aa", 0, "fullmatch")), "<re.Match object; span=(0, 2), match='aa'>");
  EXPECT_EQ(show(search("b+", "abb", 1, "fullmatch")), "<re.Match object; span=(1, 3), match='bb'>");
  EXPECT_EQ(show(search("b+", "abb", 0, "fullmatch")), "None");
  EXPECT_EQ(show(search("b", "abb", 1, "fullmatch")), "None");
  // The first alternative matches "a" and stops short of the end, so the engine has to go back and
  // try "ab". A plain match followed by a check of where it ended would wrongly give None.
  EXPECT_EQ(show(search("a|ab", "ab", 0, "fullmatch")), "<re.Match object; span=(0, 2), match='ab'>");
  // A text that is not a str is refused, not read.
  const RePatternBox& p = re_pattern_of(compile_ok("a"));
  EXPECT_EQ(show(re_pattern_match(p, "search", i(1), 0)), "Type(\"a str is required\")");
  EXPECT_EQ(show(re_split(p, PyValue(), 0)), "Type(\"a str is required\")");
  EXPECT_EQ(show(re_sub(p, s(""), i(1))), "Type(\"a str is required\")");
}

TEST(RePattern, Split) {
  EXPECT_EQ(split("\\d+", "a1b22c"), "['a', 'b', 'c']");
  // Text caught by a capturing group is put between the pieces. The two digits of "22" are two
  // separate matches, with an empty piece between them.
  EXPECT_EQ(split("(\\d)", "a1b22c"), "['a', '1', 'b', '2', '', '2', 'c']");
  EXPECT_EQ(split("(\\d)", "a1b22c", 1), "['a', '1', 'b22c']");
  // A negative count sets no limit, just as 0 does.
  EXPECT_EQ(split("(\\d)", "a1b22c", -1), "['a', '1', 'b', '2', '', '2', 'c']");
  // The match is made by the second alternative, so group 1 took no part and its slot holds None
  // instead of being left out.
  EXPECT_EQ(split("(a)|b", "xby"), "['x', None, 'y']");
  EXPECT_EQ(split(",", ""), "['']");
  EXPECT_EQ(split(",", ",a,"), "['', 'a', '']");
  EXPECT_EQ(split("[;,]\\s*", "a; b,c"), "['a', 'b', 'c']");
  // Empty matches: the one right after a match is skipped.
  EXPECT_EQ(split("x*", "abxd"), "['', 'a', 'b', 'd', '']");
}

TEST(RePattern, FindAllSpansAreBytes) {
  PyValue p = compile_ok("x*");
  auto all = re_find_all(re_pattern_of(p), "abxd");
  ASSERT_TRUE(all.is_ok());
  std::vector<std::pair<size_t, size_t>> spans;
  // Entry 0 is the whole match, which is set in each match; the later entries are groups and may
  // be empty.
  for (const ReSpans& m : all.value()) spans.push_back(*m[0]);
  // Traced over "abxd": empty at 0 and at 1, "x" from 2 to 3, then the empty match at 3 is dropped
  // because it touches the end of "x", and the last is empty at 4.
  EXPECT_EQ(spans, (std::vector<std::pair<size_t, size_t>>{{0, 0}, {1, 1}, {2, 3}, {4, 4}}));
  auto multi = re_find_all(re_pattern_of(compile_ok("(é)|b")), "éb");
  ASSERT_TRUE(multi.is_ok());
  ASSERT_EQ(multi.value().size(), 2u);
  // These are byte offsets: é covers 0 to 2, where the Match methods would report characters 0 to
  // 1.
  EXPECT_EQ(multi.value()[0][1], ReSpan(std::make_pair(size_t{0}, size_t{2})));
  EXPECT_EQ(multi.value()[1][0], ReSpan(std::make_pair(size_t{2}, size_t{3})));
  // A group that took no part is an empty optional, not an empty span.
  EXPECT_FALSE(multi.value()[1][1].has_value());
  auto empty = re_find_all(re_pattern_of(compile_ok("")), "éa");
  ASSERT_TRUE(empty.is_ok());
  // After an empty match the scan has to step over a whole character. Stepping one byte would stop
  // inside é and find a fourth match.
  EXPECT_EQ(empty.value().size(), 3u);  // before é, before a, at the end
}

TEST(RePattern, SubTemplates) {
  // There is one dash for "x" and none between it and "d", by the same rule that skips an empty
  // match right after another match.
  EXPECT_EQ(sub("x*", "-", "abxd"), "'-a-b-d-'");
  EXPECT_EQ(sub("(\\w+) (\\w+)", "\\2 \\1", "hello world"), "'world hello'");
  EXPECT_EQ(sub("(\\w+) (\\w+)", "\\g<2> \\g<1>", "hello world"), "'world hello'");
  EXPECT_EQ(sub("(\\w+) (\\w+)", "\\0!", "hello world"), "'hello world!'");
  // The number inside the brackets may have a plus sign or leading zeros: +1 is group 1 and 002 is
  // group 2.
  EXPECT_EQ(sub("(\\w+) (\\w+)", "\\g<0>|\\g<+1>|\\g<002>", "hello world"),
            "'hello world|hello|world'");
  EXPECT_EQ(sub("(?P<w>\\w+)", "<\\g<w>>", "ab cd"), "'<ab> <cd>'");
  // The letter escapes turn into control characters, and the expected text shows them once more
  // escaped by the repr.
  EXPECT_EQ(sub("a", "\\\\\\n\\t\\a\\f\\r\\v", "a"), "'\\\\\\n\\t\\x07\\x0c\\r\\x0b'");
  // A backslash before a character that is not an ASCII letter or digit, or at the very end, stays
  // in the output as it is. Unknown letters are errors instead, as \q below.
  EXPECT_EQ(sub("a", "\\.", "a"), "'\\\\.'");
  EXPECT_EQ(sub("a", "x\\", "a"), "'x\\\\'");
  EXPECT_EQ(sub("a", "é\\é", "a"), "'é\\\\é'");
  // A group that took no part is replaced by empty text, so the match of "b" gives "[]".
  EXPECT_EQ(sub("(a)|b", "[\\1]", "ab"), "'[a][]'");
  // Groups numbered with two digits.
  EXPECT_EQ(sub("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "\\10\\1", "abcdefghij"), "'ja'");
  // The template is only read when there is a match.
  EXPECT_EQ(sub("z", "\\q", "abc"), "'abc'");

  EXPECT_EQ(sub("a", "\\q", "a"), "Other(\"re.error: bad escape \\\\q\")");
  EXPECT_EQ(sub("a", "\\b", "a"), "Other(\"re.error: bad escape \\\\b\")");
  EXPECT_EQ(sub("(a)(b)", "\\3", "ab"), "Other(\"re.error: invalid group reference 3\")");
  EXPECT_EQ(sub("(a)(b)", "\\g<3>", "ab"), "Other(\"re.error: invalid group reference 3\")");
  // A number too large for a machine integer must not wrap round to some valid group; the message
  // repeats its digits as written.
  EXPECT_EQ(sub("(a)(b)", "\\g<99999999999999999999999>", "ab"),
            "Other(\"re.error: invalid group reference 99999999999999999999999\")");
  EXPECT_EQ(sub("a", "\\g<x", "a"), "Other(\"re.error: missing >\")");
  EXPECT_EQ(sub("a", "\\g<x>", "a"), "Other(\"re.error: unknown group name 'x'\")");
  EXPECT_EQ(sub("a", "\\g>", "a").rfind("Other(\"re.error: ", 0), 0u);
  EXPECT_EQ(sub("a", "\\g<>", "a"), "Other(\"re.error: unknown group name ''\")");
}

TEST(RePattern, SubWithFunctionOrOtherReplacement) {
  // The function returns an int, and its text goes into the result as if it had returned "5".
  PyValue five = py_function_new([](std::span<const PyValue>) -> PyResult { return i(5); });
  EXPECT_EQ(sub("b", five, "abc"), "'a5c'");
  // The function is called once for each match with the Match as its one argument, so it can ask
  // for groups itself.
  PyValue upper = py_function_new([](std::span<const PyValue> args) -> PyResult {
    EXPECT_EQ(args.size(), 1u);
    PyValue g = TRY(call(re_match_of(args[0]), "group"));
    return s("<" + g.str() + ">");
  });
  EXPECT_EQ(sub("\\d+", upper, "a12b3"), "'a<12>b<3>'");
  PyValue failing = py_function_new(
      [](std::span<const PyValue>) -> PyResult { return PyError::value("nope"); });
  // An error from the function ends the substitution and comes back unchanged, with no re.error
  // prefix.
  EXPECT_EQ(sub("b", failing, "abc"), "Value(\"nope\")");
  // The type of the replacement is checked when the first match needs it, so a text without
  // matches comes back even with a wrong one.
  EXPECT_EQ(sub("z", i(3), "abc"), "'abc'");
  EXPECT_EQ(sub("b", i(3), "abc"), "Type(\"repl must be a str or a function\")");
}

// ---- Match operations -------------------------------------------------------------------------

TEST(ReMatch, Methods) {
  // The match covers 1 to 3 of "zac". Group 2 is optional and takes no part, which lets the lines
  // below tell a group without text from a group that does not exist.
  PyResult m = search("(?P<x>a)(b)?(c)", "zac");
  EXPECT_EQ(show(method(m, "group")), "'ac'");
  EXPECT_EQ(show(method(m, "group", {i(0)})), "'ac'");
  // Two or more arguments give a tuple in the order asked for; one argument gives the bare value.
  EXPECT_EQ(show(method(m, "group", {i(1), i(3)})), "('a', 'c')");
  EXPECT_EQ(show(method(m, "group", {s("x")})), "'a'");
  EXPECT_EQ(show(method(m, "group", {i(2)})), "None");
  // Each kind of bad group reference fails with the same Index error: too high, negative, an
  // unknown name, a float, or one bad entry among good ones.
  EXPECT_EQ(show(method(m, "group", {i(4)})), "Index");
  EXPECT_EQ(show(method(m, "group", {i(-1)})), "Index");
  EXPECT_EQ(show(method(m, "group", {s("nope")})), "Index");
  EXPECT_EQ(show(method(m, "group", {PyValue::from_float(1.0)})), "Index");
  EXPECT_EQ(show(method(m, "group", {i(1), i(9)})), "Index");
  EXPECT_EQ(show(method(m, "groups")), "('a', None, 'c')");
  // The first argument stands in for groups that took no part; any after it are ignored.
  EXPECT_EQ(show(method(m, "groups", {s("x"), s("ignored")})), "('a', 'x', 'c')");
  EXPECT_EQ(show(method(m, "start")), "1");
  EXPECT_EQ(show(method(m, "end", {i(3)})), "3");
  EXPECT_EQ(show(method(m, "span", {s("x")})), "(1, 2)");
  // A group that exists but took no part reports -1 for its positions, while a missing group, as 7
  // below, is an Index error.
  EXPECT_EQ(show(method(m, "start", {i(2)})), "-1");
  EXPECT_EQ(show(method(m, "end", {i(2)})), "-1");
  EXPECT_EQ(show(method(m, "span", {i(2)})), "(-1, -1)");
  EXPECT_EQ(show(method(m, "span", {i(7)})), "Index");
  EXPECT_EQ(show(method(m, "lastindex")), "Unsupported(\"Match.lastindex\")");
  EXPECT_EQ(show(re_match_group(re_match_of(m.value()), i(3))), "'c'");

  // Character positions, not bytes; the repr too.
  PyResult u = search("γ(δ)", "αβγδε");
  // Each of these Greek letters takes two bytes, so δ lies at bytes 6 to 8 but at characters 3 to
  // 4.
  EXPECT_EQ(show(method(u, "span", {i(1)})), "(3, 4)");
  EXPECT_EQ(show(u), "<re.Match object; span=(2, 4), match='γδ'>");
  EXPECT_TRUE(py_truthy(u.value()));
  // The match shares the searched str.
  PyValue text = s("xyz");
  PyResult w = re_pattern_match(re_pattern_of(compile_ok("y")), "search", text, 0);
  // Comparing box pointers shows that the Match keeps the very str it was given and not a copy.
  EXPECT_EQ(re_match_of(w.value()).text.box(), text.box());
}

// ---- bounded backtracking ---------------------------------------------------------------------

TEST(ReLimits, CatastrophicBacktrackingEndsWithAnError) {
  // The final "!" keeps "$" from matching, so the engine would try every way of dividing the 40
  // letters among the repeats, a number that grows exponentially with their count. The search has
  // to stop with an error and not pass the unfinished work off as None.
  const std::string text = std::string(40, 'a') + "!";
  for (const char* pat : {"(a+)+$", "(a|aa)+$"}) {
    PyResult r = search(pat, text);
    ASSERT_TRUE(r.is_err()) << pat;
    EXPECT_EQ(r.error().kind, ErrKind::Other);
    EXPECT_EQ(r.error().msg.rfind("re.error: ", 0), 0u) << r.error().msg;
  }
  const RePatternBox& p = re_pattern_of(compile_ok("(a+)+$"));
  // The limit has to surface from split and sub as well; returning the text unsplit or unchanged
  // would hide it.
  EXPECT_EQ(re_split(p, s(text), 0).error().kind, ErrKind::Other);
  EXPECT_EQ(re_sub(p, s("-"), s(text)).error().kind, ErrKind::Other);
}

// The counterpart of the test above: limits low enough to stop runaway patterns must still let
// long plain texts through, here 20000 turns of one group.
TEST(ReLimits, LongOrdinaryTextsStayWithinTheBounds) {
  std::string text;
  for (int k = 0; k < 10000; ++k) text += "ab";
  PyResult m = search("(?:a|b)*$", text);
  ASSERT_TRUE(m.is_ok()) << py_error_debug(m.error());
  EXPECT_EQ(show(method(m, "end")), "20000");
  std::string words;
  for (int k = 0; k < 20000; ++k) words += "w" + std::to_string(k % 10) + " ";
  PyResult parts = re_split(re_pattern_of(compile_ok("\\s+")), s(words), 0);
  ASSERT_TRUE(parts.is_ok());
  // Each of the 20000 words is followed by a space, so the last split leaves one empty piece at
  // the end.
  EXPECT_EQ(parts.value().list().items.size(), 20001u);
}

// ---- CPython as the oracle ----------------------------------------------------------------------

// Python's ascii() of a repr: every non-ASCII character escaped as \xNN, \uNNNN or \UNNNNNNNN.
std::string ascii_escape(std::string_view t) {
  std::string out;
  for (size_t k = 0; k < t.size();) {
    auto c = static_cast<unsigned char>(t[k]);
    if (c < 0x80) {
      out += t[k++];
      continue;
    }
    // The lead byte tells the length of the sequence. The text has to be valid UTF-8, since the
    // bytes that follow are read without a check.
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 2, 3 or 4 bytes. For é, bytes
    // C3 A9, that leaves 3, and the loop makes it 3 * 64 + 0x29 = 0xE9, written \xe9.
    uint32_t cp = c & (0x3F >> (len - 1));
    for (int j = 1; j < len; ++j) cp = (cp << 6) | (static_cast<unsigned char>(t[k + j]) & 0x3F);
    k += len;
    char buf[16];
    if (cp < 0x100) std::snprintf(buf, sizeof buf, "\\x%02x", cp);
    else if (cp < 0x10000) std::snprintf(buf, sizeof buf, "\\u%04x", cp);
    else std::snprintf(buf, sizeof buf, "\\U%08x", cp);
    out += buf;
  }
  return out;
}

// Two lowercase digits for each byte let patterns and texts enter the Python script without any
// quoting; h() in the script turns them back. The unsigned loop variable keeps bytes above 0x7F
// from giving a negative index.
std::string hex(std::string_view t) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : t) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

// Counts the bytes that are not UTF-8 continuation bytes, so "éa" has three bytes and gives 2.
int64_t chars(std::string_view t) {
  int64_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

// Spans, groups, split and sub agree with Python's re on patterns within the syntax both read
// alike. Python 3.7+ also takes an empty match right after a non-empty one, which this runtime
// does not; for texts where Python finds any empty match split, sub and the match list are not
// compared (the empty-match rule has its own cases above).
TEST(ReOracle, AgreesWithCPython) {
  struct Case {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"b", "abc"},
      {"\\d+", "a1b22c"},
      {"(\\d)", "a1b22c"},
      {"(a)|b", "xby"},
      {"é", "aéb"},
      {"(\\w+) (\\w+)", "hello world"},
      {"(?P<num>\\d+)", "ab 12 cd 345"},
      {"[;,]\\s*", "a; b,c ,d"},
      {"[A-Za-z_]\\w*", "x1 = foo_bar + 2*baz"},
      {"[^\\s\\-–]+", "a–b c-d"},
      {"[-+−]", "1+2−3-4"},
      {"\\bfoo\\b", "foo food barfoo foo."},
      {"(?i)hello", "HeLLo hello"},
      {"ab$", "ab\nab\n"},
      {"ab$", "ab\nab"},
      {"(?m)^\\w+$", "one\ntwo\nthree\n"},
      {"x\\Z", "ax\nx"},
      {"a{2,3}", "aaaaaaa"},
      {"a{,2}b", "aaab b"},
      {"a{x}", "a{x}"},
      {"a{1, 2}", "a{1, 2}"},
      {"[]a]+", "]]a]b"},
      {"[^]a]+", "]]abc]"},
      {"[[]", "a[b"},
      {"(?<=\\d)\\s+(?=\\d)", "1 2  3 x 4"},
      {"(?<!a)b", "ab cb"},
      {"(\\w)\\1", "hello aabb"},
      {"(?P<q>['\"]).*?(?P=q)", "say 'hi' and \"yo\""},
      {"\\d+(?:\\.\\d+)?", "3.14 and 42 and 1."},
      {"\\s+", "  lead and trail  "},
      {"(?s)a.b", "a\nb"},
      {"a.b", "a\nb axb"},
      {"(?x) a b # comment", "ab"},
      {"(a)(b)?", "ab a"},
      {"\\w+", "naïve café Σίσυφος"},
      {"\\d", "٣4"},
      {"[α-ω]+", "αβγ δ"},
      {"(?:ab)+", "ababab abab"},
      {"(?i)ω", "ωΩ"},
      {"(?i)[a-z]+", "ABC déf"},
      {"a|", "xax"},
      {"", "abc"},
      {"x*", "abxd"},
      {"^", "ab\ncd"},
      {"(?m)^", "ab\ncd\n"},
      {"(?m)$", "ab\ncd\n"},
      {"$", "ab\n"},
      {"\\B", "ab c"},
      {"(?=(\\w+))\\w", "ab"},
      {"(?:(a)|(b))+", "abab"},
      {"[\\d.]+|[+*/-]", "1.5*2-3/4"},
      {"\\S+", "a\tb\u00a0c\u2003d"},
      {"\\s", "a\tb\u00a0c\u2003d\u3000e"},
      {"\\W+", "a, b; é.ü"},
      {"😀+", "a😀😀b😀"},
      {"a{2}?", "aaa"},
      {"(a*?)b", "aab"},
      {"[^a-c]+", "abcdefabc"},
      {"\\A\\w", "ab"},
  };
  // For each case the script prints one line: the three operations at each start position, then
  // either "skip" or the match spans, two splits and a substitution. The C++ loop below has to
  // build its items in exactly this order.
  std::string script =
      "import re\n"
      "def h(x): return bytes.fromhex(x).decode()\n"
      "cases = [\n";
  for (const Case& c : cases) script += "  ('" + hex(c.pattern) + "', '" + hex(c.text) + "'),\n";
  script +=
      "]\n"
      "for ph, th in cases:\n"
      "  p = re.compile(h(ph)); t = h(th); n = len(t)\n"
      "  out = []\n"
      "  for op in ('match', 'search', 'fullmatch'):\n"
      "    for pos in range(-1, n + 2):\n"
      "      m = getattr(p, op)(t, pos)\n"
      "      out.append('None' if m is None else ascii((m.span(), [m.span(g) for g in range(1, p.groups + 1)], m.groups())))\n"
      "  ms = list(p.finditer(t))\n"
      "  if any(m.start() == m.end() for m in ms):\n"
      "    out.append('skip')\n"
      "  else:\n"
      "    out.append(ascii([m.span() for m in ms]))\n"
      "    out.append(ascii(p.split(t)))\n"
      "    out.append(ascii(p.split(t, 1)))\n"
      "    out.append(ascii(p.sub('<\\\\g<0>>', t)))\n"
      "  print(' | '.join(out))\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value());
  // Lines and cases are paired by index, so the counts must agree first. Newlines in a text cannot
  // break a line in two, because ascii() escapes them.
  ASSERT_EQ(lines->size(), std::size(cases));

  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const RePatternBox& p = re_pattern_of(compile_ok(c.pattern));
    PyValue text = s(c.text);
    const int64_t n = chars(c.text);
    std::vector<std::string> out;
    for (const char* op : {"match", "search", "fullmatch"}) {
      // Starts one before the text and ends one past its end to cover the clamping on both sides.
      // For "abc" that is 6 positions for each operation, 18 items in all, and the range must stay
      // equal to the one in the script.
      for (int64_t pos = -1; pos <= n + 1; ++pos) {
        PyResult m = re_pattern_match(p, op, text, pos);
        ASSERT_TRUE(m.is_ok()) << c.pattern;
        if (m.value().is_none()) {
          out.push_back("None");
          continue;
        }
        const ReMatchBox& mb = re_match_of(m.value());
        // Puts together by hand the repr of the tuple the script prints; a search for "b" in "abc"
        // gives ((1, 2), [], ()).
        std::string r = "(" + show(call(mb, "span")) + ", [";
        for (int64_t g = 1; g <= p.group_count; ++g) {
          if (g > 1) r += ", ";
          r += show(call(mb, "span", {i(g)}));
        }
        r += "], " + show(call(mb, "groups")) + ")";
        out.push_back(r);
      }
    }
    std::vector<std::string> want_parts;
    {
      std::string line = (*lines)[k];
      size_t at = 0;
      while (true) {
        // A case whose text holds " | " could have its own output cut here, so new texts must
        // avoid that separator.
        size_t bar = line.find(" | ", at);
        want_parts.push_back(line.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 3;
      }
    }
    // Python's side decides whether the comparison is skipped. The marker takes the place of all
    // four closing items, and the other branch adds the same marker so that the counts still
    // agree.
    if (want_parts.back() != "skip") {
      auto all = re_find_all(p, c.text);
      ASSERT_TRUE(all.is_ok());
      // The match list comes in bytes while Python reports characters, so each offset becomes the
      // number of characters before it: é in "aéb" goes from bytes 1 to 3 to characters 1 to 2.
      std::vector<PyValue> spans;
      for (const ReSpans& m : all.value())
        spans.push_back(py_tuple_new({i(chars(std::string_view(c.text).substr(0, m[0]->first))),
                                      i(chars(std::string_view(c.text).substr(0, m[0]->second)))}));
      out.push_back(py_repr(py_list_new(spans)));
      out.push_back(show(re_split(p, text, 0)));
      out.push_back(show(re_split(p, text, 1)));
      out.push_back(show(re_sub(p, s("<\\g<0>>"), text)));
    } else {
      out.push_back("skip");
    }
    // Equal counts are required before the loop, which indexes both lists with the same j.
    ASSERT_EQ(out.size(), want_parts.size()) << c.pattern;
    // Python's items are already in ASCII, so just this side's text is escaped before comparing.
    for (size_t j = 0; j < out.size(); ++j)
      EXPECT_EQ(ascii_escape(out[j]), want_parts[j]) << "pattern " << c.pattern << " text " << c.text << " item " << j;
  }
}

}  // namespace
}  // namespace re_test
}  // namespace qz
