#include <gtest/gtest.h>

#include <cstdlib>

#include "WidgetGalleryScene.h"
#include "support/app/HeadlessGame.h"
#include "support/app/ImageComparison.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

// Font rasterising and filtering may differ by a step or two between library builds; a real change
// (a widget moved, a fill wrong, a text rewrapped) changes far more pixels by far more.
constexpr int ChannelTolerance = 12;
constexpr double DifferingFractionAllowed = 0.002;

const std::filesystem::path TestData = TAPSTRIDE_TEST_DATA;
const std::filesystem::path Reference = TestData / "reference" / "widget_gallery.png";

/// Renders the gallery headless through a script, as the executable would, and returns the PNG.
std::filesystem::path RenderGallery(HeadlessGame& game) {
    std::filesystem::path shot = game.folder() / "widget_gallery.png";
    game.Run("frames 3\nscreenshot \"" + shot.string() + "\"");
    return shot;
}

TEST(ScreenshotReference, WidgetGalleryMatchesTheReviewedImage) {
    HeadlessGame game(BuildWidgetGalleryScene, nullptr, TestData / "app");
    std::filesystem::path shot = RenderGallery(game);
    if (std::getenv("TAPSTRIDE_UPDATE_REFERENCES") != nullptr) {
        // Only after looking at the new picture: it becomes what every later run is held to.
        std::filesystem::copy_file(shot, Reference, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(Reference))
        << "no reference image: run with TAPSTRIDE_UPDATE_REFERENCES=1, then review " << Reference;

    ImageDifference difference = ComparePngFiles(shot, Reference, ChannelTolerance);
    bool matches = difference.sameSize && difference.differingFraction <= DifferingFractionAllowed;
    // The new picture is kept where it can be looked at, as the run's folder goes with the test.
    std::filesystem::path kept = std::filesystem::path(testing::TempDir()) / "widget_gallery.actual.png";
    std::filesystem::path marked = std::filesystem::path(testing::TempDir()) / "widget_gallery.difference.png";
    if (!matches) {
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        if (difference.sameSize) WriteDifferenceImage(shot, Reference, ChannelTolerance, marked);
    }
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.differingFraction, DifferingFractionAllowed)
        << "largest channel difference " << difference.largestChannelDifference << "; the new picture is " << kept
        << ", its differences in red " << marked;
}

TEST(ScreenshotReference, TheWindowedGameSavesTheSamePicture) {
    // The window is drawn by SDL's software renderer: the offscreen driver's OpenGL stack (Mesa through EGL)
    // leaks inside the driver, which the sanitizer build would report. Screenshots take the software path anyway.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    std::unique_ptr<HeadlessGame> windowed;
    try {
        windowed = std::make_unique<HeadlessGame>(BuildWidgetGalleryScene, nullptr, TestData / "app", true);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no window can be opened here: " << error.what();
    }
    std::filesystem::path shot = RenderGallery(*windowed);
    ImageDifference difference = ComparePngFiles(shot, Reference, 0);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_EQ(difference.differingFraction, 0) << "largest channel difference " << difference.largestChannelDifference;
}

TEST(ScreenshotReference, TheComparisonSeesASmallChange) {
    Tapstride::Testing::TemporaryFolder folder;
    std::filesystem::path changed = folder.path() / "changed.png";
    std::filesystem::copy_file(Reference, changed);
    ImageDifference same = ComparePngFiles(changed, Reference, ChannelTolerance);
    EXPECT_TRUE(same.sameSize);
    EXPECT_EQ(same.differingFraction, 0);

    // A 40 x 40 square, like a misplaced icon: 1600 of 614400 pixels, above the allowance.
    PaintSquare(changed, 10, 10, 40, 128);
    ImageDifference moved = ComparePngFiles(changed, Reference, ChannelTolerance);
    EXPECT_GT(moved.differingFraction, DifferingFractionAllowed);
    EXPECT_NEAR(moved.differingFraction, 1600.0 / (640 * 960), 1e-9);
}

} // namespace
} // namespace Quorlan::Tapstride::App::Testing
