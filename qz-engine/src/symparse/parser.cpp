// Python's expression grammar, from the loosest binding rule to the tightest. Only numbers, names,
// + - * / **, prefix signs and calls of plain names are kept as nodes; every other construct is
// reduced at once to an Opaque node holding its weight.
#include "symparse/parser.h"

#include <algorithm>
#include <array>

#include "lib/all_digits.h"
#include "num/parse_float.h"

namespace qz {

namespace {

using PE = std::optional<ParsedExpr>;

// Parses tokens by recursive descent: each method handles one binding strength and calls the next
// tighter one for its operands. The position only moves forward, so every choice is made from the
// current token and at most the one after it. An empty result means the input is declined, and
// PARSE returns it at once from the enclosing function, which must therefore return PE; otherwise
// it declares the variable in the surrounding scope. Arithmetic and plain calls build a tree,
// while other constructs keep only a weight, computed from parsed_weight of their parts.
#define PARSE(var, call)                    \
  ParsedExpr var;                           \
  {                                         \
    PE parsed_ = call;                      \
    if (!parsed_) return std::nullopt;      \
    var = std::move(*parsed_);              \
  }

constexpr std::array<std::string_view, 35> kKeywords = {
    "False", "None", "True", "and", "as", "assert", "async", "await", "break", "class", "continue",
    "def", "del", "elif", "else", "except", "finally", "for", "from", "global", "if", "import",
    "in", "is", "lambda", "nonlocal", "not", "or", "pass", "raise", "return", "try", "while",
    "with", "yield"};

bool is_keyword(std::string_view s) {
  return std::find(kKeywords.begin(), kKeywords.end(), s) != kKeywords.end();
}

// The parts are discarded, so their weights must be added up before they are dropped.
ParsedExpr opaque(unsigned w) {
  ParsedExpr e;
  e.kind = ParsedExpr::Kind::Opaque;
  e.weight = w;
  return e;
}

ParsedExpr parsed_leaf(ParsedExpr::Kind k) {
  ParsedExpr e;
  e.kind = k;
  return e;
}

// The new node takes over both operands. The operator is one character, with '^' standing for the
// power.
ParsedExpr binary(ParsedExpr l, ParsedExpr r, char op) {
  ParsedExpr e;
  e.kind = ParsedExpr::Kind::Binary;
  e.op = op;
  e.left = std::make_unique<ParsedExpr>(std::move(l));
  e.right = std::make_unique<ParsedExpr>(std::move(r));
  return e;
}

// Each underscore needs a digit or a letter a to f on both sides: 1_000 passes, while 1__0 and 1_
// do not. Capitals are not recognised, so the text must be in lower case already.
bool underscores_ok(std::string_view t) {
  if (!t.empty() && t.front() == '_') return false;
  auto neighbour = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '_') continue;
    if (i == 0 || i + 1 >= t.size() || !neighbour(t[i - 1]) || !neighbour(t[i + 1])) return false;
  }
  return true;
}

std::string without_underscores(std::string_view t) {
  std::string s;
  for (char c : t)
    if (c != '_') s += c;
  return s;
}


