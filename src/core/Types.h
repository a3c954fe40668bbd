#pragma once
// Value kinds every table of the editor is made of.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarq {

// Counted bytes. Indexing is 0-based; where the game's layout counts from 1 the
// caller subtracts one explicitly.
using ByteSet = std::vector<std::uint8_t>;

// A text as the game and its files hold it: GBK bytes, not UTF-8.
// Lengths and positions count bytes.
using GbkText = std::string;

// Raised by every checked index; the application turns it into its run-time
// error box. Tests can expect it.
struct IndexError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

// A 1-based array: element i of the tables is a[i], list row r shows a[r + 1].
// A bad index throws IndexError instead of touching memory it does not own.
template <typename T>
class Array1 {
 public:
  Array1() = default;
  explicit Array1(int count) : items_(count > 0 ? static_cast<std::size_t>(count) : 0) {}
  Array1(int count, const T& value) : items_(count > 0 ? static_cast<std::size_t>(count) : 0, value) {}
  Array1(std::initializer_list<T> init) : items_(init) {}

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool has(int i) const { return i >= 1 && i <= size(); }

  T& operator[](int i) { return items_.at(check(i)); }
  const T& operator[](int i) const { return items_.at(check(i)); }

  void append(const T& v) { items_.push_back(v); }
  void append(T&& v) { items_.push_back(std::move(v)); }
  // Inserts before position i (1..size()+1).
  void insert(int i, const T& v) {
    if (i < 1 || i > size() + 1) throw IndexError("Array1::insert: bad index");
    items_.insert(items_.begin() + (i - 1), v);
  }
  void remove(int i) { items_.erase(items_.begin() + check(i)); }
  void resize(int count) { items_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
  void clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  std::vector<T>& vector() { return items_; }
  const std::vector<T>& vector() const { return items_; }

  friend bool operator==(const Array1&, const Array1&) = default;

 private:
  std::size_t check(int i) const {
    if (i < 1 || i > size())
      throw IndexError("array index " + std::to_string(i) + " outside 1.." + std::to_string(size()));
    return static_cast<std::size_t>(i - 1);
  }
  std::vector<T> items_;
};

}  // namespace zarq
