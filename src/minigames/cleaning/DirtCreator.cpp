/*
 * Stores the dirt level directly in the image's alpha, with no separate copy to keep in step.
 * MoreDirt raises it and ClearShoe lowers it, each consulting the combo bar first and doing
 * nothing without one.
 */
#include "minigames/cleaning/DirtCreator.h"

#include <algorithm>

#include "config/GameSession.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "tapping/ComboBar.h"

DirtCreator* DirtCreator::Instance() {
    return Quorlan::Tapstride::Config::GameSession::PublishedCurrent<DirtCreator>();
}

void DirtCreator::Awake() {
    Quorlan::Tapstride::Config::GameSession::Get().Publish(this);
    dirt = GetComponent<Quorlan::Tapstride::Engine::Image>();
    // Must follow the image lookup, since SetDirt does nothing while dirt is null.
    SetDirt(0);
}

void DirtCreator::OnDestroy() {
    Quorlan::Tapstride::Config::GameSession::WithdrawCurrent(this);
}

void DirtCreator::MoreDirt() {
    const ComboBar* combo = ComboBar::Instance();
    if (combo == nullptr || combo->Multiplier() < DirtyFromMultiplier) return;
    // Starting clean, about 100 taps reach the cap of 1.
    SetDirt(std::min(1.0F, Dirt() + DirtPerTap));
}

void DirtCreator::ClearShoe(float distance) {
    const ComboBar* combo = ComboBar::Instance();
    if (combo == nullptr || !combo->IsCombo()) return;
    // A travel of 500 units removes 500 / 20000 = 0.025, stopping at 0.
    SetDirt(std::max(0.0F, Dirt() - distance / TravelToClean));
}

float DirtCreator::Dirt() const {
    return dirt ? dirt->color().a : 0;
}

void DirtCreator::SetDirt(float alpha) {
    if (dirt == nullptr) return;
    Quorlan::Tapstride::Engine::Color color = dirt->color();
    color.a = alpha;
    dirt->color(color);
}
