#pragma once
// The analytics sink: every event is written as the debug line "[LOG]" + its name.
#include <string>

namespace app {

class LogApp {
public:
    static LogApp& getInstance();
    void init() {}
    void logEvent(const std::string& name);
};

}  // namespace app
