#pragma once
// Puts every single instance of the app back to "never made", so that the next test (or
// benchmark) starts from a fresh run: each of them registers its reset with app::core::Resets
// from its own file. Header-only: it calls the app, which the support library does not link.
#include "app/core/Resets.h"

namespace testsupport {

inline void resetAppSingletons() { app::core::Resets::resetAll(); }

}  // namespace testsupport
