/*
 * Runs the whole application in process through RunApplication and checks its exit code, its two
 * output streams and what it leaves on disk. Each test has its own temporary folder, which holds
 * both the script and the data directory, so whether that directory exists afterwards tells how
 * far a start got. The tests also pin down the order of starting: signals are caught first, then
 * the script is parsed, and only then does the game start.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "BuildInfo.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/QuitSignals.h"
#include "support/app/HeadlessGame.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

class ApplicationTest : public testing::Test {
protected:
    Tapstride::Testing::TemporaryFolder folder;
    std::ostringstream output;
    std::ostringstream errors;

    std::filesystem::path Script(std::string_view text) {
        std::filesystem::path file = folder.path() / "run.txt";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the application opens the file.
        std::ofstream(file) << text;
        return file;
    }
    int RunScript(std::string_view text) {
        LaunchOptions options;
        options.headless = true;
        options.script = Script(text);
        // The directory is named but not created, which lets a test tell a run that started the
        // game from one that stopped earlier.
        options.dataDirectory = folder.path() / "data";
        return RunApplication(options, output, errors);
    }
};

TEST_F(ApplicationTest, HelpAndVersionPrintAndSucceedWithoutStartingTheGame) {
    LaunchOptions options;
    options.showVersion = true;
    options.dataDirectory = folder.path() / "data";
    EXPECT_EQ(RunApplication(options, output, errors), ExitCode::Success);
    EXPECT_EQ(output.str(), std::string("tapstride ") + TAPSTRIDE_VERSION + "\n");
    // showVersion is still set and the stream still holds the version line, so the usage text is
    // searched for rather than compared with the whole output.
    options.showHelp = true;
    EXPECT_EQ(RunApplication(options, output, errors), ExitCode::Success);
    EXPECT_NE(output.str().find("Usage: tapstride"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(options.dataDirectory));
}

TEST_F(ApplicationTest, AScriptRunsHeadlessOnTheGameAndSucceeds) {
    // The game starts on its loading scene.
    EXPECT_EQ(RunScript("frames 3\nexpect active LoadingCanvas/Picture true\ndump object LoadingCanvas\nquit"),
              ExitCode::Success)
        << errors.str();
    EXPECT_NE(output.str().find("child 0: Picture"), std::string::npos) << output.str();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "tapstride.log"));
}

TEST_F(ApplicationTest, ASyntaxErrorFailsBeforeAnythingStarts) {
    EXPECT_EQ(RunScript("frames 3\nframes 3\njump\n"), ExitCode::Failure);
    EXPECT_NE(errors.str().find("run.txt:3: unknown command 'jump'"), std::string::npos) << errors.str();
    // Not even the data directory was made: the game never started.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

TEST_F(ApplicationTest, TheQuitSignalsAreCaughtBeforeTheScriptIsRead) {
    // Resetting the handler and the flag removes whatever an earlier run in this process left, so
    // only the run below can account for the signal being caught.
    std::signal(SIGTERM, SIG_DFL);
    QuitSignals::Clear();
    // The script fails to parse on purpose: the run ends early, yet the handlers must already be
    // in place and stay there after it returns.
    EXPECT_EQ(RunScript("jump\n"), ExitCode::Failure);
    // Left at its default, this would end the test program.
    std::raise(SIGTERM);
    EXPECT_TRUE(QuitSignals::Received());
    QuitSignals::Clear();
}

TEST_F(ApplicationTest, ASecondGameOnTheSameDataFolderEndsWithStatusOneNamingIt) {
    std::filesystem::create_directories(folder.path() / "data");
    // This lock plays the first game and is held until the test ends. It has to keep out a second
    // holder even within the same process.
    const DataFolderLock first(folder.path() / "data");
    EXPECT_EQ(RunScript("frames 3\n"), ExitCode::Failure);
    EXPECT_NE(errors.str().find("already running with the data folder " + (folder.path() / "data").string()),
              std::string::npos)
        << errors.str();
    // The run is headless already, and the message must not bring up that switch.
    EXPECT_EQ(errors.str().find("--headless"), std::string::npos) << errors.str();
}

TEST_F(ApplicationTest, AFailedExpectationFailsTheRunNamingTheLine) {
    // The failing check stands between two valid commands, so the reported line is that of the
    // check and not of the script's end.
    EXPECT_EQ(RunScript("frames 1\nexpect active LoadingCanvas/Picture false\nframes 1"), ExitCode::Failure);
    EXPECT_NE(errors.str().find("run.txt:2: expected 'LoadingCanvas/Picture' to be inactive"), std::string::npos)
        << errors.str();
}

} // namespace
} // namespace Quorlan::Tapstride::App::Testing
