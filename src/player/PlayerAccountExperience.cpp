// Experience and levels of the player account: the level curve, granting experience, the bar filling
// over a few frames, and what a level-up reports.
#include <cmath>
#include <stdexcept>

#include "config/ConVarBool.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/ILeaderboard.h"
#include "player/AccountLimits.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Player {

float PlayerAccount::GetExpForLvl(std::int32_t lvl) {
    // In single precision, as the curve was tuned; halves round to even.
    const float level = static_cast<float>(lvl);
    return std::nearbyint(std::pow(1.1f, level) * (8.0f * level));
}

void PlayerAccount::AddExperiencePoints(std::int32_t exp) {
    if (exp <= 0) throw std::out_of_range("AddExperiencePoints accepts only value > 0");
    Config::Settings& settings = Config::Settings::Instance();
    BonusExperience += settings.getFloat("exp_multiplier") * static_cast<float>(exp);
    settings.setValue("player_exp", Config::Value{Experience + BonusExperience});
    CheckNewLvl();
    ResizeBar();
}

void PlayerAccount::AnimateExperience(float deltaTime) {
    if (BonusExperience == 0) return;
    // A whole level's worth fills in 3 seconds.
    const float step = GetExpForLvl(Level + 1) * (deltaTime / 3);
    if (BonusExperience <= step) {
        Experience += BonusExperience;
        BonusExperience = 0;
    } else {
        Experience += step;
        BonusExperience -= step;
    }
    CheckNewLvl();
    ResizeBar();
}

void PlayerAccount::CheckNewLvl() {
    Config::Settings& settings = Config::Settings::Instance();
    // Strictly more than the requirement: a bar filled exactly to it stays at this level. The last level
    // ends the loop whatever the experience says.
    while (Level < AccountLimits::MaxLevel && Experience > GetExpForLvl(Level + 1)) {
        Experience -= GetExpForLvl(Level + 1);
        Level += 1;
        settings.setValue("player_lvl", Config::Value{Level});
        // With what is still pending, as AddExperiencePoints stores it: a save taken while the bar is
        // still filling must not lose the rest.
        settings.setValue("player_exp", Config::Value{Experience + BonusExperience});
        Platform::Services::Current().Analytics().ProgressionEvent(
            Platform::ProgressionStatus::Complete, "Player lvl " + Config::Format::Integer(Level), Level);
        if (SocialPlatforms && SocialPlatforms->getBool())
            Platform::Services::Current().Leaderboard().ReportScore(Level, "level_leaderboard");
    }
    RefreshLevelTexts();
}

void PlayerAccount::ResizeBar() {
    if (LevelFillbar) LevelFillbar->fillAmount(Experience / GetExpForLvl(Level + 1));
}

void PlayerAccount::RefreshLevelTexts() {
    const std::string level = Config::Format::Integer(Level);
    if (LevelText) LevelText->text(level);
    if (LevelText2) LevelText2->text(level);
}

} // namespace Quorlan::Tapstride::Player
