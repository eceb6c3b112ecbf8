#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/input/InputMode.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/PlatformServices.h"
#include "platform/runtime/Runs.h"
#include "platform/runtime/WindowEvents.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/Session.h"
#include "platform/system/AppExit.h"
#include "platform/system/DeviceInfo.h"

namespace platform::runtime {

int runWindowed(const Options& options, const ApplicationFactory& factory) {
    WindowOptions wo;
    if (options.size) {
        wo.width = options.size->width;
        wo.height = options.size->height;
    }
    wo.fullscreen = options.fullscreen;
    auto opened = SdlWindow::open(wo);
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
        AudioSession audio(false);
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

        std::unique_ptr<Application> app = factory();
        app->start(session.stage());
        loop.runFrame();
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
