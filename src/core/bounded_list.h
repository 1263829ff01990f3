// BoundedList<T, N>: a list of at most N elements that takes memory only for the elements it holds.
// The structure scan keeps one per subentry for the keywords, headings and units: a fixed array of
// 50 keywords and 2 x 18 texts cost about 3 KB per subentry even when empty. Reading an index that
// holds nothing gives an empty element, as a fixed array of empty elements would; writing an index
// below N makes room for it.
#pragma once

#include <cstddef>
#include <vector>

namespace quillet {

template <typename T, std::size_t N>
class BoundedList {
 public:
  static constexpr std::size_t kCapacity = N;

  // The element at index, or an empty one when the list holds nothing there.
  const T& operator[](std::size_t index) const { return index < items_.size() ? items_[index] : Empty(); }

  // The element at index (below N), made when it does not exist yet.
  T& operator[](std::size_t index) {
    if (index >= items_.size()) items_.resize(index + 1);
    return items_[index];
  }

  // The elements held, in order: those written so far.
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const BoundedList&) const = default;

 private:
  static const T& Empty() {
    static const T empty{};
    return empty;
  }

  std::vector<T> items_;
};

}  // namespace quillet
