// The play set's own name, as the window title and the data folder use it.
#include "app/AppInfo.h"

namespace app {

const char* appName() { return "playpark"; }

}  // namespace app
