#pragma once
#include "core/Types.h"

namespace zarq {

// The image bytes one game text (a name, an item description, a system or
// victory text) was decoded from. The text form cannot always say what the
// bytes were (a code without a character reads "_", a row's codes E and F read
// as its code 0), so a text the user has not touched is written back from
// these bytes instead of being encoded anew.
struct TextSource {
  GbkText text;   // the text as it was decoded
  ByteSet bytes;  // its game bytes, FF included; empty for a text read from nowhere

  friend bool operator==(const TextSource&, const TextSource&) = default;
};

// The kept bytes while `text` still equals what was decoded from them, else
// nullptr. Bytes that decode to the current text are a faithful form of it
// wherever it is written, so a record moved or pasted elsewhere keeps them too.
inline const ByteSet* UntouchedBytes(const TextSource& source, const GbkText& text) {
  return !source.bytes.empty() && source.text == text ? &source.bytes : nullptr;
}

// The same for element i of a text list whose sources are kept beside it.
inline const ByteSet* UntouchedBytes(const Array1<TextSource>& sources, int i, const GbkText& text) {
  return sources.has(i) ? UntouchedBytes(sources[i], text) : nullptr;
}

}  // namespace zarq