PE numeric_literal(std::string text) {
  // Lower case first, so that 0XFF, 1E5 and 2J take the same branches as their small forms.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
    int radix = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : 2;
    std::string rest = text.substr(2);
    // One underscore may directly follow the prefix, as in 0x_ff; it is removed because the check
    // below rejects a leading one.
    if (!rest.empty() && rest[0] == '_') rest.erase(0, 1);
    if (rest.empty() || !underscores_ok(rest)) return std::nullopt;
    rest = without_underscores(rest);
    for (char c : rest) {
      // Anything that is neither digit nor letter gets 99, above every radix, so it fails the same
      // test as the 2 in 0b12.
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 'a' + 10 : 99;
      if (d >= radix) return std::nullopt;
    }
    ParsedExpr e = parsed_leaf(ParsedExpr::Kind::Int);
    e.integer.set_str(rest, radix);
    return e;
  }
  if (!text.empty() && text.back() == 'j') {
    // The part before the j is checked by a recursive call, but its value is dropped: the result
    // is only a Constant.
    if (!numeric_literal(text.substr(0, text.size() - 1))) return std::nullopt;
    return parsed_leaf(ParsedExpr::Kind::Constant);
  }
  if (!underscores_ok(text)) return std::nullopt;
  text = without_underscores(text);
  if (all_digits(text)) {
    // A leading zero is allowed only if all digits are zero: 00 is 0, while 007 is declined.
    if (text.size() >= 2 && text[0] == '0' && text.find_first_not_of('0') != std::string::npos) {
      return std::nullopt;
    }
    ParsedExpr e = parsed_leaf(ParsedExpr::Kind::Int);
    e.integer.set_str(text, 10);
    return e;
  }
  size_t epos = text.find('e');
  std::string_view mant(text);
  if (epos != std::string::npos) {
    std::string_view exp = std::string_view(text).substr(epos + 1);
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.remove_prefix(1);
    if (!all_digits(exp)) return std::nullopt;
    mant = mant.substr(0, epos);
  }
  // A digit is needed on one side of the point only: 1. and .5 pass, a lone point or a second one
  // does not.
  if (mant.empty() || mant == "." || std::count(mant.begin(), mant.end(), '.') > 1) return std::nullopt;
  if (mant.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  if (epos == std::string::npos && mant.find('.') == std::string_view::npos) return std::nullopt;
  // The whole text is converted, exponent included; the mantissa was separated only for checking.
  std::optional<double> v = parse_float_text(text);
  if (!v) return std::nullopt;
  ParsedExpr e = parsed_leaf(ParsedExpr::Kind::Float);
  e.number = *v;
  return e;
}

// Holds a reference to the tokens and a position in them, so the list must outlive the parser. The
// list must end with an End token, because cur() reads without a bounds check and End is what
// stops the parse.
class Parser {
 public:
  explicit Parser(const std::vector<ExprToken>& t) : t_(t) {}

  PE top() {
    if (cur().kind == ExprToken::Kind::End) return std::nullopt;
    PARSE(x, parse_expression());
    if (is_op(",")) {
      // A top-level comma makes a tuple, reduced to 2 plus its items: x, y weighs 2 + 2 + 2 = 6. A
      // trailing comma is accepted.
      unsigned w = 2 + parsed_weight(x);
      while (is_op(",")) {
        ++p_;
        if (cur().kind == ExprToken::Kind::End) break;
        PARSE(y, parse_expression());
        w += parsed_weight(y);
      }
      x = opaque(w);
    }
    // Tokens left over after a complete expression decline the whole input.
    if (cur().kind != ExprToken::Kind::End) return std::nullopt;
    return x;
  }

 private:
  const ExprToken& cur() const { return t_[p_]; }
  // The index is clamped, so looking ahead from the last token yields that token again.
  const ExprToken& next() const { return t_[std::min(p_ + 1, t_.size() - 1)]; }
  bool is_op(std::string_view s) const { return cur().kind == ExprToken::Kind::Op && cur().text == s; }
  bool is_kw(std::string_view s) const { return cur().kind == ExprToken::Kind::Name && cur().text == s; }
  // Advances only on a match, so a failed attempt leaves the position unchanged for the next
  // alternative.
  bool take_op(std::string_view s) {
    if (!is_op(s)) return false;
    ++p_;
    return true;
  }

  PE parse_expression() {
    if (take_op("*")) {
      PARSE(x, bit_level(0));
      return opaque(parsed_weight(x) + 2);
    }
    PARSE(x, conditional());
    if (take_op(":=")) {
      PARSE(y, conditional());
      return opaque(parsed_weight(x) + parsed_weight(y) + 1);
    }
    return x;
  }

  PE conditional() {
    if (is_kw("lambda")) {
      ++p_;
      unsigned params = 0;
      while (true) {
        // Parameters are skimmed rather than parsed: names are counted and punctuation is skipped
        // up to the colon. Other tokens, such as a number as a default value, decline the input.
        const ExprToken& k = cur();
        if (k.kind == ExprToken::Kind::Name) {
          if (is_keyword(k.text)) return std::nullopt;
          ++params;
          ++p_;
        } else if (is_op("**") || is_op("*") || is_op(",") || is_op("/") || is_op("=")) {
          ++p_;
        } else if (take_op(":")) {
          break;
        } else {
          return std::nullopt;
        }
      }
      PARSE(b, conditional());
      return opaque(parsed_weight(b) + 2 * params + 2);
    }
    PARSE(x, bool_chain(0));
    if (is_kw("if")) {
      ++p_;
      // The condition is read one level tighter and the else part at this level, so a chain of
      // conditionals groups to the right.
      PARSE(c, bool_chain(0));
      if (!is_kw("else")) return std::nullopt;
      ++p_;
      PARSE(y, conditional());
      return opaque(parsed_weight(x) + parsed_weight(c) + parsed_weight(y) + 1);
    }
    return x;
  }

