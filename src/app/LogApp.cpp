/*
 * Sends analytics events to the debug log through one shared instance.
 */
#include "app/LogApp.h"

#include "app/Log.h"

namespace app {

LogApp& LogApp::getInstance() {
    static LogApp instance;
    return instance;
}

void LogApp::logEvent(const std::string& name) { writeDebugLine("[LOG]" + name); }

}  // namespace app
