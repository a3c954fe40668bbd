#include "rom/TextRedecoding.h"

#include <algorithm>
#include <functional>

#include "model/AppState.h"
#include "rom/TableReading.h"
#include "rom/TextReaders.h"

namespace zarq {
namespace {

using Reader = std::function<TextSource(const RomBank&, int)>;

class Redecoder {
 public:
  explicit Redecoder(const CharCodeMap& map) : codes_(map), codeToText_(CodeToTextOf(codes_)) {}

  void Name(GbkText& text, TextSource& source) {
    Again(text, source, [this](const RomBank& b, int a) { return ReadGameNameSource(b, a, codes_); });
  }
  void Plain(GbkText& text, TextSource& source) {
    Again(text, source, [this](const RomBank& b, int a) { return ReadPlainTextSource(b, a, codeToText_); });
  }
  void Marked(GbkText& text, TextSource& source) {
    Again(text, source, [this](const RomBank& b, int a) { return ReadMarkedTextSource(b, a, codeToText_); });
  }

 private:
  // The bytes at the start of a bank give the reader the walk it took where
  // they were read: it stops at their FF, or at the bank's end where the
  // first walk did.
  void Again(GbkText& text, TextSource& source, const Reader& read) {
    if (source.bytes.empty()) return;
    const std::size_t n = std::min(source.bytes.size(), static_cast<std::size_t>(RomBank::kSize));
    std::copy_n(source.bytes.begin(), n, scratch_.Data().begin());
    TextSource again = read(scratch_, RomBank::kBase);
    if (again.bytes != source.bytes) return;  // not the same walk: keep what is shown
    if (text == source.text) text = again.text;
    source.text = std::move(again.text);
  }

  CodeTextCache codes_;
  CodeToTextFn codeToText_;
  RomBank scratch_;
};

void RedecodePerson(Redecoder& r, PersonRecord& p) {
  r.Name(p.Name, p.NameSource);
  r.Name(p.BattleName, p.BattleNameSource);
}

// A roster's copy of a name follows while it is still the name as it was decoded.
void FollowCopy(GbkText& copy, const GbkText& before, const GbkText& after) {
  if (copy == before) copy = after;
}

}  // namespace

void RedecodeGameTexts(AppState& s) {
  Redecoder r(s.FontTable);
  Array1<GbkText> personsBefore, robotsBefore;
  for (const PersonRecord& p : s.Persons) personsBefore.append(p.NameSource.text);
  for (const RobotRecord& robot : s.Robots) robotsBefore.append(robot.NameSource.text);

  for (PersonRecord& p : s.Persons) RedecodePerson(r, p);
  for (RobotRecord& robot : s.Robots) r.Name(robot.Name, robot.NameSource);
  for (WeaponRecord& w : s.Weapons) r.Name(w.Name, w.NameSource);
  RedecodePerson(r, s.PersonClipboard);
  r.Name(s.RobotClipboard.Name, s.RobotClipboard.NameSource);
  r.Name(s.WeaponClipboard.Name, s.WeaponClipboard.NameSource);
  for (ItemRecord& item : s.Items) {
    r.Plain(item.Name, item.NameSource);
    r.Marked(item.Description, item.DescriptionSource);
  }
  for (int i = 1; i <= std::min(s.SystemTexts.size(), s.SystemTextSources.size()); ++i)
    r.Plain(s.SystemTexts[i], s.SystemTextSources[i]);
  for (int i = 1; i <= std::min(s.VictoryTexts.size(), s.VictoryTextSources.size()); ++i)
    r.Marked(s.VictoryTexts[i], s.VictoryTextSources[i]);

  for (StageRecord& stage : s.Stages)
    for (StageUnitSlot& slot : stage.StartSlots) {
      if (personsBefore.has(slot.Person))
        FollowCopy(slot.PersonName, personsBefore[slot.Person], s.Persons[slot.Person].NameSource.text);
      if (robotsBefore.has(slot.Robot))
        FollowCopy(slot.RobotName, robotsBefore[slot.Robot], s.Robots[slot.Robot].NameSource.text);
    }
}

}  // namespace zarq
