/*
 * Takes one game session through the life of the skins arrow, writing settings directly and then
 * running frames so the game can react before each check. The steps build on each other: hidden at
 * first and at max_lvl 3, shown at 4, gone from the scene once total_ownedskins is 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameSession.h"
#include "config/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Quorlan::Tapstride::Testing {
namespace {

constexpr const char* Pointer = "CanvasMain/Toolbar/Skins/Pointer";

// Visibility is read from the Image, because the object stays active while the arrow is hidden. A
// missing object throws, so a removed pointer can't pass for a hidden one.
bool PointerShown() {
    Engine::GameObject* pointer = GameSession::Find(Pointer);
    if (pointer == nullptr) throw std::logic_error("the skins pointer is gone");
    const bool image = pointer->GetComponent<Engine::Image>()->enabled();
    // A mismatch fails the test but doesn't stop it; the image's state is still returned.
    EXPECT_EQ(pointer->GetComponent<Engine::Animator>()->enabled(), image) << "animator and arrow disagree";
    return image;
}

// A new player meets the arrow only after the first levels, and loses it with the first skin bought.
TEST(SkinsHint, WaitsForTheFirstLevelsThenGoesWithTheFirstBoughtSkin) {
    GameSession game;
    game.Run(std::string(PastTheFirstWindows) + "frames 2\nexpect active " + Pointer + " true\n");
    EXPECT_FALSE(PointerShown());

    Config::Settings::Instance().setValue("max_lvl", std::int32_t{3});
    game.Run("frames 2\n");
    EXPECT_FALSE(PointerShown()) << "level 3 is still one of the first levels";

    Config::Settings::Instance().setValue("max_lvl", std::int32_t{4});
    game.Run("frames 30\n");
    EXPECT_TRUE(PointerShown());
    game.Screenshot("skins_hint");

    Config::Settings::Instance().setValue("total_ownedskins", std::int32_t{1});
    game.Run("frames 2\n");
    // Looked up directly, since PointerShown would throw here.
    EXPECT_EQ(GameSession::Find(Pointer), nullptr);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