  // level 0: or over and; level 1: and over not.
  PE bool_chain(int level) {
    std::string_view k = level == 0 ? "or" : "and";
    auto operand = [&]() -> PE { return level == 0 ? bool_chain(1) : not_test(); };
    PARSE(x, operand());
    if (!is_kw(k)) return x;
    // A chain of the same operator is one construct: a or b or c weighs 2 plus its three operands,
    // 2 + 6 = 8, not a nested pair.
    unsigned w = 2 + parsed_weight(x);
    while (is_kw(k)) {
      ++p_;
      PARSE(y, operand());
      w += parsed_weight(y);
    }
    return opaque(w);
  }

  PE not_test() {
    if (is_kw("not")) {
      ++p_;
      PARSE(x, not_test());
      return opaque(parsed_weight(x) + 2);
    }
    // Comparisons are chained in one loop and each operator adds 1: a < b < c weighs 6 for the
    // names, 2 for the operators and 1 more, 9 in all.
    PARSE(x, bit_level(0));
    unsigned ops = 0, w = parsed_weight(x);
    while (true) {
      if (is_op("==") || is_op(">=") || is_op("<=") || is_op("!=") || is_op("<") || is_op(">") ||
          is_kw("in")) {
        ++p_;
      } else if (is_kw("not")) {
        ++p_;
        // After an operand, not can only begin "not in".
        if (!is_kw("in")) return std::nullopt;
        ++p_;
      } else if (is_kw("is")) {
        ++p_;
        // "is not" is two tokens but counts as one operator.
        if (is_kw("not")) ++p_;
      } else {
        break;
      }
      ++ops;
      PARSE(y, bit_level(0));
      w += parsed_weight(y);
    }
    if (ops == 0) return x;
    return opaque(w + ops + 1);
  }

