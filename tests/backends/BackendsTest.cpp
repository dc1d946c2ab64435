/*
 * Runs one fixed draw list through the headless backend and the SDL window backend, then compares
 * what comes back: recorded commands, screenshot bytes, reported events and window geometry.
 * Window tests obtain their backend from one opener and skip themselves when it returns null, so a
 * machine with no usable video driver still passes. Events travel through SDL's process-wide
 * queue: a test pushes one, polls the input source, and only then looks at the result. Screenshots
 * go into the fixture's temporary folder, and each test gets a fresh fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "BackendsTestData.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Backends {
namespace {

// Two commands in a fixed order, the sprite at index 0 and the text at index 1; the headless test
// below indexes the recorded list by that order.
Engine::DrawList Scene() {
    Engine::DrawList list;
    Engine::Geometry& panel = list.AddGeometry();
    Engine::Color32 white{255, 255, 255, 255};
    // The raster size equals the quad's size on the canvas (146 - 50 = 96), so at the 640 x 960
    // reference size one texel covers one pixel.
    panel.texture = {"badge.svg", 96, 96};
    panel.vertices = {
        {{50, 50}, {0, 0}, white}, {{146, 50}, {1, 0}, white}, {{146, 146}, {1, 1}, white}, {{50, 146}, {0, 1}, white}};
    panel.indices = {0, 1, 2, 0, 2, 3};
    Engine::TextLine& label = list.AddText();
    label.font = "RobotoSlab-Regular";
    label.pixelSize = 30;
    label.text = "12.5K";
    label.color = Engine::Color::white();
    label.position = {200, 700};
    return list;
}

// A file that cannot be opened gives an empty string, not an error, so a caller comparing two
// files must also check that one of them has content.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BackendsTest : public ::testing::Test {
protected:
    Testing::TemporaryFolder folder;
};

TEST_F(BackendsTest, HeadlessFramesAreFixedRecordedAndNeedNoVideo) {
    Headless::HeadlessBackend backend(0.02, TestData);
    EXPECT_EQ(backend.BeginFrame(), 0.02);
    EXPECT_EQ(backend.BeginFrame(), 0.02);
    // The new step applies from the next BeginFrame on, and no real time is measured: 0.5 comes
    // back exactly.
    backend.frameSeconds(0.5);
    EXPECT_EQ(backend.BeginFrame(), 0.5);

    backend.renderer().Render(Scene());
    // Fatal on a mismatch, because the next line indexes the second command.
    ASSERT_EQ(backend.lastDrawList().size(), 2u);
    EXPECT_EQ(backend.lastDrawList()[1].text.text, "12.5K");
    EXPECT_EQ(backend.renderer().WindowSize(), (Engine::PixelSize{640, 960}));

    // The test does not create "shots" itself, so saving has to; file_size below throws if the
    // picture is missing.
    backend.renderer().SaveScreenshot(folder / "shots" / "headless.png");
    EXPECT_GT(std::filesystem::file_size(folder / "shots" / "headless.png"), 1000u);
    // SDL keeps this flag for the whole process, so video left running by an earlier test in the
    // same run would show up here too.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless must not need a display";

    // Text is measured with the real fonts, as in the window.
    Engine::TextExtent extent = backend.textRasterizer().Measure("RobotoSlab-Regular", 30, "12.5K");
    // Loose bounds, five characters at 10 to 24 pixels each, catch a missing font or a wrong unit
    // without tying the test to exact glyph widths.
    EXPECT_GT(extent.width, 50);
    EXPECT_LT(extent.width, 120);
    EXPECT_GT(backend.textRasterizer().Ascent("RobotoSlab-Regular", 30), 20);
    EXPECT_GE(backend.textRasterizer().LineHeight("RobotoSlab-Regular", 30), extent.height - 0.5f);
}

TEST_F(BackendsTest, AScreenshotThatCannotBeWrittenThrowsNamingTheFile) {
    Headless::HeadlessBackend backend(0.02, TestData);
    backend.renderer().Render(Scene());
    // A regular file in the place of a parent folder blocks the write whatever the user's
    // permissions are, so this also fails for root. The temporary stream closes at the end of the
    // statement, before the save is tried.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    std::filesystem::path impossible = folder / "blocker" / "shot.png";
    try {
        backend.renderer().SaveScreenshot(impossible);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("shot.png"), std::string::npos) << error.what();
    }
}

/// The window under SDL's offscreen driver (no display needed); skipped where no video driver starts at all.
///
/// Drawn by SDL's software renderer: the offscreen driver's OpenGL stack (Mesa through EGL) leaks
/// inside the driver, which the sanitizer run would report against these tests. The window renderer
/// draws with the same DrawListRenderer whichever SDL renderer it gets.
std::unique_ptr<Sdl::SdlBackend> OpenWindow() {
    // The last argument 0 keeps a driver already set in the environment. Variables and hints must
    // be in place before the backend is constructed, since SDL reads them as it starts up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    try {
        // Only a runtime_error means there is no window here; another exception type passes
        // through and fails the test.
        return std::make_unique<Sdl::SdlBackend>(TestData);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning(std::string("No window here: ") + error.what());
        return nullptr;
    }
}

TEST_F(BackendsTest, WindowedAndHeadlessScreenshotsAreIdentical) {
    auto window = OpenWindow();
    if (!window) {
        GTEST_SKIP() << "no video driver can start";
    }
    Engine::PixelSize size = window->renderer().WindowSize();
    EXPECT_GT(size.width, 0);
    // Multiplied crosswise to stay in whole numbers: 640 x 960 gives 1920 on both sides.
    EXPECT_EQ(size.width * 3, size.height * 2) << "a portrait 2:3 window";

    Engine::DrawList scene = Scene();
    window->renderer().Render(scene);
    window->renderer().SaveScreenshot(folder / "windowed.png");

    Headless::HeadlessBackend headless(0.02, TestData);
    headless.renderer().Render(scene);
    headless.renderer().SaveScreenshot(folder / "headless.png");

    std::string windowed = ReadFile(folder / "windowed.png");
    // Two unreadable files would both read as empty and compare equal, so the size is checked
    // first. Equal bytes then cover the picture's dimensions as well as its pixels.
    EXPECT_GT(windowed.size(), 1000u);
    EXPECT_EQ(windowed, ReadFile(folder / "headless.png"));
}

TEST_F(BackendsTest, ClosingTheWindowReachesTheGameAsPauseThenQuit) {
    auto window = OpenWindow();
    if (!window) {
        GTEST_SKIP() << "no video driver can start";
    }
    Engine::BackendEvents events;
    window->inputSource().Poll(events); // whatever the window system said on opening
    // Without this, a Paused left over from opening the window could satisfy the search below.
    events.Clear();

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->inputSource().Poll(events);
    // Calling back() on an empty list is undefined, so the test stops here if nothing arrived.
    // With the quit request last, a Paused found anywhere in the list must have come before it.
    ASSERT_FALSE(events.app.empty());
    EXPECT_EQ(events.app.back(), Engine::AppEvent::QuitRequested);
    EXPECT_NE(std::find(events.app.begin(), events.app.end(), Engine::AppEvent::Paused), events.app.end());

    // The first frame has no earlier one to measure from, so zero is expected.
    double first = window->BeginFrame();
    // A paused window sleeps until an event or a second has passed: this one wakes it.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    double second = window->BeginFrame();
    EXPECT_EQ(first, 0);
    EXPECT_GE(second, 0);
    // The longest sleep of one second plus the cap on a single frame's length.
    EXPECT_LE(second, 1.0 + Sdl::SdlBackend::MaxFrameSeconds);
}

TEST_F(BackendsTest, F11CoversTheDisplayWithoutAFrameAndASecondF11RestoresTheWindow) {
    auto backend = OpenWindow();
    if (!backend) {
        GTEST_SKIP() << "no video driver can start";
    }
    SDL_Window& window = backend->window().window();
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(&window, &x, &y);
    SDL_GetWindowSize(&window, &width, &height);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(&window), &display), 0) << SDL_GetError();

    auto pressF11 = [&] {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        // The other fields stay zero, which makes this a first press without modifiers, not a key
        // repeat.
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        Engine::BackendEvents events;
        backend->inputSource().Poll(events);
    };
    pressF11();
    EXPECT_TRUE(backend->window().fullscreen());
    // The positions start at -1 because a display often begins at 0, 0, where a value that was not
    // written would otherwise pass.
    int coveredWidth = 0, coveredHeight = 0, coveredX = -1, coveredY = -1;
    SDL_GetWindowSize(&window, &coveredWidth, &coveredHeight);
    SDL_GetWindowPosition(&window, &coveredX, &coveredY);
    EXPECT_EQ(coveredWidth, display.w);
    EXPECT_EQ(coveredHeight, display.h);
    EXPECT_EQ(coveredX, display.x);
    EXPECT_EQ(coveredY, display.y);

    pressF11();
    EXPECT_FALSE(backend->window().fullscreen());
    int backWidth = 0, backHeight = 0;
    SDL_GetWindowSize(&window, &backWidth, &backHeight);
    EXPECT_EQ(backWidth, width);
    EXPECT_EQ(backHeight, height);
    // The frame itself is the window system's business (offscreen has none); it is seen under a bare X server.
}

} // namespace
} // namespace Quorlan::Tapstride::Backends
