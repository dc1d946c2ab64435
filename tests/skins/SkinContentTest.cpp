// Pack files that cannot be used: each mistake is reported naming the file and the entry.
#include <gtest/gtest.h>

#include <string>

#include "engine/res/ContentError.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "skins/CollectionsFixture.h"
#include "skins/ShoeSkinsObject.h"
#include "skins/SkinContentSamples.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Skins {
namespace {

class SkinContentTest : public Testing::CollectionsFixture {};

// Both arguments go into the JSON as they are, so several skins need their own commas and an empty
// string gives an empty list.
std::string Pack(const std::string& name, const std::string& skins) {
    return R"({"shoe_name": ")" + name + R"(", "boxes_count": 0, "skins": [)" + skins + "]}";
}

const std::string Default = R"({"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0})";

// LoadAll reads the whole folder, so a case may need a second file to bring out its mistake, or to
// rule out another one.
TEST_F(SkinContentTest, AMistakeNamesTheFileTheEntryAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        // A part of the expected text; for broken JSON only the file name is fixed, not the
        // parser's words.
        std::string message;
    };
    // The empty pack comes with a sound pack B, so the error cannot be the missing default. In the
    // repeated pack, b.json is blamed because files are taken in name order and a.json claimed "A"
    // first. An empty folder ends in the same error as packs without a default.
    const Case cases[] = {
        {"negative price",
         {{"a", Pack("A", Default + R"(, {"name": "x", "sprite": "sprites/thumb.svg", "cost": -1, "boxes": 0})")}},
         "Skins/a.json: field 'skins': entry 1 (x): field 'cost': expected a whole number of 0 or more"},
        {"missing box price",
         {{"a", Pack("A", R"({"name": "default", "sprite": "sprites/thumb.svg", "cost": 0})")}},
         "Skins/a.json: field 'skins': entry 0 (default): field 'boxes'"},
        {"default not free",
         {{"a", Pack("A", R"({"name": "default", "sprite": "sprites/thumb.svg", "cost": 2, "boxes": 0})")}},
         "Skins/a.json: field 'skins': entry 0 (default): field 'cost': expected 0"},
        {"empty pack",
         {{"a", Pack("A", "")}, {"b", Pack("B", Default)}},
         "Skins/a.json: field 'skins': expected at least one skin"},
        {"no pack name",
         {{"a", R"({"boxes_count": 0, "skins": [)" + Default + "]}"}},
         "Skins/a.json: field 'shoe_name'"},
        {"same pack twice",
         {{"a", Pack("A", Default)}, {"b", Pack("A", Default)}},
         "Skins/b.json: field 'shoe_name': 'A' is already the pack of Skins/a.json"},
        {"no default anywhere",
         {{"a", Pack("A", R"({"name": "x", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0})")}},
         "Skins: no pack has a skin named \"default\""},
        {"no packs", {}, "Skins: no pack has a skin named \"default\""},
        {"not JSON", {{"a", "{\"shoe_name\": "}}, "a.json"},
    };
    for (const Case& c : cases) {
        // Clears the folder before writing, so files of the previous case cannot affect this one.
        UseContent(c.files, Samples::NoAccessories);
        try {
            (void)ShoeSkinsObject::LoadAll();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST_F(SkinContentTest, AMissingFolderIsAContentError) {
    // This still creates an empty "Skins" folder, so a folder that does not exist has to be asked
    // for by name.
    UseContent({}, Samples::NoAccessories);
    EXPECT_THROW((void)ShoeSkinsObject::LoadAll("NoSuchFolder"), Engine::ContentError);
}

// Unlike the mistakes above, a picture that cannot be found does not stop registration.
TEST_F(SkinContentTest, AMissingPictureIsLoggedWithItsEntryAndDrawnAsThePlaceholder) {
    UseContent({{"a", Pack("A", R"({"name": "default", "sprite": "sprites/nothing.svg", "cost": 0, "boxes": 0})")}},
               Samples::NoAccessories);
    // Placed before MakeController, since waking the controller loads the packs.
    Testing::LogCapture log;

    MakeController();

    ASSERT_TRUE(SkinManagement::Instance().GetIsInitialized());
    EXPECT_TRUE(log.Contains("Skins/a.json: field 'skins': entry 0 (default): field 'sprite': no such picture"));
    // The skin still has a sprite object, marked as missing, so it can be drawn; the upgrade
    // catalogue leaves a null pointer in the same situation.
    EXPECT_TRUE(SkinManagement::Instance().GetSkin("A_default")->GetSprite()->missing);
}

TEST_F(SkinContentTest, OptionalFlagsDefaultToFalseAndOtherFilesInTheFolderAreNotPacks) {
    UseContent({{"a", Pack("A", Default)}}, Samples::NoAccessories);
    // Written after UseContent, which empties the folder and makes it the current assets folder.
    WriteFile(Engine::Resources::AssetsFolder() / "Skins" / "notes.txt", "not a pack");
    const auto packs = ShoeSkinsObject::LoadAll();
    // Fatal, so that the indexing below cannot run past the end if no pack was loaded.
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_FALSE(packs[0].Skins[0].Limited);
    EXPECT_FALSE(packs[0].Skins[0].Drop);
}

} // namespace
} // namespace Quorlan::Tapstride::Skins
