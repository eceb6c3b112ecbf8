/*
 * Plays one seeded script against the program in a process of its own and gathers what went wrong.
 * runSeed writes the script into a fresh directory, spawnAndWait runs the program headless under a
 * time limit, and the dumps it left are then read back in script order. That order matters,
 * because the first dump fixes the roster that checkDump holds the later ones to. Exit code,
 * stderr text and dumps add to one list of problems, and the run passes when that list is empty.
 */
#include "MonkeyRun.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "DumpCheck.h"

extern char** environ;

namespace monkey {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with its output in files; -1 when it could not start, -2 when it was
// killed for running past the time-out, -3 when a signal ended it.
int spawnAndWait(const std::vector<std::string>& args, const fs::path& out, const fs::path& err,
                 double timeoutSeconds) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn takes writable char pointers, so they point into this copy, which must not
    // change before the call.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The environment as it is, with no display and no sound device.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // Inherited values are left out, so the dummy drivers are the only ones the program sees.
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    // Pointers are taken once env is complete, because a push_back could move the strings.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the program runs, so the loop can watch the deadline between
        // waits, about every 50 ms.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return -1;
        // After SIGKILL a blocking wait collects the child, so no zombie stays behind.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Exit codes are 0 to 255, so the negative results cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

}  // namespace

bool hasSanitizerReport(const std::string& text) {
    for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                               "SUMMARY: UndefinedBehaviorSanitizer", "WARNING: ThreadSanitizer"}) {
        if (text.find(marker) != std::string::npos) return true;
    }
    return false;
}

RunResult runSeed(const RunOptions& options, const ScriptOptions& scriptOptions) {
    RunResult r;
    r.seed = scriptOptions.seed;
    r.touch = scriptOptions.touch;
    const MonkeyScript script = makeScript(scriptOptions);
    const fs::path dir = fs::path(options.outDir) /
                         ("seed-" + std::to_string(r.seed) + (r.touch ? "-touch" : "-mouse"));
    r.dir = dir.string();
    std::error_code ec;
    // Dumps left by an earlier run of this seed would otherwise be read as this run's.
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "out", ec);
    fs::create_directories(dir / "data", ec);
    const fs::path scriptPath = dir / "script.txt";
    // The temporary stream closes at the end of the statement, so the script is written out before
    // the program starts.
    std::ofstream(scriptPath, std::ios::binary) << script.text;

    std::vector<std::string> args = {options.binary, "--headless"};
    if (r.touch) args.push_back("--touch");
    for (const std::string& a : {std::string("--data-dir"), (dir / "data").string(), std::string("--script"),
                                 scriptPath.string(), std::string("--out"), (dir / "out").string()}) {
        args.push_back(a);
    }
    for (const std::string& a : args) r.reproduce += (r.reproduce.empty() ? "" : " ") + a;

    const int code = spawnAndWait(args, dir / "stdout.txt", dir / "stderr.txt", options.timeoutSeconds);
    const std::string err = readAll(dir / "stderr.txt");
    if (code == -1) r.problems.push_back("the program could not be started: " + options.binary);
    else if (code == -2) r.problems.push_back("the run did not end within " + std::to_string(static_cast<int>(options.timeoutSeconds)) + " s");
    else if (code == -3) r.problems.push_back("the program was ended by a signal");
    else if (code != 0) r.problems.push_back("the program exited with code " + std::to_string(code));
    // Looked for whatever the exit code, since UndefinedBehaviorSanitizer by default reports and
    // lets the program go on, perhaps to exit with 0.
    if (hasSanitizerReport(err)) r.problems.push_back("a sanitizer reported a fault (see " + (dir / "stderr.txt").string() + ")");

    std::set<std::string> roster;
    double startMs = 0;
    for (const Dump& d : script.dumps) {
        const std::string& name = d.name;
        const fs::path file = dir / "out" / (name + ".json");
        if (!fs::exists(file)) {
            // A negative code has already been reported above as the reason the run was cut short.
            if (code >= 0) r.problems.push_back("the run ended before dump " + name);
            break;
        }
        const json dump = json::parse(readAll(file), nullptr, false);
        if (dump.is_discarded()) {
            r.problems.push_back("dump " + name + " is not JSON");
            break;
        }
        // d refers into script.dumps, so the addresses match for the first dump alone; it sets the
        // roster and the zero of the clock.
        if (&d == &script.dumps.front()) {
            roster = rosterOf(dump);
            startMs = dump.value("timeMs", 0.0);
            if (roster.empty()) {
                r.problems.push_back("dump " + name + ": the park was not reached (no characters in the game scene)");
                break;
            }
        }
        // Overwritten by each dump, so the last one read counts: a start at 30000 and a dump at
        // 150000 give 2 minutes.
        r.simulatedMinutes = (dump.value("timeMs", 0.0) - startMs) / 60000;
        for (const std::string& p : checkDump(dump, roster, d.allUp)) {
            char at[32];
            std::snprintf(at, sizeof at, "%.3f", dump.value("timeMs", 0.0) / 1000);
            r.problems.push_back("dump " + name + " (at " + at + " s" + (d.allUp ? "" : ", fingers down") + "): " + p);
        }
    }
    r.ok = r.problems.empty();
    // A failed run keeps its directory, as its problems may point to files there.
    if (r.ok && !options.keepPassing) fs::remove_all(dir, ec);
    return r;
}

}  // namespace monkey
