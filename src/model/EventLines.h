#pragma once
// The lines of one event list, stored only as far as they are used.
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/Types.h"

namespace zarq {

constexpr int kEventListLines = 500;

// The 500 lines of an event list: line k (1..500) is shown as row k - 1, and
// an empty line is an unused row. Only the lines up to the last one written
// are kept, so that reading, copying, comparing and packing a list cost what
// its commands cost rather than 500 rows each; a line past them reads as
// empty. Another index throws IndexError, as Array1 does.
class EventLines {
 public:
  class const_iterator;

  EventLines() = default;
  // Lines 1..count hold `line`, the others are empty; count is 0..500.
  explicit EventLines(int count, const ByteSet& line = {});
  // Lines 1, 2, ... in order; at most 500 of them.
  static EventLines FromLines(std::vector<ByteSet> lines);

  // Always 500: every line exists, stored or not.
  int size() const { return kEventListLines; }
  bool has(int i) const { return i >= 1 && i <= kEventListLines; }

  const ByteSet& operator[](int i) const {
    const std::size_t k = Check(i);
    return k < lines_.size() ? lines_[k] : kNoLine;
  }
  // Stores the lines up to i first; read through a const list to leave them as they are.
  ByteSet& operator[](int i);
  // Line i := line, storing nothing for an empty line past the last used one.
  void Set(int i, ByteSet line);

  // The highest line that is not empty; 0 for a list without one.
  int LastUsedRow() const;
  // Lines 1..LastUsedRow(), element 0 being line 1.
  std::span<const ByteSet> UsedLines() const;

  // Puts `line` before line i (1..500); the lines from i on move down one and
  // line 500 drops off, whatever it holds.
  void insert(int i, ByteSet line);
  // Removes line i (1..500); the lines behind it move up one and line 500
  // becomes empty.
  void remove(int i);

  // All 500 lines in order.
  const_iterator begin() const;
  const_iterator end() const;

  // Equal when every line is: lines stored empty past the last used one do not count.
  friend bool operator==(const EventLines& a, const EventLines& b);

 private:
  static inline const ByteSet kNoLine{};

  std::size_t Check(int i) const {
    if (!has(i)) throw IndexError("event line " + std::to_string(i) + " outside 1..500");
    return static_cast<std::size_t>(i - 1);
  }
  void DropEmptyTail();

  std::vector<ByteSet> lines_;  // lines 1..lines_.size()
};

class EventLines::const_iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = ByteSet;
  using difference_type = std::ptrdiff_t;
  using pointer = const ByteSet*;
  using reference = const ByteSet&;

  const_iterator() = default;
  reference operator*() const { return (*lines_)[line_]; }
  pointer operator->() const { return &**this; }
  const_iterator& operator++() {
    ++line_;
    return *this;
  }
  const_iterator operator++(int) {
    const_iterator before = *this;
    ++line_;
    return before;
  }
  friend bool operator==(const const_iterator&, const const_iterator&) = default;

 private:
  friend class EventLines;
  const_iterator(const EventLines* lines, int line) : lines_(lines), line_(line) {}

  const EventLines* lines_ = nullptr;
  int line_ = 1;
};

inline EventLines::const_iterator EventLines::begin() const { return {this, 1}; }
inline EventLines::const_iterator EventLines::end() const { return {this, kEventListLines + 1}; }

}  // namespace zarq
