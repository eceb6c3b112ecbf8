#pragma once

namespace app {

const char* appName();

}  // namespace app
