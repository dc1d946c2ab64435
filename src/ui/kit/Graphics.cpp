/*
 * Adds configured Image components to objects that are already placed. Picture is the base: it
 * loads the sprite and settles tap handling, and the other builders call it and then change how
 * the image is drawn. ProgressBar also creates the objects, a card for the track and a filled
 * child over it.
 */
#include "ui/kit/Graphics.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/Place.h"

namespace Quorlan::Tapstride::Kit {

Engine::Image& Picture(Engine::GameObject& object, std::string_view sprite, Taps taps) {
    auto& image = object.AddComponent<Engine::Image>();
    // No name: a picture the screen fills in later (a skin, an item), empty until then.
    if (!sprite.empty()) image.sprite(Engine::Resources::LoadSprite(sprite));
    // Set explicitly both ways, so a decorative picture does not block the widget beneath it.
    image.raycastTarget(taps == Taps::Stop);
    return image;
}

Engine::Image& Icon(Engine::GameObject& object, std::string_view sprite) {
    Engine::Image& image = Picture(object, sprite);
    image.preserveAspect(true);
    return image;
}

Engine::Image& Card(Engine::GameObject& object, std::string_view sprite, Taps taps) {
    Engine::Image& image = Picture(object, sprite, taps);
    image.type(Engine::Image::Type::Sliced);
    return image;
}

Engine::Image& BarFill(Engine::GameObject& object, std::string_view sprite, float amount) {
    Engine::Image& image = Picture(object, sprite);
    image.type(Engine::Image::Type::Filled);
    image.fillMethod(Engine::FillMethod::Horizontal);
    image.fillOrigin(static_cast<int>(Engine::OriginHorizontal::Left));
    // With a left origin, 0.25 shows the leftmost quarter of the sprite.
    image.fillAmount(amount);
    return image;
}

Engine::Image& ProgressBar(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                           std::string_view track, std::string_view fill, const Anchor& from) {
    Engine::GameObject& bar = Place(parent, std::move(name), center, size, from);
    Card(bar, track);
    // The fill is a child stretched over the track, so it follows the bar's size. No amount is
    // passed, so the bar starts at 0 and the caller moves it through the returned image.
    return BarFill(Fill(bar, "Fill"), fill);
}

} // namespace Quorlan::Tapstride::Kit
