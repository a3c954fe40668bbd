#pragma once
// The table steps that follow the robots when an image is opened.
#include "model/AppState.h"
#include "rom/TextReaders.h"

namespace zarq {

// Items, growth, range correction, experience, system texts with the spirit
// costs, victory texts and event scripts, in this order. The event scripts
// take one list per element of Stages, so the stages are loaded first.
void LoadItemTextAndEventTables(AppState& s);
void LoadItemTextAndEventTables(AppState& s, const CodeToTextFn& codeToText);

}  // namespace zarq