  PE bit_level(int level) {
    // Ordered from the loosest to the tightest; the level is the index, and one past the end
    // passes on to factor().
    static const std::vector<std::vector<std::string_view>> levels = {
        {"|"}, {"^"}, {"&"}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "//", "%", "@"}};
    if (level == static_cast<int>(levels.size())) return factor();
    PARSE(x, bit_level(level + 1));
    while (true) {
      std::string_view found;
      for (std::string_view op : levels[level])
        if (is_op(op)) found = op;
      if (found.empty()) return x;
      ++p_;
      PARSE(y, bit_level(level + 1));
      if (found.size() == 1 && std::string_view("+-*/").find(found[0]) != std::string_view::npos) {
        // The result becomes the left operand of the next round, so a - b - c groups as (a - b) -
        // c.
        x = binary(std::move(x), std::move(y), found[0]);
      } else {
        // Operators such as %, // and << are reduced to a weight, and with them everything on both
        // sides.
        x = opaque(parsed_weight(x) + parsed_weight(y) + 2);
      }
    }
  }

  PE factor() {
    if (is_op("+") || is_op("-")) {
      char op = cur().text[0];
      ++p_;
      // The sign takes a whole factor, power included, so -x**2 is the negative of x**2.
      PARSE(x, factor());
      ParsedExpr e = parsed_leaf(ParsedExpr::Kind::Unary);
      e.op = op;
      e.left = std::make_unique<ParsedExpr>(std::move(x));
      return e;
    }
    if (take_op("~")) {
      PARSE(x, factor());
      return opaque(parsed_weight(x) + 2);
    }
    if (is_kw("await")) return std::nullopt;
    PARSE(p, primary());
    if (take_op("**")) {
      // The exponent is read by factor() again, which permits 2**-1 and groups 2**3**2 as
      // 2**(3**2).
      PARSE(y, factor());
      return binary(std::move(p), std::move(y), '^');
    }
    return p;
  }

  // The caller has already read the element and stands on "for"; it must also consume the closing
  // bracket itself. For x for x in y the weight is 2 + 1 for the element and 2 + 2 + 1 for the
  // clause, 8 in all.
  PE comprehension(const ParsedExpr& e) {
    unsigned w = parsed_weight(e) + 1;
    while (is_kw("for")) {
      ++p_;
      // The target is read below the comparison level, which would otherwise take "in" as an
      // operator.
      PARSE(target, bit_level(0));
      if (!is_kw("in")) return std::nullopt;
      ++p_;
      // The iterable is read below the conditional level, so a following "if" is left for the
      // filter loop.
      PARSE(iter, bool_chain(0));
      w += parsed_weight(target) + parsed_weight(iter) + 1;
      while (is_kw("if")) {
        ++p_;
        PARSE(c, bool_chain(0));
        w += parsed_weight(c);
      }
    }
    return opaque(w);
  }

  PE atom() {
    // The reference stays valid after the position moves, because the token list is not changed.
    const ExprToken& k = cur();
    switch (k.kind) {
      case ExprToken::Kind::Name: {
        ++p_;
        if (k.text == "True" || k.text == "False" || k.text == "None") {
          return parsed_leaf(ParsedExpr::Kind::Constant);
        }
        if (is_keyword(k.text)) return std::nullopt;
        ParsedExpr e = parsed_leaf(ParsedExpr::Kind::Name);
        e.name = k.text;
        return e;
      }
      case ExprToken::Kind::String:
        while (cur().kind == ExprToken::Kind::String) ++p_;
        // Adjacent string tokens count as one constant, and their text is not kept.
        return parsed_leaf(ParsedExpr::Kind::Constant);
      case ExprToken::Kind::Number: {
        ++p_;
        return numeric_literal(k.text);
      }
      case ExprToken::Kind::End: return std::nullopt;
      case ExprToken::Kind::Op: break;
    }
    if (take_op("(")) {
      if (take_op(")")) return opaque(2);
      PARSE(x, parse_expression());
      if (is_kw("for")) {
        PARSE(g, comprehension(x));
        if (!take_op(")")) return std::nullopt;
        return g;
      }
      // Plain parentheses leave no node; the grouping lives on in the shape of the tree.
      if (take_op(")")) return x;
      unsigned w = 2 + parsed_weight(x);
      while (take_op(",")) {
        if (is_op(")")) break;
        PARSE(y, parse_expression());
        w += parsed_weight(y);
      }
      if (!take_op(")")) return std::nullopt;
      return opaque(w);
    }
    if (take_op("[")) {
      unsigned w = 2;
      while (!is_op("]")) {
        PARSE(x, parse_expression());
        if (is_kw("for")) {
          PARSE(g, comprehension(x));
          w += parsed_weight(g);
          // The comprehension has already counted its element, so the loop ends before that weight
          // could be added again.
          break;
        }
        w += parsed_weight(x);
        if (!is_op("]") && !take_op(",")) return std::nullopt;
      }
      if (!take_op("]")) return std::nullopt;
      return opaque(w);
    }
    if (take_op("{")) {
      // Sets and dictionaries share this loop: each entry adds its key, if there is one, and its
      // value. {a: b} weighs 1 + 2 + 2 = 5.
      unsigned w = 1;
      while (!is_op("}")) {
        take_op("**");
        PARSE(x, parse_expression());
        // Held back until it is clear that no comprehension follows, since that would count this
        // part itself.
        unsigned last = parsed_weight(x);
        if (take_op(":")) {
          w += last;
          PARSE(v, conditional());
          last = parsed_weight(v);
          if (is_kw("for")) {
            PARSE(g, comprehension(v));
            w += parsed_weight(g);
            break;
          }
        } else if (is_kw("for")) {
          PARSE(g, comprehension(x));
          w += parsed_weight(g);
          break;
        }
        w += last;
        if (!is_op("}") && !take_op(",")) return std::nullopt;
      }
      if (!take_op("}")) return std::nullopt;
      return opaque(w);
    }
    if (take_op("...")) return parsed_leaf(ParsedExpr::Kind::Constant);
    return std::nullopt;
  }

  bool starts_item_end() const { return is_op(":") || is_op(",") || is_op("]"); }

  PE primary() {
    PARSE(x, atom());
    // Postfix forms are applied from left to right, each taking the result so far as its operand,
    // so f(x)[1].y is read in one loop.
    while (cur().kind == ExprToken::Kind::Op && cur().text.size() == 1) {
      if (take_op("[")) {
        unsigned w = parsed_weight(x) + 2;
        while (!is_op("]")) {
          bool colon = false;
          // Either bound of a slice may be absent, as in a[:2] or a[1:].
          if (!starts_item_end()) {
            PARSE(a, conditional());
            w += parsed_weight(a);
          }
          for (int i = 0; i < 2 && take_op(":"); ++i) {
            colon = true;
            if (!starts_item_end()) {
              PARSE(b, conditional());
              w += parsed_weight(b);
            }
          }
          // A slice adds 1 however many colons it has: a[1:2] weighs 2 + 2 for the subscripted
          // name, 1 + 1 for the bounds and 1 here, 7 in all.
          if (colon) ++w;
          if (!take_op(",")) break;
        }
        if (!take_op("]")) return std::nullopt;
        x = opaque(w);
      } else if (take_op("(")) {
        unsigned kw = 0, star = 0, pos_w = 0;
        bool keyword_seen = false, double_star_seen = false;
        std::vector<ParsedExpr> positional;
        while (!is_op(")")) {
          // A name followed by = is a keyword argument, which takes two tokens to recognise. Its
          // name is dropped and its value adds only weight.
          if (cur().kind == ExprToken::Kind::Name && next().kind == ExprToken::Kind::Op &&
              next().text == "=") {
            p_ += 2;
            PARSE(v, conditional());
            kw += parsed_weight(v) + 1;
            keyword_seen = true;
          } else if (take_op("*")) {
            PARSE(v, conditional());
            star += parsed_weight(v) + 2;
          } else if (take_op("**")) {
            PARSE(v, conditional());
            star += parsed_weight(v) + 1;
            double_star_seen = true;
          } else {
            PARSE(v, conditional());
            if (is_kw("for")) {
              PARSE(g, comprehension(v));
              star += parsed_weight(g);
            } else {
              // A positional argument may follow a starred one, but not a keyword or a
              // double-starred one.
              if (keyword_seen || double_star_seen) return std::nullopt;
              pos_w += parsed_weight(v);
              positional.push_back(std::move(v));
            }
          }
          if (!is_op(")") && !take_op(",")) return std::nullopt;
        }
        ++p_;  // ")"
        // Only a call of a plain name without starred arguments or a generator keeps its arguments
        // as trees. Keyword arguments do not prevent this; they survive as keyword_weight.
        if (x.kind == ParsedExpr::Kind::Name && star == 0) {
          ParsedExpr c = parsed_leaf(ParsedExpr::Kind::Call);
          c.name = x.name;
          c.args = std::move(positional);
          c.keyword_weight = kw;
          x = std::move(c);
        } else {
          x = opaque(kw + star + pos_w + parsed_weight(x) + 1);
        }
      } else if (is_op(".")) {
        // The attribute name is checked but not kept, so a later call on the result is Opaque too.
        if (next().kind != ExprToken::Kind::Name || is_keyword(next().text)) return std::nullopt;
        p_ += 2;
        x = opaque(parsed_weight(x) + 2);
      } else {
        break;
      }
    }
    return x;
  }

  const std::vector<ExprToken>& t_;
  size_t p_ = 0;
};

}  // namespace

