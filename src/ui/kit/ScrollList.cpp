/*
 * Builds a scroll view from two objects. The outer list is the fixed window that clips and takes
 * drags; the inner content carries the column layout and is what the scroll rect moves. Callers
 * add rows to the returned content, not to the list.
 */
#include "ui/kit/ScrollList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/kit/Place.h"

namespace Quorlan::Tapstride::Kit {

Engine::GameObject& ScrollList(Engine::GameObject& parent, Engine::Vector2 center, Engine::Vector2 size, float spacing,
                               ContentHeight height, const Anchor& from) {
    Engine::GameObject& list = Place(parent, "List", center, size, from);
    // Invisible, but it catches drags in the gaps between rows.
    list.AddComponent<Engine::Image>().color(Engine::Color::clear());
    list.AddComponent<Engine::RectMask2D>();
    auto& scroll = list.AddComponent<Engine::ScrollRect>();
    scroll.horizontal(false);
    scroll.movementType(Engine::ScrollRect::MovementType::Elastic);

    Engine::GameObject& content = list.AddChild("Content");
    Engine::RectTransform& rect = content.rectTransform();
    // Stretched along the list's top edge with the pivot on that edge, so added height extends
    // downwards and the first row stays at the top.
    rect.anchorMin({0, 1});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 1});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
    auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing(spacing);
    // With control and expansion off, rows keep the size they were built with.
    column.childControlWidth(false);
    column.childControlHeight(false);
    column.childForceExpandWidth(false);
    column.childForceExpandHeight(false);
    // Otherwise the height stays at the 0 set above until the caller sizes the content.
    if (height == ContentHeight::FitRows)
        content.AddComponent<Engine::ContentSizeFitter>().verticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.content(&rect);
    return content;
}

} // namespace Quorlan::Tapstride::Kit
