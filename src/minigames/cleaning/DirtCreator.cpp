#include "minigames/cleaning/DirtCreator.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "tapping/ComboBar.h"

namespace {
DirtCreator* current = nullptr;
}

DirtCreator* DirtCreator::Instance() {
    return current;
}

void DirtCreator::Awake() {
    current = this;
    dirt = GetComponent<Quorlan::Tapstride::Engine::Image>();
    SetDirt(0);
}

void DirtCreator::OnDestroy() {
    if (current == this) current = nullptr;
}

void DirtCreator::MoreDirt() {
    const ComboBar* combo = ComboBar::Instance();
    if (combo == nullptr || combo->Multiplier() < DirtyFromMultiplier) return;
    SetDirt(std::min(1.0F, Dirt() + DirtPerTap));
}

void DirtCreator::ClearShoe(float distance) {
    const ComboBar* combo = ComboBar::Instance();
    if (combo == nullptr || !combo->IsCombo()) return;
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
