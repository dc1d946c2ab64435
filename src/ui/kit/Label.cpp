/*
 * Adds text and outlines to existing objects, taking fonts and the outline colour from the style
 * table while the caller chooses size, colour and alignment.
 */
#include "ui/kit/Label.h"

#include <algorithm>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui/kit/Style.h"

namespace Quorlan::Tapstride::Kit {

Engine::Text& Label(Engine::GameObject& object, std::string text, int size, Engine::Color color,
                    Engine::TextAnchor alignment, Weight weight) {
    auto& label = object.AddComponent<Engine::Text>();
    label.text(std::move(text));
    label.font(Engine::Resources::LoadFont(weight == Weight::Bold ? Fonts::Bold : Fonts::Regular));
    label.fontSize(size);
    label.color(color);
    label.alignment(alignment);
    label.horizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    label.resizeTextForBestFit(true);
    label.resizeTextMaxSize(size);
    // Best fit works between these two bounds: size 26 may shrink to 13. The floor of 1 matters
    // for size 1, where integer halving gives 0.
    label.resizeTextMinSize(std::max(1, size / 2));
    label.raycastTarget(false);
    return label;
}

void Outlined(Engine::GameObject& object, float width) {
    auto& outline = object.AddComponent<Engine::Outline>();
    outline.effectColor(Palette::Outline);
    // The offset points right and down, since y grows upwards.
    outline.effectDistance({width, -width});
}

} // namespace Quorlan::Tapstride::Kit
