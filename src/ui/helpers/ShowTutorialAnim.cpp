/*
 * Ties a tutorial element to two settings. Once "total_ownedskins" is above 0 the object is
 * destroyed; until "max_lvl" passes HiddenUpToLevel it stays alive with its animator and image
 * off. Awake applies the current values and subscribes to later changes.
 */
#include "ui/helpers/ShowTutorialAnim.h"

#include <cstdint>
#include <variant>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Config = Quorlan::Tapstride::Config;
namespace Engine = Quorlan::Tapstride::Engine;

namespace {
// A value that does not hold an int32 counts as not above, so it triggers nothing.
bool Above(const Config::Value& value, std::int32_t threshold) {
    const auto* number = std::get_if<std::int32_t>(&value);
    return number != nullptr && *number > threshold;
}
} // namespace

void ShowTutorialAnim::Awake() {
    animator = GetComponent<Engine::Animator>();
    image = GetComponent<Engine::Image>();
    Config::Settings& settings = Config::Settings::Instance();
    ownedSkins = &settings.getConVar<Config::ConVarInteger>("total_ownedskins");
    if (ownedSkins->getInt() > 0) {
        Engine::Destroy(gameObject());
        return;
    }
    maxLvl = &settings.getConVar<Config::ConVarInteger>("max_lvl");
    ownedSkinsChanged = ownedSkins->OnValueChange.Subscribe(
        [this](Config::ConVar&, const Config::Value&, const Config::Value& now) { OnOwnedSkinsChanged(now); });
    // Already past the limit, the element stays as it is and needs no level subscription; the
    // skins subscription above is needed either way.
    if (maxLvl->getInt() > HiddenUpToLevel) return;
    maxLvlChanged = maxLvl->OnValueChange.Subscribe(
        [this](Config::ConVar&, const Config::Value&, const Config::Value& now) { OnMaxLevelChanged(now); });
    Show(false);
}

void ShowTutorialAnim::OnOwnedSkinsChanged(const Config::Value& newValue) {
    if (Above(newValue, 0)) Engine::Destroy(gameObject());
}

// This only ever shows: a later drop in the level does not hide the element again.
void ShowTutorialAnim::OnMaxLevelChanged(const Config::Value& newValue) {
    if (Above(newValue, HiddenUpToLevel)) Show(true);
}

void ShowTutorialAnim::Show(bool visible) {
    if (animator != nullptr) animator->enabled(visible);
    if (image != nullptr) image->enabled(visible);
}

// Both callbacks capture `this`, so they must be dropped before the component goes.
void ShowTutorialAnim::OnDestroy() {
    ownedSkinsChanged.Reset();
    maxLvlChanged.Reset();
}
