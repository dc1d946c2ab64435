#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameSession.h"
#include "support/app/ImageComparison.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using App::Testing::ComparePngFiles;
using App::Testing::ImageDifference;

// As for the app's reference pictures: font rasterising may move a step or two between library builds,
// while a real change (a counter moved, a number overflowing, a missing sprite) changes far more.
constexpr int ChannelTolerance = 12;
constexpr double DifferingFractionAllowed = 0.002;

const std::filesystem::path ReferenceFolder = std::filesystem::path(TAPSTRIDE_TEST_DATA) / "reference";

/// Taps that fill the combo bar and keep tapping on a full bar, which dirties the sneaker.
std::string TapsUntilDirty(int taps) {
    std::string script;
    for (int i = 0; i < taps; ++i)
        script += "tap CanvasMain/Sneaker\n";
    return script;
}

struct Screen {
    const char* name;
    /// What to play after start-up; every script ends once the tap effects have faded.
    std::string script;
    /// A message box shown over the screen once the script has run (and its opening animation played).
    const char* messageBox = nullptr;
};

class ReferenceScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(ReferenceScreens, MatchTheReviewedPictures) {
    const Screen& screen = GetParam();
    GameSession game;
    game.Run(screen.script);
    if (screen.messageBox != nullptr) {
        Helpers::UI::Message::ShowBox(screen.messageBox, {});
        game.Run("seconds 1");
    }
    const std::filesystem::path shot = game.Screenshot(std::string(screen.name) + ".png");
    const std::filesystem::path reference = ReferenceFolder / (std::string(screen.name) + ".png");
    if (std::getenv("TAPSTRIDE_UPDATE_REFERENCES") != nullptr) {
        // Only after looking at the new picture: it becomes what every later run is held to.
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(reference))
        << "no reference image: run with TAPSTRIDE_UPDATE_REFERENCES=1, then review " << reference;

    const ImageDifference difference = ComparePngFiles(shot, reference, ChannelTolerance);
    const bool matches = difference.sameSize && difference.differingFraction <= DifferingFractionAllowed;
    const std::filesystem::path kept =
        std::filesystem::path(testing::TempDir()) / (std::string(screen.name) + ".actual.png");
    const std::filesystem::path marked =
        std::filesystem::path(testing::TempDir()) / (std::string(screen.name) + ".difference.png");
    if (!matches) {
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        if (difference.sameSize) App::Testing::WriteDifferenceImage(shot, reference, ChannelTolerance, marked);
    }
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.differingFraction, DifferingFractionAllowed)
        << "largest channel difference " << difference.largestChannelDifference << "; the new picture is " << kept
        << ", its differences in red " << marked;
}

INSTANTIATE_TEST_SUITE_P(
    GameScreens, ReferenceScreens,
    ::testing::Values(Screen{"game_loading", "seconds 1"},
                      Screen{"game_main_clean", std::string(PastTheFirstWindows) + "seconds 2"},
                      Screen{"game_main_dirty_combo_ready",
                             std::string(PastTheFirstWindows) + TapsUntilDirty(150) + "seconds 3"},
                      Screen{"game_message_box", std::string(PastTheFirstWindows), "You need internet connection"}),
    [](const ::testing::TestParamInfo<Screen>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace Quorlan::Tapstride::Testing
