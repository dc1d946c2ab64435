// What the player hears and sees when something good happens: sounds of play, a level-up, a research done.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "config/Settings.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/IAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/LevelUpDisplay.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"
#include "shop/screen/Popup_Shop.h"
#include "support/TemporaryFolder.h"
#include "tokens/TokensManagement.h"
#include "ui/helpers/ErrorCanvas.h"

namespace Quorlan::Tapstride::Testing {
namespace {

/// Remembers which sound files were started audibly, in order.
class RecordingAudioDevice final : public Engine::IAudioDevice {
public:
    // The record belongs to the caller, who can then read it after handing the device over. It
    // must outlive the device.
    explicit RecordingAudioDevice(std::vector<std::string>& record) : played(&record) {}
    // Ids start at 1: the first clip gets 1 because the size is taken after the push. Only the
    // file name is kept, so tests can ask for "coin.wav" without its folder.
    Engine::AudioClipId LoadClip(const std::filesystem::path& file) override {
        files.push_back(file.filename().string());
        return static_cast<Engine::AudioClipId>(files.size());
    }
    Engine::AudioVoiceId Play(Engine::AudioClipId clip, float volume, bool loop) override {
        // Loops and sounds started at volume 0 are left out, so a muted game leaves no entries.
        // The id minus one is the index; at() throws for an id that LoadClip never gave.
        if (!loop && volume > 0) played->push_back(files.at(static_cast<std::size_t>(clip) - 1));
        // Counts up for unrecorded sounds too, so each call gets a voice id of its own.
        return ++voices;
    }
    void Stop(Engine::AudioVoiceId) override {}
    void SetVolume(Engine::AudioVoiceId, float) override {}
    [[nodiscard]] bool IsPlaying(Engine::AudioVoiceId) const override { return false; }
    void SetMasterVolume(float) override {}

private:
    std::vector<std::string>* played;
    std::vector<std::string> files;
    Engine::AudioVoiceId voices = 0;
};

/// The texts of the message boxes on show.
std::vector<std::string> MessagesShown() {
    std::vector<std::string> texts;
    Engine::GameObject* canvas = Engine::GameObject::FindInLoadedScenes(Helpers::UI::ErrorCanvas::Name);
    // Without the canvas the list is empty, which callers read as no messages.
    if (canvas == nullptr) return texts;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        const Engine::GameObject& child = canvas->GetChild(i);
        // Hidden children are skipped, so only boxes on show count. Texts come in child order,
        // which lets a test take the last one with back().
        if (!child.activeInHierarchy()) continue;
        for (const Engine::Text* text : child.GetComponentsInChildren<Engine::Text>())
            if (!text->text().empty()) texts.push_back(text->text());
    }
    return texts;
}

// The session is started by the time the recorder is installed, and the first windows are answered
// before a test body runs, so each test begins on the main screen with an empty record.
class Feedback : public ::testing::Test {
protected:
    explicit Feedback(std::unique_ptr<GameSession> session = std::make_unique<GameSession>())
        : game(std::move(session)) {
        Engine::AudioOutput::Install(std::make_unique<RecordingAudioDevice>(played));
        game->Run(PastTheFirstWindows);
        played.clear(); // the interface's own start, if any
    }
    // Runs before the members are destroyed, so the recorder is replaced while the list it points
    // to still exists.
    ~Feedback() override { Engine::AudioOutput::InstallSilent(); }

    static Player::PlayerAccount& Account() { return *Player::PlayerAccount::Instance(); }
    int Count(const std::string& file) const {
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }

    // Declared before the game so that it is destroyed after it.
    std::vector<std::string> played;
    std::unique_ptr<GameSession> game;
};

TEST_F(Feedback, TapsPurchasesAndLevelUpsSoundAndFollowTheSoundSwitch) {
    game->Run("tap CanvasMain/Sneaker\ntap CanvasMain/Sneaker");
    EXPECT_EQ(Count("coin.wav"), 2) << "one chime a counted tap";

    // A purchase in the shop, tapped as a player would.
    Account().Cash(Account().Cash() + 100);
    game->Run("tap CanvasMain/Toolbar/Shop/Button\nseconds 1");
    const auto& shop = *GameSession::Find("CanvasMain/Popup_Shop")->GetComponent<Shop::Popup_Shop>();
    const std::string first = Shop::UpgradeManagement::Instance().GetElements().front().CodeName;
    const auto& row = shop.Elements().at(first);
    // The row's button is reached through its component instead of a path, so the tap is given as
    // a point: the middle of its rectangle. At x 100 with a width of 60 that is 130.
    const Engine::Rect button = row.BuyButton->gameObject().rectTransform().worldRect();
    // Drops the sounds made up to here, so that the single chime below can only come from the
    // purchase.
    played.clear();
    game->Run("tap " + std::to_string(button.x + button.width / 2) + " " +
              std::to_string(button.y + button.height / 2));
    ASSERT_EQ(Shop::UpgradeManagement::Instance().GetUpgradesCount(first), 1) << "the tap bought a unit";
    EXPECT_EQ(Count("coin.wav"), 1) << "a purchase";
    game->Run("key escape");

    played.clear();
    // So many points may pass several levels, hence at least one fanfare and not exactly one.
    Account().AddExperiencePoints(1000);
    game->Run("seconds 4");
    EXPECT_GE(Count("fanfare.wav"), 1) << "a level-up";

    // With sound off, a tap, a change of cash and a level-up must all stay silent.
    Config::Settings::Instance().setValue("sound_enabled", Config::Value{false});
    played.clear();
    game->Run("tap CanvasMain/Sneaker");
    Account().Cash(Account().Cash() - 1);
    Account().AddExperiencePoints(2000);
    game->Run("seconds 4");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(played.empty()) << played.front();
}

TEST_F(Feedback, ALevelUpSwellsTheBadgeAndShowsTheBarsNumbersForAMoment) {
    const auto& display = *GameSession::Find("CanvasMain/Header")->GetComponent<Player::LevelUpDisplay>();
    const Engine::GameObject& badge = *GameSession::Find("CanvasMain/Header/Band/LevelBadge");
    game->Run("expect active CanvasMain/Header/Band/LevelBar/Numbers false");

    Account().AddExperiencePoints(25); // more than the second level needs
    float largest = 1;
    // Stops on the very frame the level changes, so the 40 frames sampled next catch the swelling
    // from its beginning. The limit of 400 keeps a level that never comes from hanging the test.
    for (int frame = 0; frame < 400 && Account().GetLevel() == 1; ++frame)
        game->Frames(1);
    ASSERT_EQ(Account().GetLevel(), 2);
    for (int frame = 0; frame < 40; ++frame) {
        game->Frames(1);
        largest = std::max(largest, badge.rectTransform().localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    // Compared exactly: the badge has to end at its resting scale, not merely near it.
    EXPECT_EQ(badge.rectTransform().localScale().x, 1) << "and settles back";
    game->Run("expect active CanvasMain/Header/Band/LevelBar/Numbers true");
    const std::string numbers =
        GameSession::Find("CanvasMain/Header/Band/LevelBar/Numbers")->GetComponent<Engine::Text>()->text();
    EXPECT_NE(numbers.find(" / "), std::string::npos) << numbers;
    EXPECT_GT(display.NumbersLeft(), 0);
    // The numbers were still up after the 40 frames; three more seconds must hide them.
    game->Run("seconds 3\nexpect active CanvasMain/Header/Band/LevelBar/Numbers false");
}

int ResearchMessages() {
    int count = 0;
    // Compares the beginning only, since the researched item's name follows on the next line.
    for (const std::string& text : MessagesShown())
        if (text.starts_with("Research complete!")) ++count;
    return count;
}

void StartFirstResearch() {
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    const std::string code = Shop::UpgradeManagement::Instance().GetElements().front().CodeName;
    Player::PlayerAccount& account = *Player::PlayerAccount::Instance();
    // Adds the cost plus one to what is there, so the start cannot fail for lack of cash.
    account.Cash(account.Cash() + research.GetCostForToken(code) + 1);
    research.StartUpgrade(code);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(research.IsAnyUpgraded());
}

TEST_F(Feedback, AResearchDoneWhileTheGameWasInTheBackgroundIsAnnouncedOnceOnItsReturn) {
    StartFirstResearch();
    played.clear();
    // The research finishes during the jump of the clock, but with the focus lost neither message
    // nor fanfare may appear.
    game->Run("focus lost\nclock advance 100000\nseconds 2");
    EXPECT_FALSE(Tokens::TokensManagement::Instance().IsAnyUpgraded()) << "done while away";
    EXPECT_EQ(ResearchMessages(), 0);
    EXPECT_EQ(Count("fanfare.wav"), 0);

    game->Run("focus gained\nframes 2");
    EXPECT_EQ(ResearchMessages(), 1);
    const std::string name = Shop::UpgradeManagement::Instance().GetElements().front().Name;
    EXPECT_EQ(MessagesShown().back(), "Research complete!\n" + name + " now earns twice as much.");
    EXPECT_EQ(Count("fanfare.wav"), 1);
    // A second loss and return of focus must not repeat the announcement.
    game->Run("seconds 2\nfocus lost\nfocus gained\nframes 2");
    EXPECT_EQ(ResearchMessages(), 1) << "once";
    EXPECT_EQ(Count("fanfare.wav"), 1);
}

TEST(ResearchAnnouncement, AResearchDoneWhileTheGameWasClosedIsAnnouncedOnceTheInterfaceShows) {
    const TemporaryFolder saved("tapstride-e2e-saved");
    {
        GameSession first;
        first.Run("seconds 4");
        StartFirstResearch();
        // Losing the focus comes before the copy, so that the research just started is in the
        // saved file.
        first.Run("focus lost");
        std::filesystem::copy_file(first.folder() / "data.sqlite", saved / "data.sqlite");
    }
    GameSession second(App::GameRunOptions::PlatformServices::Fake, [&](const std::filesystem::path& folder) {
        std::filesystem::copy_file(saved / "data.sqlite", folder / "data.sqlite");
    });
    // Two seconds in, the research is done but the loading picture still covers the main canvas,
    // so the message has to wait.
    second.Run("clock advance 100000\nseconds 2");
    EXPECT_FALSE(Tokens::TokensManagement::Instance().IsAnyUpgraded()) << "completed at start";
    EXPECT_FALSE(GameSession::MainInterfaceShown());
    EXPECT_EQ(ResearchMessages(), 0) << "not behind the loading picture";
    second.Run("seconds 2");
    ASSERT_TRUE(GameSession::MainInterfaceShown());
    EXPECT_EQ(ResearchMessages(), 1);
    // More time with the interface on show must not add a second message.
    second.Run("seconds 2");
    EXPECT_EQ(ResearchMessages(), 1);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
