/*
 * Creates and releases the heap-allocated program state, which its caller owns.
 */
#include "model/AppState.h"

namespace zarq {

std::unique_ptr<AppState> InitGlobals() { return std::make_unique<AppState>(); }

void FreeGlobals(std::unique_ptr<AppState>& state) { state.reset(); }

}  // namespace zarq
