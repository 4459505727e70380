#pragma once
// A set of the numbers 0..n-1 kept as a list with each member's place in it: adding, removing and
// asking for a member in constant time, and the list read as it stands. A removed member's place
// goes to the last one, so the order depends only on the calls made: a search that draws a member
// by its place makes the same draws on every run. Adding a member or removing a non-member is a
// caller's fault.
#include <cstddef>
#include <vector>

namespace matrisekoder {

class Indekssett {
 public:
  explicit Indekssett(std::size_t n) : plass_(n, -1) {}

  void inn(int x) {
    plass_[static_cast<std::size_t>(x)] = static_cast<int>(liste_.size());
    liste_.push_back(x);
  }
  void ut(int x) {
    const auto p = static_cast<std::size_t>(plass_[static_cast<std::size_t>(x)]);
    liste_[p] = liste_.back();
    plass_[static_cast<std::size_t>(liste_[p])] = static_cast<int>(p);
    liste_.pop_back();
    plass_[static_cast<std::size_t>(x)] = -1;
  }
  [[nodiscard]] bool har(int x) const { return plass_[static_cast<std::size_t>(x)] >= 0; }

  [[nodiscard]] const std::vector<int>& liste() const { return liste_; }
  [[nodiscard]] std::size_t size() const { return liste_.size(); }
  [[nodiscard]] bool empty() const { return liste_.empty(); }
  [[nodiscard]] int operator[](std::size_t i) const { return liste_[i]; }
  [[nodiscard]] auto begin() const { return liste_.begin(); }
  [[nodiscard]] auto end() const { return liste_.end(); }

 private:
  std::vector<int> liste_;
  std::vector<int> plass_;  // per number its place in liste_, -1 when not a member
};

}  // namespace matrisekoder
