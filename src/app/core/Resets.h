#pragma once
// One list of how to forget the app's single instances. Every class reached through
// getInstance() registers its reset (its resetForTests) from its own file with
// APP_REGISTER_RESET, naming its layer; resetAll runs them from the top layer down (the game
// scene before the panels, the panels before the controllers, the controllers before the
// core), in registration order within a layer, so that the next test or benchmark starts
// from a fresh run and no single instance can be left out.
#include <functional>
#include <string>
#include <vector>

namespace app::core {

enum class ResetLayer { Core = 0, Services = 1, Ui = 2, App = 3 };

class Resets {
public:
    // Registers a reset; returns true, for use in a static initialiser.
    static bool add(ResetLayer layer, std::string name, std::function<void()> reset);
    // Runs every registered reset, top layer first.
    static void resetAll();
    // The registered names in the order resetAll runs them.
    static std::vector<std::string> names();
};

}  // namespace app::core

#define APP_RESET_JOIN2(a, b) a##b
#define APP_RESET_JOIN(a, b) APP_RESET_JOIN2(a, b)
// At namespace scope in a .cpp file: registers `fn` (a callable) as the reset of `name`.
#define APP_REGISTER_RESET(layer, name, fn)                                              \
    namespace {                                                                          \
    [[maybe_unused]] const bool APP_RESET_JOIN(appResetRegistered, __LINE__) =           \
        ::app::core::Resets::add(::app::core::ResetLayer::layer, name, fn);              \
    }
