#pragma once

namespace zarq {

// Creates the state, shows the start window and runs the event loop.
int ProgramStart(int argc, char** argv);

}  // namespace zarq
