#pragma once
// What the runtime runs: the program's own code, handed over by main() as a factory. The
// runtime knows nothing of what the application shows; it makes the stage (in a window
// run, after calling prepare(), while the window comes up, and after awaitPrepared()), calls start(),
// runs frames until the window closes, the script ends or platform::system::requestExit() is
// called, and then calls stop() before it takes the stage down.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/runtime/CommandLine.h"

namespace platform::runtime {

class Application {
public:
    virtual ~Application() = default;
    // Called in a window run before the window and the renderer come up (which takes a
    // while): work that needs neither may start here, on another thread. The stage will
    // most likely be `width` x `height` pixels (0 x 0 when that is not known beforehand);
    // text can be laid out and painted already.
    virtual void prepare(int width, int height) {
        (void)width;
        (void)height;
    }
    // Called once the window is open, before the stage is made: returns when the work that
    // prepare() started is done. Until then that work may make display objects of its own
    // (the frame thread makes none); from then on they are the frame thread's.
    virtual void awaitPrepared() {}
    // Builds the application on the stage; called once, before the first frame.
    virtual void start(Stage& stage) = 0;
    // The program is ending; the stage is still there.
    virtual void stop() {}
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// The program: parses the command line (CommandLine.h, with the program's own options)
// and runs the application in a window, headless or as scripted play, or runs one of the
// clip library's tools. Returns the exit code: 0 done, 1 a failure at run time, 2 a bad
// command line or script.
int runProgram(int argc, char** argv, const ApplicationFactory& factory,
               const std::vector<SettingOption>& own = {});

}  // namespace platform::runtime
