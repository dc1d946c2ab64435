/*
 * Parses the arguments before the application runs: a CommandLineError prints its message and the
 * usage to stderr and returns ExitCode::Usage; otherwise RunApplication's result is the exit code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    using namespace Quorlan::Tapstride::App;
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    LaunchOptions options;
    try {
        options = ParseCommandLine(arguments);
    } catch (const CommandLineError& error) {
        std::cerr << "tapstride: " << error.what() << "\n\n" << UsageText("tapstride");
        return ExitCode::Usage;
    }
    return RunApplication(options, std::cout, std::cerr);
}
