/*
 * Runs the table loaders in a fixed order; the shorter form gives the loaders that take a
 * converter one shared code cache, which outlives that converter.
 */
#include "rom/TableLoads.h"

#include "rom/Events.h"
#include "rom/Items.h"
#include "rom/SystemTexts.h"

namespace zarq {

void LoadItemTextAndEventTables(AppState& s) {
  CodeTextCache codes(s.FontTable);
  LoadItemTextAndEventTables(s, CodeToTextOf(codes));
}

void LoadItemTextAndEventTables(AppState& s, const CodeToTextFn& codeToText) {
  LoadItems(s, codeToText);
  LoadGrowth(s);
  LoadRangeCorrection(s);
  LoadExperience(s);
  LoadSystemTexts(s, codeToText);
  LoadVictoryTexts(s, codeToText);
  LoadEvents(s);
}

}  // namespace zarq
