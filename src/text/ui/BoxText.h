#pragma once
// The one crossing between stored texts (GBK, line breaks as CR LF) and the
// texts of edit boxes (Qt strings, line breaks as "\n"). Every box that shows
// a game or file text goes through it both ways, so writing a box back never
// turns a line break into a stray CR or LF byte.
#include <QString>
#include <optional>

#include "core/Types.h"

namespace zarq {

// CR LF becomes "\n". Bytes that are no GBK character show as U+FFFD, which
// FromBoxText then refuses, so such a text is never written back altered.
QString ToBoxText(const GbkText& text);
// A text as a one-line control (a list row, a combo item, a button) shows it:
// without its line breaks. The markup "\" before a break already marks where
// the game breaks the line; the other breaks only lay the text out in its box.
QString OneLineText(QString shown);
// "\n" (and a "\r\n" the box may hold) becomes CR LF; nothing when the box
// holds a character GBK does not have.
std::optional<GbkText> FromBoxText(const QString& text);

}  // namespace zarq
