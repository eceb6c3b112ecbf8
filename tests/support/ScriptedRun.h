#pragma once
// End-to-end runs of the built playpark: writes a script, runs it headless into a fresh
// folder, and reads back the dumps and pictures.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"

namespace testsupport {

// The child of a dumped node by instance name, or nullptr.
const nlohmann::json* dumpChild(const nlohmann::json& node, const std::string& name);
// The dumped node at a dotted instance path from the stage ("main.container.startScene").
const nlohmann::json* dumpNodeAt(const nlohmann::json& dump, const std::string& path);

class ScriptedRun {
public:
    // `binary`: the playpark to run (tests pass PLAYPARK_BINARY).
    explicit ScriptedRun(std::string binary);
    // Runs `script` with --headless --script ... --out ... and the extra options; without a
    // --data-dir among them, the run's records go to a data folder inside the run's folder.
    ProgramResult play(const std::string& script, const std::vector<std::string>& extra = {});
    nlohmann::json dump(const std::string& name) const;
    bool isPng(const std::string& name) const;
    std::string log() const;

    const std::string binary;
    const std::string dir;
    const std::string out;
};

}  // namespace testsupport
