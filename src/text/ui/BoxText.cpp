/*
 * Converts stored GBK text to the Qt strings of edit boxes and back, swapping the line break form
 * on the way. Text that does not decode as a whole is retried piece by piece.
 */
#include "text/ui/BoxText.h"

#include "core/GbkCodec.h"

namespace zarq {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString ToBoxText(const GbkText& text) {
  QString out;
  if (auto utf8 = GbkToUtf8(text)) {
    out = FromUtf8(*utf8);
  } else {
    // Character by character, so one bad byte does not hide the whole text.
    for (std::size_t i = 0; i < text.size();) {
      // A byte from 80 up is tried together with its follower; if that fails, only one byte is
      // skipped, as the follower may itself start a character.
      const std::size_t len = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
      if (const auto piece = GbkToUtf8(std::string_view(text).substr(i, len))) {
        out += FromUtf8(*piece);
        i += len;
      } else {
        out += QChar::ReplacementCharacter;
        i += 1;
      }
    }
  }
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString OneLineText(QString shown) {
  shown.remove(QLatin1Char('\r'));
  shown.remove(QLatin1Char('\n'));
  return shown;
}

std::optional<GbkText> FromBoxText(const QString& text) {
  QString lines = text;
  // Folding existing pairs first keeps the next step from turning CR LF into CR CR LF.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  const QByteArray utf8 = lines.toUtf8();
  return Utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace zarq
