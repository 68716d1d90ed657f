/*
 * Parses a plural expression into a flat vector of nodes and evaluates it for a count. Parse cuts
 * out the two header fields, checks nplurals and hands the expression to Parser, whose methods
 * each handle one precedence level and return a node index, or -1, which is passed straight up. A
 * node is added after its operands, so children have lower indices than their parent and the root
 * comes last. Index walks the finished tree through Evaluate without changing it, so one parsed
 * rule serves many counts.
 */
#include "platform/i18n/plural_rule.h"

#include <cctype>

namespace platform {

namespace {

using Op = PluralRule::Node::Op;

// Recursive descent over the C grammar's precedence levels, lowest first:
// ?:, ||, &&, == !=, < <= > >=, + -, * / %, !, primary.
class Parser {
 public:
  // Keeps a view of text and a reference to nodes, so both must outlive the parser.
  Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : s_(text), nodes_(nodes) {}

  // The root node's index, or -1 (and the reason in error).
  int Run(std::string* error) {
    int root = Ternary(0);
    Skip();
    // Text left over is an error even when a valid expression was read: "n 5" yields a root for n
    // but stops before the 5. No reason has been recorded in that case, hence the general message.
    if (root < 0 || pos_ != s_.size()) {
      if (error) *error = error_.empty() ? "unexpected text in the plural expression" : error_;
      return -1;
    }
    return root;
  }

 private:
  void Skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Eat(std::string_view token) {
    Skip();
    // A mismatch consumes nothing but white space, so the caller can go on to try another token.
    if (s_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }
  // Takes token unless it is the start of a longer operator (the "<" of "<=").
  bool EatAlone(char c, char notFollowedBy) {
    Skip();
    if (pos_ >= s_.size() || s_[pos_] != c) return false;
    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == notFollowedBy) return false;
    ++pos_;
    return true;
  }
  int Add(Op op, int a = -1, int b = -1, int c = -1, std::uint64_t value = 0) {
    // The braces follow Node's field order, with value before the operands. Operands are indices
    // because the vector may move its nodes as it grows, which would break pointers.
    nodes_.push_back({op, value, a, b, c});
    return static_cast<int>(nodes_.size()) - 1;
  }
  bool Deep(int depth) {
    // Checked in Ternary and Unary alone, because each recursion passes through one of them:
    // parentheses and ?: through Ternary, a run of ! through Unary. The binary levels loop and
    // hand depth on unchanged.
    if (depth <= PluralRule::kMaxDepth) return false;
    error_ = "the plural expression nests too deeply";
    return true;
  }

