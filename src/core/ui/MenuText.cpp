/*
 * Moves the "&" of a caption's last "&(X)" inside the bracket, provided exactly one character
 * stands there.
 */
#include "core/ui/MenuText.h"

namespace zarq {

QString MenuText(const char* storedUtf8) {
  QString text = QString::fromUtf8(storedUtf8);
  const qsizetype at = text.lastIndexOf(QLatin1String("&("));
  if (at >= 0 && at + 3 < text.size() && text[at + 3] == QLatin1Char(')')) {
    // Once the mark is gone the bracket stands at `at`, so the letter is at + 1: 文件&(F) has at =
    // 2, and "&" goes in at 3.
    text.remove(at, 1);
    text.insert(at + 1, QLatin1Char('&'));
  }
  return text;
}

}  // namespace zarq
