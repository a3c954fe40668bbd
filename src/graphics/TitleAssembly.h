#pragma once
// The stage title picture as the title assembly window (标题拼图) edits it.
#include <array>
#include <string>

#include "core/TileBank.h"
#include "core/Types.h"
#include "model/StageRecord.h"

namespace zarq {

// What the window shows of a title; a byte the record lacks reads as 0.
struct TitleFields {
  std::array<int, 3> banks{};
  int x = 0;
  int y = 0;
  int width = 0;
  std::string codeText;  // two hex digits per tile, each followed by a blank
};
TitleFields TitleFieldsOf(const StageTitlePicture& title);

// The low 8 bits of the number the text's leading decimal digits give; 0
// when it starts with no digit ("300" -> 44).
std::uint8_t LeadingDecimalByte(const std::string& text);

// Stores the window's fields into the title and renders its picture anew
// (zoom 2), as the event editor shows it.
void StoreTitleFields(const TileBank& tiles, StageTitlePicture& title, const std::array<int, 3>& banks,
                      const std::string& xText, const std::string& yText, const std::string& widthText,
                      const std::string& codeText);

}  // namespace zarq
