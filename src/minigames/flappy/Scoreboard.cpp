/*
 * Closes a flight: ShowScoreboard stores the high score, pays the run's gold, fills in the texts
 * and opens the doubling offer. From then on Update re-checks the offer every frame, because an
 * advert can become available or go while the screen is up. GetDoubleReward asks for the advert,
 * and its outcome comes back through OnAdWatched or OnAdClosed. The amount still open to doubling
 * lives in `doublable`, apart from the total on display, and setting it to 0 ends the offer.
 */
#include "minigames/flappy/Scoreboard.h"

#include <algorithm>
#include <string>

#include "ads/AdsManagement.h"
#include "ads/Button_IgnoreAd.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "config/ConVarInteger.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

namespace {

void Pay(int count) {
    if (count <= 0) return;
    if (Player::PlayerAccount* account = Player::PlayerAccount::Instance())
        account->AddGold(static_cast<float>(count), Player::ItemType::Minigames, "flappy_sneaker");
}

} // namespace

void Scoreboard::Awake() {
    highScore = &Config::Settings::Instance().getConVar<Config::ConVarInteger>(HighScoreKey);
    if (PlayAgain != nullptr) PlayAgain->onClick.AddListener([this] { StartGameAgain(); });
    if (Leave != nullptr) Leave->onClick.AddListener([this] { ShowMainGame(); });
    if (ShowAd != nullptr) ShowAd->onClick.AddListener([this] { GetDoubleReward(); });
}

// Every call pays `taken`, so a run must reach this once.
void Scoreboard::ShowScoreboard(int distance, int taken, FlappySneakerGameManager& manager) {
    // The screen can be asked to show before its Awake has run, so the setting is looked up here
    // too.
    if (highScore == nullptr) highScore = &Config::Settings::Instance().getConVar<Config::ConVarInteger>(HighScoreKey);
    // Written before the text below reads it back, so a new record is shown at once. An equal
    // score writes nothing.
    if (distance > highScore->getInt()) Config::Settings::Instance().setValue(HighScoreKey, distance);
    takenGold = taken;
    doublable = taken;
    doubleOffered = false;
    gm = &manager;
    Pay(taken);
    if (Score != nullptr) Score->text(Config::Format::Text("SCORE: {0}", {distance}));
    if (GoldCounter != nullptr) GoldCounter->text(std::to_string(takenGold));
    if (Highscore != nullptr) Highscore->text(Config::Format::Text("HIGHSCORE: {0}", {highScore->getInt()}));
    gameObject().SetActive(true);
    if (TopUI != nullptr) TopUI->SetActive(false);
    ShowOffer();
}

bool Scoreboard::CanDouble() const {
    return doublable > 0 && !doubleOffered && Ads::AdsManagement::Instance().IsAvailableRewardAd(false);
}

void Scoreboard::Update() {
    ShowOffer();
}

void Scoreboard::ShowOffer() {
    const bool offered = CanDouble();
    if (ShowAd != nullptr) ShowAd->interactable(offered);
    Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd::OfferStands(Leave, offered);
}

void Scoreboard::GetDoubleReward() {
    if (!CanDouble()) return;
    try {
        Ads::AdsManagement::Instance().ShowRewardAd(this, "FlappySneaker 2x", false);
    } catch (const Ads::NotAdCachedException& e) {
        Engine::Log::Warning(std::string("FlappySneaker 2x: ") + e.what());
        // The offer stays open: doubleOffered is still false, so the player can try again when
        // another advert is loaded.
        return;
    }
    // One doubling per run, whatever the advert's outcome.
    doubleOffered = true;
    ShowOffer();
}

void Scoreboard::OnAdWatched() {
    // The first half was paid when the run ended.
    Pay(doublable);
    // With 7 bars taken, 7 more are paid and the counter goes to 14. Clearing doublable makes a
    // repeated call pay nothing, since Pay ignores 0.
    takenGold += doublable;
    doublable = 0;
    if (GoldCounter != nullptr) GoldCounter->text(std::to_string(takenGold));
}

void Scoreboard::OnAdClosed() {
    doublable = 0;
}

void Scoreboard::ShowMainGame() {
    if (TopUI != nullptr) TopUI->SetActive(true);
    if (gm != nullptr) gm->ReturnToMainGame();
}

void Scoreboard::StartGameAgain() {
    if (TopUI != nullptr) TopUI->SetActive(true);
    // gm is null until ShowScoreboard has run once.
    if (gm != nullptr) gm->RestartGame();
    gameObject().SetActive(false);
}

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
