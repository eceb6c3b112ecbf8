#pragma once
// Debug lines: "[writer] value, value, ..." where the writer is the full class name
// (package path and class), e.g. "[ui.StartScene] intro done".
#include <sstream>
#include <string>
#include <string_view>

namespace app {

void writeDebugLine(const std::string& line);

template <class... Values>
void log(std::string_view writer, const Values&... values) {
    std::ostringstream out;
    out << '[' << writer << "] ";
    bool first = true;
    ((out << (first ? "" : ",") << values, first = false), ...);
    writeDebugLine(out.str());
}

}  // namespace app
