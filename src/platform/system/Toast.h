#pragma once
// A toast: a short line shown to the user for a moment. It is logged and kept as the last
// toast, for the renderer to show; the serial tells a repeat of the same text from the old.
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

struct Toast {
    std::string text;
    unsigned serial = 0;  // 1 for the first toast of the run, then counting up
    double atMs = 0;      // platform::nowMs() when it was given
};

void showToast(std::string_view text);
std::optional<Toast> lastToast();
// Forgets the last toast (tests; the renderer once it has shown it for long enough).
void clearToast();

}  // namespace platform::system
