#pragma once
// One problem found while loading a clip library: where it is (file, line, symbol, frame,
// field) and what is wrong. A library with any error is rejected whole.
#include <string>
#include <vector>

namespace platform::library {

struct Error {
    std::string file;     // "shell.json"
    int line = 0;         // 1-based line in the file; 0 when not known
    std::string symbol;   // the symbol the problem is in; empty for the file itself
    int frame = 0;        // the frame (keyframe, label, stop) it is about; 0 for none
    std::string field;    // the field, as a path inside the symbol: "layers[0].keyframes[2].frame"
    std::string message;  // what is wrong

    // "shell.json:12: symbol "Lamp", frame 3, field content[1].scal: unknown field; ..."
    std::string text() const;
};

// All errors as lines of text.
std::string describe(const std::vector<Error>& errors);

}  // namespace platform::library
