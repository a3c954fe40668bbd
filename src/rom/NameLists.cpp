#include "rom/NameLists.h"

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

GbkText GeneratedMusicName(int code) { return Gbk("音乐") + ToHexText(code); }

}  // namespace

Array1<GbkText> SplitConfigNameList(const std::string& content) {
  const std::string text = content.substr(0, content.find('\0'));
  Array1<GbkText> lines;
  GbkText line;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.append(line);
      line.clear();
      i += 2;
      continue;
    }
    // A two-byte character is taken whole, so its second byte never starts a
    // CR LF; a lead byte without a second byte (before a CR) stands alone.
    const bool pair = IsLeadByte(c) && i + 1 < text.size() && IsTrailByte(static_cast<unsigned char>(text[i + 1]));
    const std::size_t len = pair ? 2 : 1;
    line.append(text, i, len);
    i += len;
  }
  if (!line.empty()) lines.append(line);
  return lines;
}

Array1<GbkText> ReadConfigNameList(const std::filesystem::path& file) {
  const WholeFileRead read = ReadWholeFile(file, kMaxNameListFileSize);
  if (read.bytes) return SplitConfigNameList(std::string(read.bytes->begin(), read.bytes->end()));
  if (!read.Missing()) {
    platform::Current().MessageBox(
        "无法读取名称列表文件：" + PathUtf8(file) + "\r\n原因：" + read.reason + "\r\n该列表保留原有的名称。", "错误",
        platform::Buttons::Ok, platform::Icon::Warning);
  }
  return {};
}

bool WriteConfigNameList(const std::filesystem::path& file, const Array1<GbkText>& names, std::string* reason) {
  ByteSet content;
  for (const GbkText& name : names) {
    content.insert(content.end(), name.begin(), name.end());
    content.insert(content.end(), {'\r', '\n'});
  }
  const std::optional<std::string> failure = ReplaceFileContents(file, content, MissingFile::Create);
  if (failure && reason) *reason = *failure;
  return !failure;
}

void ApplyNameListLines(Array1<GbkText>& list, const Array1<GbkText>& lines) {
  for (int i = 1; i <= list.size() && i <= lines.size(); ++i) list[i] = lines[i];
}

Array1<GbkText> BuildMusicNames(const Array1<GbkText>& lines) {
  Array1<GbkText> names;
  int next = 1;
  for (int code = kFirstMusicCode; code <= 0xFF; ++code) {
    if (code >= 0xC0 && code <= 0xD3 && lines.has(next))
      names.append(lines[next++]);
    else
      names.append(GeneratedMusicName(code));
  }
  return names;
}

std::optional<GbkText> MusicNameForCode(const Array1<GbkText>& musicNames, int code) {
  if (code < 0x80 || code > 0xFF) return std::nullopt;
  const int element = code - kFirstMusicCode + 1;
  if (code >= kFirstMusicCode && musicNames.has(element)) return musicNames[element];
  return GeneratedMusicName(code);
}

void ReadNameLists(AppState& state) {
  auto read = [&](const char* name) { return ReadConfigNameList(state.ConfigDir / PathFromUtf8(name)); };
  state.MusicNames = BuildMusicNames(read(kMusicNamesFile));
  ApplyNameListLines(state.StageTitles, read(kStageTitlesFile));
  ApplyNameListLines(state.OwnActionNames, read(kOwnActionNamesFile));
  ApplyNameListLines(state.EnemyActionNames, read(kEnemyActionNamesFile));
  ApplyNameListLines(state.MapEventNames, read(kMapEventNamesFile));
}

bool WriteNameLists(const AppState& state) {
  auto write = [&](const char* name, const Array1<GbkText>& list) {
    return WriteConfigNameList(state.ConfigDir / PathFromUtf8(name), list);
  };
  bool ok = write(kStageTitlesFile, state.StageTitles);
  ok = write(kOwnActionNamesFile, state.OwnActionNames) && ok;
  ok = write(kEnemyActionNamesFile, state.EnemyActionNames) && ok;
  ok = write(kMapEventNamesFile, state.MapEventNames) && ok;
  return ok;
}

}  // namespace zarq
