#pragma once
// The ways the program runs, chosen by runProgram() (Application.h) from the options.
#include "platform/runtime/Application.h"
#include "platform/runtime/CommandLine.h"

namespace platform::runtime {

// In a window on the system clock, until the window closes or the app asks to exit.
int runWindowed(const Options& options, const ApplicationFactory& factory);
// Without a window on the manual clock: the script when there is one, else one frame.
int runHeadless(const Options& options, const ApplicationFactory& factory);
// --render-symbol, --contact-sheet, --check-library.
int runTool(const Options& options);

}  // namespace platform::runtime
