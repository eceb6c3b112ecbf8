#pragma once
// Small text helpers shared by the platform and the app.
#include <string>
#include <string_view>

namespace platform::text {

// A copy with the ASCII letters in lower case (other bytes, UTF-8 included, unchanged).
inline std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace platform::text
