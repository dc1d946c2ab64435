#pragma once

#include "ads/RewardAdRequest.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

class FlappySneakerGameManager;

/// The end screen of a flight: score, high score and the gold bars of the run, with play again, leave and
/// "double it" by watching a rewarded advert.
///
/// The run's gold is paid the moment the run ends, so nothing is lost if the game is closed here; the
/// advert then pays the second half. Each run pays once, and can be doubled once; hiding the screen (by
/// either button or by the minigame closing) pays nothing more. The double button is live only while an
/// advert is loaded and there is gold to double; while it is, a Button_IgnoreAd on Leave counts leaving as
/// turning the advert down. Playing again is not counted: an advert there would cover the new flight's start.
class Scoreboard final : public Engine::ComponentOf<Scoreboard>, public Ads::RewardAdRequest {
public:
    static constexpr const char* HighScoreKey = "minigames_flappysneaker_highscore";

    // Editor fields.
    Engine::Button* PlayAgain = nullptr;
    Engine::Button* Leave = nullptr;
    Engine::Button* ShowAd = nullptr;
    Engine::Text* GoldCounter = nullptr;
    Engine::Text* Highscore = nullptr;
    Engine::Text* Score = nullptr;
    /// The running game's top bar, out of the way while the end screen shows.
    Engine::GameObject* TopUI = nullptr;

    /// Shows the end of a run: raises the high score, pays the run's gold and offers to double it.
    void ShowScoreboard(int distance, int takenGold, FlappySneakerGameManager& gm);
    void GetDoubleReward();
    void OnAdWatched() override;
    void OnAdClosed() override;
    void ShowMainGame();
    void StartGameAgain();

    [[nodiscard]] int TakenGold() const { return takenGold; }
    [[nodiscard]] bool CanDouble() const;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The double button, and whether leaving now turns the advert down, following CanDouble.
    void ShowOffer();

    Config::ConVarInteger* highScore = nullptr;
    FlappySneakerGameManager* gm = nullptr;
    int takenGold = 0;
    /// Gold of this end screen still open to the advert's doubling.
    int doublable = 0;
    bool doubleOffered = false;
};

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
