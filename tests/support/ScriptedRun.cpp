/*
 * Plays a script in the built program and reads back what the run left in its output folder. The
 * script, the output and by default the saved records share one test folder, so play() has to come
 * before the readers. The dump functions then walk the parsed JSON tree.
 */
#include "support/ScriptedRun.h"

#include <algorithm>

namespace testsupport {

const nlohmann::json* dumpChild(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"]) {
        if (c["name"] == name) return &c;
    }
    return nullptr;
}

// For main.container (14 characters) the first turn looks up main and sets pos to 5, the second
// looks up container and sets pos to 15, which ends the loop. A missing step ends it with nullptr.
const nlohmann::json* dumpNodeAt(const nlohmann::json& dump, const std::string& path) {
    if (!dump.is_object() || !dump.contains("stage")) return nullptr;
    const nlohmann::json* node = &dump["stage"];
    size_t pos = 0;
    while (node && pos <= path.size()) {
        const size_t dot = std::min(path.find('.', pos), path.size());
        node = dumpChild(*node, path.substr(pos, dot - pos));
        pos = dot + 1;
    }
    return node;
}

// Members are initialised in the order they are declared, so dir must stay declared before out.
ScriptedRun::ScriptedRun(std::string program)
    : binary(std::move(program)), dir(freshTestDir()), out(dir + "/out") {}

ProgramResult ScriptedRun::play(const std::string& script, const std::vector<std::string>& extra) {
    writeFile(dir + "/play.txt", script);
    std::vector<std::string> args = {"--headless", "--script", dir + "/play.txt", "--out", out};
    args.insert(args.end(), extra.begin(), extra.end());
    // The run's saved records stay in the run's folder unless the caller names one.
    if (std::find(extra.begin(), extra.end(), "--data-dir") == extra.end()) {
        args.insert(args.end(), {"--data-dir", dir + "/data"});
    }
    return runProgram(binary, args);
}

// With exceptions off, a missing or broken file gives a discarded value, for which dumpNodeAt
// returns nullptr.
nlohmann::json ScriptedRun::dump(const std::string& name) const {
    return nlohmann::json::parse(readFile(out + "/" + name + ".json"), nullptr, false);
}

bool ScriptedRun::isPng(const std::string& name) const {
    return readFile(out + "/" + name + ".png").substr(1, 3) == "PNG";
}

std::string ScriptedRun::log() const { return readFile(out + "/log.txt"); }

}  // namespace testsupport
