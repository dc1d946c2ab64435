/*
 * Checks how a list of command-line words becomes a LaunchOptions value and how many frames the
 * run gets from it. Words go through Parse to ParseCommandLine, and the tests read the resulting
 * fields or the CommandLineError that comes back, so no game is started. Refused input is kept in
 * a table of cases that run through one shared test body. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace Quorlan::Tapstride::App {
namespace {

// Taking a vector by value lets a test write the words as a braced list. The program name is not
// among them, so an empty list stands for a run without options.
LaunchOptions Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsPlaysInAWindowWithDefaults) {
    LaunchOptions options = Parse({});
    EXPECT_FALSE(options.showHelp);
    EXPECT_FALSE(options.showVersion);
    EXPECT_FALSE(options.headless);
    EXPECT_TRUE(options.dataDirectory.empty());
    EXPECT_TRUE(options.script.empty());
    EXPECT_TRUE(options.screenshot.empty());
    // An empty optional means that no frame count ends the run.
    EXPECT_EQ(FramesBeforeStop(options), std::nullopt);
}

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    // The list mixes values given as the next word with values given after '=', and both must end
    // up in the same kind of field.
    LaunchOptions options =
        Parse({"--headless", "--data-dir", "/tmp/d", "--cache-dir=/tmp/c", "--script=run.txt", "--screenshot", "out.png",
               "--version", "-h"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.showVersion);
    EXPECT_TRUE(options.showHelp);
    EXPECT_EQ(options.dataDirectory, "/tmp/d");
    EXPECT_EQ(options.cacheDirectory, "/tmp/c");
    EXPECT_EQ(options.script, "run.txt");
    EXPECT_EQ(options.screenshot, "out.png");
    // The two spellings of --renderer need separate parses, because an option given twice is
    // refused.
    EXPECT_EQ(Parse({"--renderer=software"}).renderer, Backends::Sdl::RendererChoice::Software);
    EXPECT_EQ(Parse({"--renderer", "accelerated"}).renderer, Backends::Sdl::RendererChoice::Accelerated);
    EXPECT_EQ(Parse({}).renderer, std::nullopt) << "left to the environment and the machine";
}

TEST(CommandLine, FramesBoundTheRunOnlyWithoutAScript) {
    // A screenshot alone brings in the default frame count, and an explicit --frames 5 replaces
    // it. With a script the default is dropped, so the result is empty again.
    EXPECT_EQ(FramesBeforeStop(Parse({"--screenshot", "a.png"})), DefaultScreenshotFrames);
    EXPECT_EQ(FramesBeforeStop(Parse({"--screenshot", "a.png", "--frames", "5"})), 5);
    EXPECT_EQ(FramesBeforeStop(Parse({"--frames=7"})), 7);
    EXPECT_EQ(FramesBeforeStop(Parse({"--screenshot", "a.png", "--script", "s.txt"})), std::nullopt);
}

// `messagePart` is searched for inside the message, so a case needs just the words that identify
// the problem.
struct RejectedCase {
    std::vector<std::string_view> arguments;
    std::string_view messagePart;
};

class CommandLineRejects : public testing::TestWithParam<RejectedCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheProblem) {
    const RejectedCase& c = GetParam();
    try {
        (void)Parse(c.arguments);
        // FAIL returns from the test at once. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const CommandLineError& error) {
        EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
    }
}

// Some near misses are deliberate edge cases: "--data-dir=" has an empty value and counts as
// having none, "12x" must not be read as 12, and "--script a --script=b" is a repeat although the
// spellings differ.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRejects,
                         testing::Values(RejectedCase{{"--fullscreen"}, "unknown option '--fullscreen'"},
                                         RejectedCase{{"--headles"}, "unknown option '--headles'"},
                                         RejectedCase{{"-x"}, "unknown option '-x'"},
                                         RejectedCase{{"play"}, "unexpected argument 'play'"},
                                         RejectedCase{{"--script"}, "--script needs a value"},
                                         RejectedCase{{"--data-dir="}, "--data-dir needs a value"},
                                         RejectedCase{{"--cache-dir"}, "--cache-dir needs a value"},
                                         RejectedCase{{"--headless=yes"}, "--headless takes no value"},
                                         RejectedCase{{"--frames", "0"}, "--frames needs a whole number"},
                                         RejectedCase{{"--frames", "ten"}, "--frames needs a whole number"},
                                         RejectedCase{{"--frames", "12x"}, "--frames needs a whole number"},
                                         RejectedCase{{"--frames", "5", "--script", "s"}, "cannot be combined"},
                                         RejectedCase{{"--renderer", "gpu"}, "--renderer needs auto, accelerated or software"},
                                         RejectedCase{{"--headless", "--headless"}, "--headless is given twice"},
                                         RejectedCase{{"--script", "a", "--script=b"}, "--script is given twice"}));

TEST(CommandLine, UsageListsEveryOption) {
    std::string usage = UsageText("tapstride");
    for (std::string_view option :
         {"--help", "--version", "--data-dir", "--cache-dir", "--headless", "--script", "--screenshot", "--frames", "--renderer"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::App
