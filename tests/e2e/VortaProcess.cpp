/*
 * Runs the binary through the shell, reading standard output from a pipe and error output from a
 * temporary file.
 */
#include "VortaProcess.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorta_e2e {
namespace {

// A quote inside closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

VortaProcess VortaProcess::Run(const std::vector<std::string>& args) {
    static int counter = 0;
    auto errFile =
        std::filesystem::temp_directory_path() /
        ("vorta-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".err");
    std::string command = Quote(VORTA_BINARY);
    for (const auto& arg : args) command += " " + Quote(arg);
    // Errors go to a file, so draining the one pipe cannot leave the child blocked on a second,
    // full one.
    command += " 2>" + Quote(errFile.string());

    VortaProcess result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1, as a failed popen does.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    result.err = text.str();
    std::filesystem::remove(errFile);
    return result;
}

}  // namespace vorta_e2e