  int Ternary(int depth) {
    if (Deep(depth)) return -1;
    int cond = Or(depth + 1);
    // Without a ? the condition itself is the result, and a failed one leaves by the same exit.
    // The last branch below recurses into Ternary, so a ? 0 : b ? 1 : 2 groups as a ? 0 : (b ? 1 :
    // 2).
    if (cond < 0 || !Eat("?")) return cond;
    int yes = Ternary(depth + 1);
    if (yes < 0) return -1;
    if (!Eat(":")) return Fail("a ? without its :");
    int no = Ternary(depth + 1);
    if (no < 0) return -1;
    return Add(Op::Choose, cond, yes, no);
  }
  int Or(int depth) {
    int left = And(depth);
    // The loop groups a chain from the left, as the other binary levels do too: in Sum, 5-2-1
    // becomes (5-2)-1. Recursing for the right side at the same level would give 4 instead of 2.
    while (left >= 0 && Eat("||")) {
      int right = And(depth);
      if (right < 0) return -1;
      left = Add(Op::Or, left, right);
    }
    return left;
  }
  int And(int depth) {
    int left = Equality(depth);
    while (left >= 0 && Eat("&&")) {
      int right = Equality(depth);
      if (right < 0) return -1;
      left = Add(Op::And, left, right);
    }
    return left;
  }
  int Equality(int depth) {
    int left = Relation(depth);
    while (left >= 0) {
      Op op;
      if (Eat("=="))
        op = Op::Equal;
      else if (Eat("!="))
        op = Op::NotEqual;
      else
        break;
      int right = Relation(depth);
      if (right < 0) return -1;
      left = Add(op, left, right);
    }
    return left;
  }
  int Relation(int depth) {
    int left = Sum(depth);
    while (left >= 0) {
      Op op;
      if (Eat("<="))
        op = Op::LessEq;
      else if (Eat(">="))
        op = Op::GreaterEq;
      else if (EatAlone('<', '='))
        op = Op::Less;
      else if (EatAlone('>', '='))
        op = Op::Greater;
      else
        break;
      int right = Sum(depth);
      if (right < 0) return -1;
      left = Add(op, left, right);
    }
    return left;
  }
  int Sum(int depth) {
    int left = Product(depth);
    while (left >= 0) {
      Op op;
      if (Eat("+"))
        op = Op::Add;
      else if (Eat("-"))
        op = Op::Sub;
      else
        break;
      int right = Product(depth);
      if (right < 0) return -1;
      left = Add(op, left, right);
    }
    return left;
  }
  int Product(int depth) {
    int left = Unary(depth);
    while (left >= 0) {
      Op op;
      if (Eat("*"))
        op = Op::Mul;
      else if (Eat("/"))
        op = Op::Div;
      else if (Eat("%"))
        op = Op::Mod;
      else
        break;
      int right = Unary(depth);
      if (right < 0) return -1;
      left = Add(op, left, right);
    }
    return left;
  }
  int Unary(int depth) {
    if (Deep(depth)) return -1;
    // Binds tighter than the binary operators, so !n%10 reads as (!n)%10.
    if (EatAlone('!', '=')) {
      int operand = Unary(depth + 1);
      return operand < 0 ? -1 : Add(Op::Not, operand);
    }
    return Primary(depth);
  }
  int Primary(int depth) {
    Skip();
    if (Eat("(")) {
      int inner = Ternary(depth + 1);
      if (inner < 0) return -1;
      if (!Eat(")")) return Fail("a ( without its )");
      return inner;
    }
    if (pos_ < s_.size() && s_[pos_] == 'n') {
      ++pos_;
      // The variable must stand alone: a name such as "n1" is refused here instead of being read
      // as n with text left over.
      if (pos_ < s_.size() &&
          (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
        return Fail("an unknown name in the plural expression");
      return Add(Op::N);
    }
    if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      std::uint64_t v = 0;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
        // Tested before the multiplication, so v can reach 10,000,000,009 at most and does not
        // overflow.
        if (v > 1'000'000'000) return Fail("a number too large in the plural expression");
        v = v * 10 + static_cast<unsigned>(s_[pos_++] - '0');
      }
      return Add(Op::Number, -1, -1, -1, v);
    }
    return Fail("a value expected in the plural expression");
  }
  int Fail(const char* why) {
    if (error_.empty()) error_ = why;
    return -1;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<PluralRule::Node>& nodes_;
  std::string error_;
};

// Finds "name=" in a header and returns the text up to the next ';'.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  std::size_t at = 0;
  while ((at = header.find(name, at)) != std::string_view::npos) {
    // "plural" also occurs inside "nplurals", where the character before it is an n. Such a hit is
    // skipped and the search goes on to the real field.
    bool startsWord =
        at == 0 || header[at - 1] == ' ' || header[at - 1] == ';' || header[at - 1] == '\t';
    std::size_t eq = at + name.size();
    while (eq < header.size() && header[eq] == ' ') ++eq;
    if (startsWord && eq < header.size() && header[eq] == '=') {
      std::size_t end = header.find(';', eq + 1);
      // Without a closing semicolon the field runs to the end. The result is a view into header,
      // not a copy.
      return header.substr(eq + 1, end == std::string_view::npos ? end : end - eq - 1);
    }
    at += name.size();
  }
  return std::nullopt;
}

std::uint64_t Evaluate(const std::vector<PluralRule::Node>& nodes, int i, std::uint64_t n) {
  // Bounded: parentheses and ?: nest at most kMaxDepth levels, and a chain of
  // binary operators is no longer than the kMaxLength characters it came from.
  const PluralRule::Node& x = nodes[static_cast<std::size_t>(i)];
  auto A = [&] { return Evaluate(nodes, x.a, n); };
  auto B = [&] { return Evaluate(nodes, x.b, n); };
  switch (x.op) {
    case Op::Number:
      return x.value;
    case Op::N:
      return n;
    case Op::Not:
      return A() == 0;
    case Op::Mul:
      return A() * B();
    case Op::Div: {
      // The divisor is evaluated first, so a zero is caught before the division.
      std::uint64_t d = B();
      return d == 0 ? 0 : A() / d;
    }
    case Op::Mod: {
      std::uint64_t d = B();
      return d == 0 ? 0 : A() % d;
    }
    case Op::Add:
      return A() + B();
    case Op::Sub:
      // Unsigned, so 0 - 1 wraps to the largest 64-bit value. If that is the final result, Index
      // turns it into form 0.
      return A() - B();
    case Op::Less:
      return A() < B();
    case Op::LessEq:
      return A() <= B();
    case Op::Greater:
      return A() > B();
    case Op::GreaterEq:
      return A() >= B();
    case Op::Equal:
      return A() == B();
    case Op::NotEqual:
      return A() != B();
    case Op::And:
      // B runs only when A is not zero, and the result is 0 or 1 as in C. Choose likewise
      // evaluates just the branch it takes.
      return A() && B();
    case Op::Or:
      return A() || B();
    case Op::Choose:
      return A() ? B() : Evaluate(nodes, x.c, n);
  }
  return 0;
}

}  // namespace

PluralRule PluralRule::English() {
  PluralRule r;
  r.forms_ = 2;
  // n != 1
  r.nodes_ = {{Node::Op::N}, {Node::Op::Number, 1}, {Node::Op::NotEqual, 0, 0, 1}};
  // Node 2 compares nodes 0 and 1; the first 0 in its braces is the unused value. A count of 1
  // gives form 0, all others form 1.
  r.root_ = 2;
  return r;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view header, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<PluralRule> {
    if (error) *error = why;
    return std::nullopt;
  };
  // This limit also bounds the node count and, for long operator chains, how deep Evaluate
  // recurses.
  if (header.size() > kMaxLength) return fail("the Plural-Forms header is too long");
  auto count = Field(header, "nplurals");
  auto expression = Field(header, "plural");
  if (!count || !expression) return fail("the Plural-Forms header lacks nplurals or plural");
  int forms = 0;
  std::size_t digits = 0;
  for (char c : *count) {
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) || ++digits > 2)
      return fail("nplurals is not a small number");
    forms = forms * 10 + (c - '0');
  }
  // A field with no digits leaves forms at 0 and is refused here.
  if (forms < 1 || forms > kMaxForms) return fail("nplurals is out of range");
  PluralRule rule;
  rule.forms_ = forms;
  Parser parser(*expression, rule.nodes_);
  rule.root_ = parser.Run(error);
  if (rule.root_ < 0) return std::nullopt;
  return rule;
}

int PluralRule::Index(std::uint64_t n) const {
  // A default-constructed rule has no tree and answers 0.
  if (root_ < 0) return 0;
  std::uint64_t i = Evaluate(nodes_, root_, n);
  // Compared as 64-bit values before narrowing, so a huge result cannot be cut down to a
  // valid-looking index.
  return i < static_cast<std::uint64_t>(forms_) ? static_cast<int>(i) : 0;
}

}  // namespace platform
