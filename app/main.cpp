/*
 * Passes the command line on and returns ProgramStart's exit code.
 */
#include "ProgramStart.h"

int main(int argc, char** argv) { return zarq::ProgramStart(argc, argv); }
