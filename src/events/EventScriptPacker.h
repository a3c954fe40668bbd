#pragma once
// The first step of the event editor's 确定: every event list of the seven
// categories into bank 13, each category's pointer table right behind the
// blocks of the one before it from $93A5 on, and the persuasion records into
// bank 14.
#include <string>

#include "core/Types.h"
#include "rom/EventScriptSet.h"

namespace zarq {

struct AppState;

// The block a list packs to at `address`. A list without a command becomes a
// lone DF, so that its entry ends at once instead of running the next list's
// commands, and reads back as a list of its own.
ByteSet EventBlockBytes(const EventLines& lines, int address);

// "保存界面事件" ... "保存地图事件": how the overflow message names category c.
std::string EventCategorySaveName(int category);

// 1 when banks 13 and 14 were both replaced; 0 after the overflow message,
// with both banks as they were.
[[nodiscard]] int SaveStageEvents16(AppState& state);

}  // namespace zarq
