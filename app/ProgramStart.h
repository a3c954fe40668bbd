#pragma once

namespace zarq {

// Creates the state, shows the start window and runs the event loop.
int ProgramStart(int argc, char** argv);
// Does nothing; kept as the start-up hook.
int StartSubroutine();

}  // namespace zarq