// Adds up a tree recursively: x + 1 weighs 2 + 2 + 1 = 5. An Opaque node answers with its stored
// total, so reduced constructs count without their parts.
unsigned parsed_weight(const ParsedExpr& e) {
  switch (e.kind) {
    case ParsedExpr::Kind::Int:
    case ParsedExpr::Kind::Float:
    case ParsedExpr::Kind::Constant: return 1;
    case ParsedExpr::Kind::Name: return 2;
    case ParsedExpr::Kind::Binary: return parsed_weight(*e.left) + 2 + parsed_weight(*e.right);
    case ParsedExpr::Kind::Unary: return parsed_weight(*e.left) + 2;
    case ParsedExpr::Kind::Call: {
      // The 3 equals the weight 2 of the called name plus the 1 that primary() adds to an Opaque
      // call, so both forms count alike: sin(x) weighs 5.
      unsigned w = 3 + e.keyword_weight;
      for (const ParsedExpr& a : e.args) w += parsed_weight(a);
      return w;
    }
    case ParsedExpr::Kind::Opaque: return e.weight;
  }
  return 0;
}

std::optional<ParsedExpr> parse_tokens(const std::vector<ExprToken>& tokens) {
  // The parser reads the first token at once, so an empty list is turned away here.
  if (tokens.empty()) return std::nullopt;
  return Parser(tokens).top();
}

}  // namespace qz
