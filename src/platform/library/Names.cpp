#include "platform/library/Names.h"

#include <algorithm>
#include <cctype>

namespace platform::library {

namespace {
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
        }
        std::swap(prev, cur);
    }
    return prev[b.size()];
}
}  // namespace

bool isQualifiedName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    bool atStart = true;
    for (char c : name) {
        if (atStart) {
            if (!identStart(c)) return false;
            atStart = false;
        } else if (c == '.') {
            atStart = true;
        } else if (!identChar(c)) {
            return false;
        }
    }
    return !atStart;
}

bool isSafePictureName(std::string_view name) {
    if (name.size() < 5 || name.size() > 200) return false;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!lower.ends_with(".png")) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg) {
            if (!identChar(c) && c != '-' && c != '.') return false;
        }
        start = end + 1;
    }
    return true;
}

std::string closest(std::string_view word, const std::vector<std::string>& candidates) {
    const size_t limit = word.size() <= 3 ? 1 : 2;
    std::string best;
    size_t bestD = limit + 1;
    for (const std::string& c : candidates) {
        const size_t d = editDistance(word, c);
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

std::string didYouMean(std::string_view word, const std::vector<std::string>& candidates) {
    const std::string c = closest(word, candidates);
    return c.empty() ? std::string() : "; did you mean \"" + c + "\"?";
}

}  // namespace platform::library
