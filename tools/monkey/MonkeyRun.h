#pragma once
// One monkey run: the script of a seed, played by the real program headless, and the checks:
// the program exits 0, no sanitizer report on its standard error, and every dump passes
// checkDump (DumpCheck.h). A failing run keeps its folder (the script, the dumps, the log and
// the program's output) and says how to play it again.
#include <cstdint>
#include <string>
#include <vector>

#include "MonkeyScript.h"

namespace monkey {

struct RunOptions {
    std::string binary;        // the playpark to run
    std::string outDir;        // each run gets outDir/seed-N-touch (or -mouse)
    double timeoutSeconds = 900;
    bool keepPassing = false;  // keep the folders of runs that pass too
};

struct RunResult {
    std::uint64_t seed = 0;
    bool touch = true;
    bool ok = false;
    std::vector<std::string> problems;  // what failed, one line each
    double simulatedMinutes = 0;        // game time played in the park, by its dumps
    std::string dir;                    // the run's folder
    std::string reproduce;              // the command that plays the same run
};

RunResult runSeed(const RunOptions& options, const ScriptOptions& script);

// Whether the program's standard error holds a sanitizer's report.
bool hasSanitizerReport(const std::string& stderrText);

}  // namespace monkey
