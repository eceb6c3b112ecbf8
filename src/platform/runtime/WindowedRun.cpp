#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/Log.h"
#include "platform/input/InputMode.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PangoText.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/PlatformServices.h"
#include "platform/runtime/Runs.h"
#include "platform/runtime/WindowEvents.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/Session.h"
#include "platform/system/AppExit.h"
#include "platform/system/DeviceInfo.h"

namespace platform::runtime {

namespace {

// Milliseconds since the process started (from /proc; 0 where it cannot be read).
double msSinceProcessStart() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return 0;
    char buf[1024] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    // Field 22 (start time in clock ticks since boot) follows the ")" of the command name.
    const char* p = std::strrchr(buf, ')');
    if (!p || n == 0) return 0;
    unsigned long long start = 0;
    int field = 2;
    for (const char* q = p + 1; *q && field < 22; ++q) {
        if (*q == ' ' && ++field == 22) start = std::strtoull(q + 1, nullptr, 10);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    return 1000.0 * (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
                     static_cast<double>(start) / hz);
}

// The debug log's time line of the start-up.
void mark(const char* what) {
    log::debug(std::string("launch: ") + what + " at " + std::to_string(static_cast<int>(msSinceProcessStart())) +
               " ms after start");
}

}  // namespace

int runWindowed(const Options& options, const ApplicationFactory& factory) {
    // The application may start loading while the window and renderer come up.
    std::unique_ptr<Application> app = factory();
    WindowOptions wo;
    if (options.size) {
        wo.width = options.size->width;
        wo.height = options.size->height;
    }
    wo.fullscreen = options.fullscreen;
    // Text may be laid out and painted from here on, by the work prepare() starts too.
    installTextBackend();
    // A full-screen window takes the screen's size, which is known only once it is open.
    app->prepare(wo.fullscreen ? 0 : wo.width, wo.fullscreen ? 0 : wo.height);
    auto opened = SdlWindow::open(wo);
    mark("the window and its renderer are up");
    app->awaitPrepared();
    mark("the application is prepared");
    if (!opened) {
        std::fprintf(stderr, "playpark: %s (--headless runs without a display)\n",
                     opened.error().c_str());
        return 1;
    }
    std::unique_ptr<SdlWindow> window = std::move(*opened);
    {
        int dw = 0, dh = 0;
        window->drawableSize(dw, dh);
        SessionOptions so;
        so.width = dw > 0 ? dw : wo.width;
        so.height = dh > 0 ? dh : wo.height;
        so.manualClock = false;
        Session session(so);
        // The sound device opens after the first frame is shown (it takes a while, and the
        // launch picture plays no sound).
        std::optional<AudioSession> audio;
        input::setSupportsTouchEvents(system::touchSupported());
        input::SdlInput sdlInput(session.pointers());
        RendererOptions ro;
        // Pictures half a window ahead of a scroll are made before they come in.
        ro.warmMargin = 0.5 * so.width;
        Renderer renderer(window->renderer(), ro);
        WindowEvents events(*window, session, sdlInput,
                            [&renderer, &window] { renderer.setTarget(window->renderer()); });
        FrameLoop& loop = session.loop();
        loop.setInputHook([&events] { events.pump(); });
        // The loop calls this only when something changed or the window asked for it.
        loop.setRenderHook([&renderer, &session, &loop] {
            if (loop.drawWhole()) renderer.invalidate();
            renderer.render(session.stage());
        });

        app->start(session.stage());
        loop.runFrame();
        log::debug("launch: the first frame was shown " +
                   std::to_string(static_cast<int>(msSinceProcessStart())) + " ms after start");
        audio.emplace(false);
        while (!events.quit() && !system::exitRequested()) {
            const double now = session.gameClock().baseNowMs();
            const double due = loop.nextFrameDueMs();
            if (now >= due) {
                loop.runDueFrame(now);
                continue;
            }
            // Sleep until the frame is due, waking for input, which is handled at once.
            const int waitMs = std::max(1, static_cast<int>(std::ceil(due - now)));
            if (SDL_WaitEventTimeout(nullptr, waitMs)) events.pump();
        }
        app->stop();
        app.reset();
    }
    window.reset();
    return 0;
}

}  // namespace platform::runtime
