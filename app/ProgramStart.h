#pragma once

class QApplication;

namespace zarq {

// What the program sets up on the application before any window: its
// language and the way it draws text.
void PrepareApplication(QApplication& app);

// Creates the state, shows the start window and runs the event loop.
int ProgramStart(int argc, char** argv);

}  // namespace zarq
