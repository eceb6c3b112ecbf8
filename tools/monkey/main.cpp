// playpark_monkey: seeded random play through the real program, checked after every burst.
//
//   playpark_monkey --binary build/dev/playpark --seeds 1-100 --minutes 3 --jobs 4
//
// Each seed runs once with fingers as touches (--touch) and, with --both, once more with
// them speaking as the mouse; --mouse runs the mouse form only. A failing run prints its
// seed, what failed and the command that plays it again, and keeps its folder under --out.
// The exit code is 0 when every run passed, 1 when any failed, 2 for bad options.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MonkeyRun.h"

namespace {

void usage() {
    std::fputs(
        "usage: playpark_monkey --binary PLAYPARK [--seeds A-B | --seed N] [--minutes M]\n"
        "                       [--touch | --mouse | --both] [--jobs J] [--out DIR] [--keep]\n"
        "                       [--timeout SECONDS]\n",
        stderr);
}

// Reads "7" as a = b = 7, and "3-10" in two steps: the first number stops at the dash, the second
// starts just past it. A range that runs backwards, such as "10-3", is refused. Both outputs are
// written even when the result is false, so use them only after true.
bool parseRange(const std::string& s, std::uint64_t& a, std::uint64_t& b) {
    const auto dash = s.find('-');
    char* end = nullptr;
    a = std::strtoull(s.c_str(), &end, 10);
    if (dash == std::string::npos) {
        b = a;
        return end && *end == '\0';
    }
    b = std::strtoull(s.c_str() + dash + 1, &end, 10);
    return end && *end == '\0' && a <= b;
}

}  // namespace

int main(int argc, char** argv) {
    monkey::RunOptions run;
    run.outDir = "monkey-runs";
    std::uint64_t first = 1, last = 1;
    double minutes = 3;
    int jobs = 1;
    // Each of the three form options sets both flags, so the last one given wins and at least one
    // form stays chosen.
    bool touch = true, mouse = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it as an option. When nothing follows, it returns false and the chain below falls
        // through to the bad option message, which still names the option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--binary" && value(v)) run.binary = v;
        else if ((a == "--seeds" || a == "--seed") && value(v) && parseRange(v, first, last)) {}
        else if (a == "--minutes" && value(v)) minutes = std::atof(v.c_str());
        else if (a == "--jobs" && value(v)) jobs = std::max(1, std::atoi(v.c_str()));
        else if (a == "--out" && value(v)) run.outDir = v;
        else if (a == "--timeout" && value(v)) run.timeoutSeconds = std::atof(v.c_str());
        else if (a == "--touch") touch = true, mouse = false;
        else if (a == "--mouse") touch = false, mouse = true;
        else if (a == "--both") touch = true, mouse = true;
        else if (a == "--keep") run.keepPassing = true;
        else {
            std::fprintf(stderr, "playpark_monkey: bad option '%s'\n", a.c_str());
            usage();
            return 2;
        }
    }
    // atof gives 0 for text that isn't a number, so such a --minutes ends here too; the negated
    // test also refuses NaN.
    if (run.binary.empty() || !(minutes > 0)) {
        usage();
        return 2;
    }

    std::vector<monkey::ScriptOptions> todo;
    // Both ends are included: seeds 1-3 with --both make six runs, touch before mouse for each
    // seed. The list is complete before the threads start and doesn't change after, so workers
    // read it without the lock.
    for (std::uint64_t s = first; s <= last; ++s) {
        for (bool t : {true, false}) {
            if ((t && !touch) || (!t && !mouse)) continue;
            monkey::ScriptOptions o;
            o.seed = s;
            o.touch = t;
            o.minutes = minutes;
            todo.push_back(o);
        }
    }
    std::atomic<size_t> next{0};
    std::mutex mutex;
    int failures = 0;
    double simulated = 0;
    std::vector<std::string> failed;
    auto worker = [&] {
        // The atomic increment hands each index to one worker only. A worker stops at its first
        // index past the end.
        for (size_t i; (i = next++) < todo.size();) {
            const monkey::RunResult r = monkey::runSeed(run, todo[i]);
            // Taken after the run, so that runs overlap while the totals and the lines of one
            // report stay together. Reports come in the order runs finish, not by seed.
            std::lock_guard lock(mutex);
            simulated += r.simulatedMinutes;
            const char* form = r.touch ? "touch" : "mouse";
            if (r.ok) {
                std::printf("seed %llu (%s): ok, %.2f simulated minutes\n", static_cast<unsigned long long>(r.seed), form,
                            r.simulatedMinutes);
            } else {
                ++failures;
                failed.push_back(std::to_string(r.seed) + " (" + form + ")");
                std::printf("seed %llu (%s): FAILED\n", static_cast<unsigned long long>(r.seed), form);
                size_t shown = 0;
                for (const std::string& p : r.problems) {
                    // With 11 problems, eight are printed and then "... 3 more".
                    if (shown++ == 8) {
                        std::printf("  ... %zu more\n", r.problems.size() - 8);
                        break;
                    }
                    std::printf("  %s\n", p.c_str());
                }
                std::printf("  script: %s/script.txt\n  again:  %s\n", r.dir.c_str(), r.reproduce.c_str());
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    // The totals below are read without the lock, which holds only once every worker has ended.
    for (auto& t : threads) t.join();

    std::printf("monkey: %zu runs, %.1f simulated minutes, %d failure%s", todo.size(), simulated, failures,
                failures == 1 ? "" : "s");
    if (!failed.empty()) {
        std::printf(" (seeds");
        for (const std::string& f : failed) std::printf(" %s", f.c_str());
        std::printf(")");
    }
    std::printf("\n");
    return failures == 0 ? 0 : 1;
}
