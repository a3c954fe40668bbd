/*
 * Keeps the 500-line event list as a vector that holds line k at index k - 1 and ends where
 * storage is no longer needed. Set, insert, remove and FromLines finish by trimming empty lines
 * from the end, while the writable operator[] can leave some there. LastUsedRow, UsedLines and the
 * comparison therefore look past a stored empty tail instead of trusting the vector's size.
 */
#include "model/EventLines.h"

#include <algorithm>
#include <utility>

namespace zarq {

EventLines::EventLines(int count, const ByteSet& line) {
  if (count < 0 || count > kEventListLines)
    throw IndexError("event list of " + std::to_string(count) + " lines, not 0..500");
  // An empty `line` stores nothing whatever count is, since missing lines already read as empty.
  if (!line.empty()) lines_.assign(static_cast<std::size_t>(count), line);
}

EventLines EventLines::FromLines(std::vector<ByteSet> lines) {
  if (lines.size() > static_cast<std::size_t>(kEventListLines))
    throw IndexError("event list of " + std::to_string(lines.size()) + " lines, more than 500");
  EventLines out;
  out.lines_ = std::move(lines);
  out.DropEmptyTail();
  return out;
}

ByteSet& EventLines::operator[](int i) {
  const std::size_t k = Check(i);
  // Growing can reallocate the vector, so references obtained earlier from this list may dangle
  // afterwards.
  if (k >= lines_.size()) lines_.resize(k + 1);
  return lines_[k];
}

void EventLines::Set(int i, ByteSet line) {
  const std::size_t k = Check(i);
  if (k >= lines_.size()) {
    if (line.empty()) return;
    lines_.resize(k + 1);
  }
  lines_[k] = std::move(line);
  DropEmptyTail();
}

int EventLines::LastUsedRow() const {
  std::size_t used = lines_.size();
  while (used > 0 && lines_[used - 1].empty()) --used;
  return static_cast<int>(used);
}

std::span<const ByteSet> EventLines::UsedLines() const {
  return {lines_.data(), static_cast<std::size_t>(LastUsedRow())};
}

void EventLines::insert(int i, ByteSet line) {
  const std::size_t k = Check(i);
  if (k >= lines_.size()) {
    Set(i, std::move(line));  // nothing stored behind it moves
    return;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(k), std::move(line));
  // Only a list with all 500 lines stored reaches 501 here; a shorter one just grows by one.
  if (lines_.size() > static_cast<std::size_t>(kEventListLines)) lines_.pop_back();
  DropEmptyTail();
}

void EventLines::remove(int i) {
  const std::size_t k = Check(i);
  if (k >= lines_.size()) return;  // an empty line among empty ones
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
  DropEmptyTail();
}

bool operator==(const EventLines& a, const EventLines& b) {
  const std::span<const ByteSet> x = a.UsedLines();
  const std::span<const ByteSet> y = b.UsedLines();
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

void EventLines::DropEmptyTail() {
  while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
}

}  // namespace zarq
