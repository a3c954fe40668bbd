/*
 * Moves name lists between the CR LF text files of `ConfigDir` and the arrays of the state. Lines
 * read are laid over the names already there, so the four editable lists must hold their default
 * names before ReadNameLists runs. The music list is instead rebuilt whole from file lines and
 * generated names, and WriteNameLists does not write it.
 */
#include "rom/NameLists.h"

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

GbkText GeneratedMusicName(int code) {
  static const GbkText prefix = Gbk("音乐");
  return prefix + ToHexText(code);
}

}  // namespace

Array1<GbkText> SplitConfigNameList(std::string_view content) {
  const std::string_view text = content.substr(0, content.find('\0'));
  // A two-byte character never holds a CR or an LF (its second byte is 40 or
  // above), so the lines end at every CR LF as they come.
  Array1<GbkText> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
    lines.append(GbkText(text.substr(start, end - start)));
  // Text behind the last CR LF is a line too. When the file ends in CR LF, start equals the size
  // and nothing is added.
  if (start < text.size()) lines.append(GbkText(text.substr(start)));
  return lines;
}

Array1<GbkText> ReadConfigNameList(const std::filesystem::path& file) {
  const WholeFileRead read = ReadWholeFile(file, kMaxNameListFileSize);
  if (read.bytes)
    return SplitConfigNameList(std::string_view(reinterpret_cast<const char*>(read.bytes->data()), read.bytes->size()));
  // A missing file stays silent, and other failures warn. Both return no lines, which makes
  // ApplyNameListLines change nothing, as the message promises.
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
  // An empty line inside the file still counts and blanks its name. Lines beyond the list's size
  // are ignored.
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
  // Code 94 is element 1, C0 is element 45 and FF is element 108.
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
  // The write stands before `&& ok` so that one failed file does not keep the later ones from
  // being written.
  ok = write(kOwnActionNamesFile, state.OwnActionNames) && ok;
  ok = write(kEnemyActionNamesFile, state.EnemyActionNames) && ok;
  ok = write(kMapEventNamesFile, state.MapEventNames) && ok;
  return ok;
}

}  // namespace zarq
