/*
 * Creates objects and sets their rects in the kit's coordinates. Place and Fill attach a child to
 * its parent at once and return a reference to it, while ListRow and Loose return a detached
 * object that the caller owns. Place and Loose share Centred, so a loose widget follows the same
 * anchoring once it gets a parent.
 */
#include "ui/kit/Place.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Kit {

namespace {

// When both anchors are the same point, the size delta is the widget's full size and the position
// is its pivot's offset from that point.
void Centred(Engine::RectTransform& rect, const Anchor& from, Engine::Vector2 center, Engine::Vector2 size) {
    rect.anchorMin(from.min());
    rect.anchorMax(from.max());
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition(center);
    rect.sizeDelta(size);
}

} // namespace

Engine::GameObject& Place(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                          const Anchor& from) {
    Engine::GameObject& child = parent.AddChild(std::move(name));
    Centred(child.rectTransform(), from, center, size);
    return child;
}

Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, Insets insets) {
    Engine::GameObject& child = parent.AddChild(std::move(name));
    Engine::RectTransform& rect = child.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
    // Right and top are negated because these offsets are measured from the parent's top-right
    // corner. In a parent 100 wide, insets of 10 left and 20 right leave a child 70 wide.
    rect.offsetMin({insets.left, insets.bottom});
    rect.offsetMax({-insets.right, -insets.top});
    return child;
}

std::unique_ptr<Engine::GameObject> ListRow(std::string name, Engine::Vector2 size) {
    auto row = std::make_unique<Engine::GameObject>(std::move(name));
    Engine::RectTransform& rect = row->rectTransform();
    // The list's column puts rows by their top-left corner.
    rect.anchorMin({0, 1});
    rect.anchorMax({0, 1});
    rect.pivot({0, 1});
    rect.sizeDelta(size);
    return row;
}

std::unique_ptr<Engine::GameObject> Loose(std::string name, Engine::Vector2 size, const Anchor& from) {
    auto widget = std::make_unique<Engine::GameObject>(std::move(name));
    Centred(widget->rectTransform(), from, {0, 0}, size);
    return widget;
}

} // namespace Quorlan::Tapstride::Kit
