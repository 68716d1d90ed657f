#pragma once
// A catalogue's plural rule: the C-like expression of its Plural-Forms header
// ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"), parsed once into a
// small tree and evaluated for each count.
//
// The header comes from a file on disk, so the parser is deliberately narrow:
// the variable n, unsigned numbers, ! * / % + - < <= > >= == != && || ?: and
// parentheses, at most kMaxDepth levels deep and kMaxLength characters long.
// Division by zero yields 0 instead of trapping, and an index outside
// 0..nplurals-1 reads as 0, the form the catalogue is sure to have.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PluralRule {
 public:
  static constexpr int kMaxDepth = 32;
  static constexpr std::size_t kMaxLength = 1000;
  static constexpr int kMaxForms = 10;

  // English and the languages that count like it: one, and everything else.
  static PluralRule English();
  // Reads the value of a Plural-Forms header; nullopt (and the reason in
  // error) when it is not one this parser accepts.
  static std::optional<PluralRule> Parse(std::string_view header, std::string* error = nullptr);

  int forms() const { return forms_; }
  // The form to show for a count of n.
  int Index(std::uint64_t n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::vector<Node> nodes_;
  int root_ = -1;
};

struct PluralRule::Node {
  enum class Op : std::uint8_t {
    Number,
    N,
    Not,
    Mul,
    Div,
    Mod,
    Add,
    Sub,
    Less,
    LessEq,
    Greater,
    GreaterEq,
    Equal,
    NotEqual,
    And,
    Or,
    Choose
  };
  Op op = Op::Number;
  std::uint64_t value = 0;
  int a = -1, b = -1, c = -1;  // operands, as indices into the rule's nodes
};

}  // namespace platform
