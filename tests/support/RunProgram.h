#pragma once
// Runs a program (the built playpark, for end-to-end tests) with an argument vector, no
// shell, and collects its exit code, standard output and standard error.
#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int exitCode = -1;  // -1: it could not start or did not exit normally
    std::string out;
    std::string err;
};

// `env`, when given, replaces the whole environment ("NAME=value" entries).
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>* env = nullptr);

// A fresh, empty folder under the test temp directory, named after the running test.
std::string freshTestDir(const std::string& tag = "");

// The whole file, or "" when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

}  // namespace testsupport
