// playpark: the play set's program. The runtime parses the options and runs the application
// this file hands it.
#include <memory>

#include "app/TestScene.h"
#include "platform/runtime/Application.h"

int main(int argc, char** argv) {
    return platform::runtime::runProgram(
        argc, argv, [] { return std::make_unique<app::TestSceneApp>(); });
}
