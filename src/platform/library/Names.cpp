/*
 * Checks names character by character and finds near matches for a mistyped one. didYouMean wraps
 * closest, which runs a bounded edit distance over the candidates and tightens the bound after
 * each better match. The checks keep no state and report through their return value, so a caller
 * can use them in any order.
 */
#include "platform/library/Names.h"

#include <algorithm>
#include <cctype>

namespace platform::library {

namespace {
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The edit distance between a and b (letters compared without case) when it is at most
// `cutoff`, else cutoff + 1. A row whose every entry is over the cutoff ends the count:
// the distance can only grow from there.
size_t boundedEditDistance(std::string_view a, std::string_view b, size_t cutoff) {
    // The sizes are unsigned, so the smaller is taken from the larger. Each edit changes the
    // length by at most one: with a cutoff of 2, lengths 4 and 9 differ by 5 and give 3 without
    // building a row.
    const size_t lengthGap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (lengthGap > cutoff) return cutoff + 1;
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        size_t rowBest = cur[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = sameLetter(a[i - 1], b[j - 1]);
            // The three choices are dropping a letter of a, adding a letter of b, and matching or
            // replacing. A swap of neighbours therefore costs two: "Lapm" to "Lamp" is 2.
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
            rowBest = std::min(rowBest, cur[j]);
        }
        if (rowBest > cutoff) return cutoff + 1;
        std::swap(prev, cur);
    }
    return std::min(prev[b.size()], cutoff + 1);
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
    // Still expecting a start means the name ended in a dot, as in "ui.".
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
            // This also refuses backslashes, colons and spaces, while the loop around it refuses a
            // leading or doubled slash as an empty segment.
            if (!identChar(c) && c != '-' && c != '.') return false;
        }
        start = end + 1;
    }
    return true;
}

bool isTooLongName(std::string_view name) { return name.size() > kMaxLookupName; }

std::string tooLongName(std::string_view name) {
    return "a name of " + std::to_string(name.size()) + " characters (the limit is " +
           std::to_string(kMaxLookupName) + ")";
}

std::string closest(std::string_view word, const std::vector<std::string>& candidates) {
    if (isTooLongName(word)) return "";
    // With two edits any two-letter word would match any other, so short words get one.
    const size_t limit = word.size() <= 3 ? 1 : 2;
    std::string best;
    size_t bestD = limit + 1;
    for (const std::string& c : candidates) {
        if (bestD == 0) break;
        // Passing bestD - 1 lets only a strictly better candidate win, so the earliest of equals
        // is kept. The break at 0 above keeps this subtraction from wrapping round.
        const size_t d = boundedEditDistance(word, c, bestD - 1);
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
