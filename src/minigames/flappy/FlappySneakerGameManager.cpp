/*
 * Runs the flight minigame through the component's life cycle: enabling it prepares a fresh field,
 * disabling it settles the gold and removes the obstacles. FixedUpdate moves and recycles the two
 * obstacle pairs, while Update refreshes the gold counters and scrolls the background.
 * isStartedGame gates the movement, the end of a run and the gold paid on disabling. The score,
 * actualDistance, also sets the speed.
 */
#include "minigames/flappy/FlappySneakerGameManager.h"

#include <stdexcept>

#include "config/Format.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesManager.h"
#include "minigames/flappy/Scoreboard.h"
#include "minigames/flappy/ShoeBird.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Minigames::FlappySneaker {

void FlappySneakerGameManager::Awake() {
    WidthObstaclePair = PlayArea().x * 0.15F;
    // Keeps the label's text as the pattern for later scores; it must be read before
    // ResetScoreboard overwrites the label with a formatted one.
    if (ScoreText != nullptr) ScoreTranslation = ScoreText->text();
}

void FlappySneakerGameManager::OnEnable() {
    if (player != nullptr) player->gameObject().SetActive(true);
    ResetScoreboard();
    // Has to come before RelocalizeObstacles, which returns without placing anything when there
    // are fewer than two pairs.
    CreateObstacles();
    if (background != nullptr) background->uvRect({0, 0, 1, 1});
    RelocalizeObstacles();
}

void FlappySneakerGameManager::OnDisable() {
    // Left in mid-flight (the minigame closed): what the run collected is the player's all the same.
    if (isStartedGame && takenGoldBars > 0)
        if (Player::PlayerAccount* account = Player::PlayerAccount::Instance())
            account->AddGold(static_cast<float>(takenGoldBars), Player::ItemType::Minigames, "flappy_sneaker");
    // Cleared after the payout, which tests it. Die clears it earlier, so a run that ended there
    // is not paid here.
    isStartedGame = false;
    KillObstacles();
}

void FlappySneakerGameManager::ResetScoreboard() {
    if (scoreboard != nullptr) scoreboard->gameObject().SetActive(false);
    // Zeroing the score also brings Speed back to moveSpeed.
    actualDistance = 0;
    takenGoldBars = 0;
    generateGold = 0;
    if (ScoreText != nullptr) ScoreText->text(Config::Format::Text(ScoreTranslation, {0}));
}

void FlappySneakerGameManager::CreateObstacles() {
    pairs.push_back(CreateNewPair());
    pairs.push_back(CreateNewPair());
}

std::unique_ptr<ObstaclePair> FlappySneakerGameManager::CreateNewPair() {
    Engine::GameObject& field = Field != nullptr ? *Field : gameObject();
    return std::make_unique<ObstaclePair>(field.AddChild("ObstaclePair"));
}

void FlappySneakerGameManager::RelocalizeObstacles() {
    // 420 apart, the first a little way in from the right edge.
    if (pairs.size() < 2) return;
    pairs[0]->MoveToLeftBy(144);
    // A negative shift moves right, which puts this pair 144 + 276 = 420 behind the first.
    pairs[1]->MoveToLeftBy(-276);
}

void FlappySneakerGameManager::KillObstacles() {
    for (const auto& pair : pairs)
        pair->Dispose();
    pairs.clear();
}

float FlappySneakerGameManager::Speed() const {
    return moveSpeed + SpeedPerPoint * static_cast<float>(actualDistance);
}

void FlappySneakerGameManager::Update() {
    if (GoldCount != nullptr) GoldCount->text(std::to_string(takenGoldBars));
    if (GlobalGoldCount != nullptr)
        if (const Player::PlayerAccount* account = Player::PlayerAccount::Instance())
            GlobalGoldCount->text(Config::Format::General(account->Gold()));
    if (isStartedGame) MoveBackground(Engine::Time::deltaTime() * Speed() / 3);
}

void FlappySneakerGameManager::FixedUpdate() {
    if (!isStartedGame) return;
    const float shift = Engine::Time::fixedDeltaTime() * Speed();
    // WidthObstaclePair comes from the play area: for a width of 640 it is 96, which puts this
    // threshold at -148.
    const float relocateAt = (WidthObstaclePair + 200) * -0.5F;
    for (const auto& pair : pairs) {
        pair->MoveToLeftBy(shift);
        if (pair->GetHorizontalPosition() <= relocateAt) {
            // The counter is shared by both pairs and runs from 0 to 4: four relocations pass
            // false, the fifth passes true and resets it. The argument is read before the counter
            // changes.
            pair->RelocalizationPair(generateGold == 4);
            generateGold = generateGold == 4 ? 0 : generateGold + 1;
        }
    }
}

void FlappySneakerGameManager::MoveBackground(float speed) {
    if (background == nullptr) return;
    // A ninth of the picture's width a second, whatever the pillars' speed.
    Engine::Rect uv = background->uvRect();
    // Update multiplied by Speed() / 3, so dividing by Speed() * 3 leaves the frame time over 9: a
    // frame of 0.018 s shifts the picture by 0.002. Changing one of the two factors alone would
    // tie the background to the score.
    uv.x += speed / (Speed() * 3);
    // One subtraction is enough as long as a frame lasts under nine seconds.
    if (uv.x > 1) uv.x -= 1;
    background->uvRect(uv);
}

void FlappySneakerGameManager::GivePoint() {
    // Each point also adds SpeedPerPoint to the speed used from the next step on.
    ++actualDistance;
    if (PointSound != nullptr && PointSound->isActiveAndEnabled()) PointSound->Play();
    if (ScoreText != nullptr) ScoreText->text(Config::Format::Text(ScoreTranslation, {actualDistance}));
}

void FlappySneakerGameManager::TakeGoldBar(int count) {
    // Throws before the total is touched, so a rejected count leaves it unchanged.
    if (count <= 0) throw std::out_of_range("Count <= 0");
    takenGoldBars += count;
}

void FlappySneakerGameManager::Die() {
    // A pillar and the edge of the play area can both end a run in the same step: it ends once.
    if (!isStartedGame) return;
    // Cleared before the player is hidden and the scoreboard shown, so a further call to Die
    // returns at once.
    isStartedGame = false;
    if (player != nullptr) player->gameObject().SetActive(false);
    if (scoreboard != nullptr) scoreboard->ShowScoreboard(actualDistance, takenGoldBars, *this);
}

// Leaves the teardown and the new setup to OnDisable and OnEnable, so restarting in mid-flight
// also pays the gold collected so far.
void FlappySneakerGameManager::RestartGame() {
    enabled(false);
    enabled(true);
}

void FlappySneakerGameManager::ReturnToMainGame() {
    if (auto* manager = Quorlan::Minigames::MinigamesManager::Instance()) manager->BackToGame();
}

} // namespace Quorlan::Tapstride::Minigames::FlappySneaker
