#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "ui/kit/Place.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Image;
} // namespace Quorlan::Tapstride::Engine

/// Pictures, cards and bars.
namespace Quorlan::Tapstride::Kit {

/// Whether a picture catches taps (and drags) or lets them through to what lies under it.
enum class Taps { PassThrough, Stop };

/// The sprite stretched over the object's rect.
Engine::Image& Picture(Engine::GameObject& object, std::string_view sprite, Taps taps = Taps::PassThrough);
/// The sprite at its own proportions, as large as the rect allows: icons never look squashed.
/// Keeps the sprite's proportions. An empty name leaves the picture for the screen to fill in.
Engine::Image& Icon(Engine::GameObject& object, std::string_view sprite);
/// The sprite nine-sliced over the rect (borders from the sprite's own table): panels, rows, pills, tracks.
Engine::Image& Card(Engine::GameObject& object, std::string_view sprite, Taps taps = Taps::PassThrough);

/// A horizontal bar on the object that fills from the left, `amount` (0..1) of it shown.
Engine::Image& BarFill(Engine::GameObject& object, std::string_view sprite, float amount = 0);
/// A progress bar under `parent` placed as by Place: the track (a card) holding its fill, named "Fill", which
/// is returned.
Engine::Image& ProgressBar(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                           std::string_view track, std::string_view fill,
                           const Anchor& from = Anchor::bottomLeft);

} // namespace Quorlan::Tapstride::Kit
