/*
 * Hands each finished debug line to the platform's log unchanged.
 */
#include "app/Log.h"

#include "platform/core/Log.h"

namespace app {

void writeDebugLine(const std::string& line) { platform::log::debug(line); }

}  // namespace app
