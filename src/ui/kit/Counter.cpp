#include "ui/kit/Counter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Graphics.h"
#include "ui/kit/Label.h"
#include "ui/kit/Place.h"
#include "ui/kit/Style.h"

namespace Quorlan::Tapstride::Kit {

Engine::Text& Counter(Engine::GameObject& parent, std::string name, Engine::Vector2 center, float width,
                      std::string_view icon, Engine::Color color, const Anchor& from) {
    constexpr float height = Metrics::CounterHeight;
    constexpr float iconSize = Metrics::CounterIcon;
    Engine::GameObject& pill = Place(parent, std::move(name), center, {width, height}, from);
    Card(pill, Sprites::CounterPill);
    Picture(Place(pill, "Icon", {22, height / 2}, {iconSize, iconSize}), icon);
    // The number takes the rest of the pill.
    Engine::GameObject& number = Place(pill, "Value", {(width + 38) / 2, height / 2}, {width - 46, 34});
    Engine::Text& value = Label(number, "0", Type::Number, color, Engine::TextAnchor::MiddleCenter, Weight::Bold);
    // A counter's number may grow long (gold after years of play); it may shrink further than other labels.
    value.resizeTextMinSize(10);
    return value;
}

} // namespace Quorlan::Tapstride::Kit
