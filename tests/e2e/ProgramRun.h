// Starts the real program built next to the tests and collects what it prints on stdout.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace ProgramTest {

/// The program in the build tree: the tests sit in <build>/tests, the program in <build>/src.
inline std::filesystem::path ProgramPath() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "bastion-blast";
}

/// What one run printed on stdout, and its exit code (-1 when it did not exit normally).
struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

/// Runs the program with `arguments` (shell words), stderr discarded, and waits for it.
inline ProgramRun RunProgram(const std::string& arguments) {
    ProgramRun run;
    const std::string command = ProgramPath().string() + " " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace ProgramTest
