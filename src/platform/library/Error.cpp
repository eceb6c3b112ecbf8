/*
 * Turns load errors into text, one line each: file and line first, then those of symbol, frame and
 * field that are set, then the message.
 */
#include "platform/library/Error.h"

namespace platform::library {

std::string Error::text() const {
    std::string out = file.empty() ? std::string("library") : file;
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
    }
    out += ':';
    std::string where;
    if (!symbol.empty()) where += " symbol \"" + symbol + "\"";
    // `where` is empty until a first part is added, so commas fall only between parts.
    if (frame > 0) where += (where.empty() ? " frame " : ", frame ") + std::to_string(frame);
    if (!field.empty()) where += (where.empty() ? " field " : ", field ") + field;
    if (!where.empty()) out += where + ":";
    out += " " + message;
    return out;
}

std::string describe(const std::vector<Error>& errors) {
    std::string out;
    for (const Error& e : errors) out += e.text() + "\n";
    return out;
}

}  // namespace platform::library
