// murvel-extra, the companion program for what needs large libraries: finding it, and running it.
#pragma once

#include <sys/types.h>

#include <CLI/App.hpp>
#include <string>
#include <vector>

namespace murvel::cli {

// The companion's path: PREFIX/lib/murvelmate beside PREFIX/bin, or the build tree's lib/murvelmate. Empty
// when it is not there (a build without Qt).
std::string extraProgram();

// Starts program with argv (ending in nullptr), its standard input and output on two new pipes whose other
// ends come back as toChild and fromChild; its standard error is ours. False when it could not be started.
bool spawnWithPipes(const std::string& program, std::vector<char*>& argv, pid_t& pid, int& toChild,
                    int& fromChild);

// Runs "murvel-extra ARGS..." with input on its standard input, collects its standard output in output; its
// standard error is ours. Its exit status, or -1 when it could not be started or died.
int runExtra(const std::vector<std::string>& args, const std::string& input, std::string& output);

// The companion's public commands (a summary in its list) as commands of murvel, handed on whole.
void addExtraCommands(CLI::App& app, int& exit);

}  // namespace murvel::cli
