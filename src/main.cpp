// playpark: the play set's program. The runtime parses the options (with the play set's own,
// app/DevOptions.h) and runs the application this file hands it: the play set's start-up,
// from the launch picture to the game scene.
#include <memory>

#include "app/DevOptions.h"
#include "app/MainApplication.h"
#include "platform/runtime/Application.h"

int main(int argc, char** argv) {
    return platform::runtime::runProgram(
        argc, argv, [] { return std::make_unique<app::MainApplicationRunner>(); }, app::commandLineOptions());
}
