#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "screens/ScreensScene.h"
#include "support/QuietLog.h"
#include "support/app/HeadlessGame.h"
#include "support/app/ImageComparison.h"

namespace Quorlan::Tapstride::Screens::Testing {
namespace {

using App::Testing::HeadlessGame;

// As the app's reference check: font rasterising may move a step or two between library builds; a moved
// widget, a wrong fill or a rewrapped text changes far more.
constexpr int ChannelTolerance = 12;
constexpr double DifferingFractionAllowed = 0.002;

const std::filesystem::path References = std::filesystem::path(TAPSTRIDE_TEST_DATA) / "reference";

struct Shot {
    const char* name;
    void (*build)();
    /// Run after the clock is set to a fixed time.
    const char* script;
};

class WindowScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(WindowScreenshot, MatchesTheReviewedImage) {
    const Shot& shot = GetParam();
    HeadlessGame game(shot.build);
    const std::filesystem::path picture = game.folder() / (std::string(shot.name) + ".png");
    {
        // Starting a research logs the attempt.
        Tapstride::Testing::QuietLog quiet;
        game.Run(std::string("clock set 1704067200\n") + shot.script + "\nscreenshot \"" + picture.string() + "\"");
    }

    const std::filesystem::path reference = References / (std::string(shot.name) + ".png");
    if (std::getenv("TAPSTRIDE_UPDATE_REFERENCES") != nullptr) {
        // Only after looking at the new picture: it becomes what every later run is held to.
        std::filesystem::copy_file(picture, reference, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(reference))
        << "no reference image: run with TAPSTRIDE_UPDATE_REFERENCES=1, then review " << reference;

    const App::Testing::ImageDifference difference =
        App::Testing::ComparePngFiles(picture, reference, ChannelTolerance);
    const bool matches = difference.sameSize && difference.differingFraction <= DifferingFractionAllowed;
    const std::filesystem::path kept =
        std::filesystem::path(testing::TempDir()) / (std::string(shot.name) + ".actual.png");
    if (!matches) std::filesystem::copy_file(picture, kept, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.differingFraction, DifferingFractionAllowed)
        << "largest channel difference " << difference.largestChannelDifference << "; the new picture is " << kept;
}

// The shop after some purchases: counts, prices, a threshold bar part way, and unaffordable rows greyed.
constexpr Shot ShopShot{"shop_screen", BuildShopScene, R"(frames 2
tap Canvas/Popup_Shop/Panel/Multiplier
frames 20
)"};

// The research screen with a research running for ten minutes: the popup over the list.
constexpr Shot ResearchShot{"research_screen", BuildResearchScene, R"(frames 2
tap Canvas/Popup_Tokens/Panel/List/Content/lace_stand/Levels/Level1/Start
clock advance 600
frames 20
)"};

// The research list itself: every level's duration, the next level's price on its start button.
constexpr Shot ResearchListShot{"research_list", BuildResearchScene, "frames 22"};

INSTANTIATE_TEST_SUITE_P(Windows, WindowScreenshot, ::testing::Values(ShopShot, ResearchShot, ResearchListShot),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace Quorlan::Tapstride::Screens::Testing
