/*
 * Checks how content is found by name, kept and handed out: JSON, sprites, fonts, sounds, animator
 * controllers and templates. The tests write files into a temporary assets folder and load them
 * through the static Resources functions. Asking again with the same name gives the same object,
 * which is why many checks compare addresses. What happens to missing content depends on its kind:
 * a sprite or font is replaced by one marked as missing, a sound is null, and JSON or a template
 * throws.
 */
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/res/ContentError.h"
#include "engine/res/Font.h"
#include "engine/res/Sprite.h"
#include "engine/res/TempAssetFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    Tapstride::Testing::QuietLog quiet;

    Testing::TempAssetFolder assets;
};

// Returns the message of a ContentError, or "no error" when the load succeeds; other exceptions
// fail the test.
std::string ContentErrorOf(std::string_view path) {
    try {
        (void)Resources::LoadJson(path);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(ResourcesTest, JsonIsFoundWithOrWithoutItsExtensionAndParsedOnce) {
    assets.Write("Shop/objects.json", R"({"count": 3})");
    const nlohmann::json& first = Resources::LoadJson("Shop/objects");
    EXPECT_EQ(first["count"], 3);
    // Later edits to the file are not seen: what was loaded is kept.
    assets.Write("Shop/objects.json", R"({"count": 4})");
    EXPECT_EQ(&Resources::LoadJson("Shop/objects"), &first);
    // What is kept is filed under the name as it was asked for. The longer spelling has not been
    // loaded before, so it reads the edited file.
    EXPECT_EQ(Resources::LoadJson("Shop/objects.json")["count"], 4) << "another spelling is another entry";
}

TEST_F(ResourcesTest, BrokenOrMissingJsonNamesTheFileAndThePlace) {
    assets.Write("broken.json", "{\n  \"cost\": 10,\n  \"name\" \"laces\"\n}");
    std::string message = ContentErrorOf("broken");
    // rfind from position 0 can match only at the very start, so this checks a prefix and leaves
    // the rest of the parser's wording open.
    EXPECT_EQ(message.rfind("broken.json: not valid JSON at line 3, column 16: syntax error", 0), 0U) << message;
    EXPECT_EQ(ContentErrorOf("Shop/none").rfind("Shop/none: no such content file in ", 0), 0U);
}

TEST_F(ResourcesTest, SpritesKnowTheirSizeAndNineSliceBorder) {
    assets.Write("sprites/ui/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90"/>)");
    assets.Write("sprites/icon.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10", 24));
    // The borders are listed by path with the extension, although the sprite is loaded without it.
    assets.Write("sprites/nine_slice.json", R"({"sprites/ui/panel.svg": {"left": 22, "right": 22, "top": 22, "bottom": 30}})");

    const Sprite* panel = Resources::LoadSprite("sprites/ui/panel");
    EXPECT_EQ(panel->path, "sprites/ui/panel.svg");
    EXPECT_FLOAT_EQ(panel->width, 120);
    EXPECT_FLOAT_EQ(panel->height, 90);
    // The bottom is the one side that differs, so sides stored in the wrong order would be
    // noticed.
    EXPECT_EQ(panel->border, (SpriteBorder{22, 30, 22, 22}));
    EXPECT_FALSE(panel->missing);
    EXPECT_EQ(Resources::LoadSprite("sprites/ui/panel"), panel);

    const Sprite* icon = Resources::LoadSprite("sprites/icon");
    EXPECT_EQ(icon->path, "sprites/icon.png");
    EXPECT_FLOAT_EQ(icon->width, 32);
    // A sprite that nine_slice.json does not list has no border.
    EXPECT_TRUE(icon->border.IsZero());
}

TEST_F(ResourcesTest, AHeldSpriteOutlivesAChangeOfAssetsFolderAndAPlainPointerFindsItsOwner) {
    assets.Write("sprites/ui/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90"/>)");
    SpriteHandle held = Resources::LoadSprite("sprites/ui/panel");
    // Passed along as a plain pointer first, as the game's code does, and only then kept.
    const Sprite* passed = Resources::LoadSprite("sprites/ui/panel");
    Image image;
    image.sprite(passed);

    // Creating another temporary folder makes it the current assets folder; the same name then
    // leads to the new picture.
    Testing::TempAssetFolder other;
    other.Write("sprites/ui/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    // With this handle gone, the image must be keeping the sprite alive itself, although it was
    // given only a plain pointer.
    held = nullptr;

    ASSERT_EQ(image.sprite(), passed);
    EXPECT_EQ(image.sprite()->path, "sprites/ui/panel.svg");
    EXPECT_FLOAT_EQ(image.sprite()->width, 120) << "still the picture of the folder it came from";
    EXPECT_FLOAT_EQ(Resources::LoadSprite("sprites/ui/panel")->width, 10);

    // A sprite Resources never handed out is only pointed at.
    Sprite own{"sprites/own.svg", 4, 4, {}, false};
    // The image does not own this one, so whoever passes such a sprite has to keep it alive while
    // it is in use.
    image.sprite(&own);
    EXPECT_EQ(image.sprite(), &own);
}

TEST_F(ResourcesTest, AMissingSpriteIsReportedOnceAndStandsInAsAPlaceholder) {
    LogCapture log;
    const Sprite* sprite = Resources::LoadSprite("Sprites/Minigames/FlappySneaker/GoldBar");
    EXPECT_EQ(Resources::LoadSprite("Sprites/Minigames/FlappySneaker/GoldBar"), sprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->missing);
    // The placeholder keeps the name that was asked for, as no file gave it a path.
    EXPECT_EQ(sprite->path, "Sprites/Minigames/FlappySneaker/GoldBar");
    EXPECT_GT(sprite->width, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains("Sprite not found: Sprites/Minigames/FlappySneaker/GoldBar"));
}

TEST_F(ResourcesTest, FontsComeFromTheAssetsOrTheSystemFolder) {
    assets.Write("fonts/Lettering.ttf", "font bytes");
    EXPECT_EQ(Resources::LoadFont("Lettering")->file, assets.Root() / "fonts/Lettering.ttf");
    // The temporary assets have no such font, so the search goes on to the system's folder. The
    // test needs this font to be installed at exactly that path.
    const Font* regular = Resources::LoadFont("RobotoSlab-Regular");
    EXPECT_EQ(regular->file, "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Regular.otf");
    EXPECT_FALSE(regular->missing);

    LogCapture log;
    EXPECT_TRUE(Resources::LoadFont("NoSuchFace")->missing);
    EXPECT_EQ(Resources::LoadFont("NoSuchFace")->name, "NoSuchFace");
    // The font was asked for twice above but is reported once, since the replacement is kept as
    // well.
    EXPECT_EQ(log.Count(LogLevel::Error), 1U);
}

TEST_F(ResourcesTest, SoundsAreFoundByPathAndAMissingOneIsReportedOnce) {
    // Four bytes are no playable sound; loading a clip only has to find the file.
    assets.Write("sounds/tap.wav", "RIFF");
    const AudioClip* clip = Resources::LoadAudioClip("sounds/tap");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path(), "sounds/tap.wav");
    EXPECT_EQ(Resources::LoadAudioClip("sounds/tap"), clip);

    LogCapture log;
    // Unlike a sprite, a missing sound has no placeholder, so callers must expect null. The second
    // request must not log again.
    EXPECT_EQ(Resources::LoadAudioClip("sounds/none"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("sounds/none"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1U);
}

TEST_F(ResourcesTest, AnimatorControllersAreReadOnceAndTheirMistakesNameTheFile) {
    assets.Write("anim/popup.json", R"({"default": "open", "states": [{"name": "open"}]})");
    // The state "open" leads on to "closed", which is not among the states.
    assets.Write("anim/broken.json", R"({"states": [{"name": "open", "next": "closed"}]})");
    const AnimatorController* popup = Resources::LoadAnimatorController("anim/popup");
    EXPECT_EQ(Resources::LoadAnimatorController("anim/popup"), popup);
    EXPECT_EQ(popup->defaultState(), "open");
    try {
        (void)Resources::LoadAnimatorController("anim/broken");
        ADD_FAILURE() << "expected an error";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("anim/broken.json: field 'states': entry 0 (open)", 0), 0U);
    }
}

TEST_F(ResourcesTest, TemplatesAreFoundByNameAndAMissingOneFailsLoudly) {
    auto prototype = std::make_unique<GameObject>("TapText");
    // The address is taken before ownership moves to Resources; the object itself stays where it
    // is, so the pointer can be compared below.
    GameObject* registered = prototype.get();
    Resources::RegisterTemplate("TapText", std::move(prototype));
    EXPECT_EQ(&Resources::Template("TapText"), registered);
    EXPECT_TRUE(Resources::HasTemplate("TapText"));
    try {
        (void)Resources::Template("MessageBox");
        ADD_FAILURE() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'MessageBox'"), std::string::npos);
    }
    // Templates are kept outside the fixture, so they are cleared here and do not reach the tests
    // that follow.
    Resources::ClearTemplates();
    EXPECT_FALSE(Resources::HasTemplate("TapText"));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
