#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {

/// The building blocks the shop and research windows are made of, in the game's one style: white panels
/// over a dark scrim, orange primary buttons that turn grey while unusable, Roboto Slab text. Positions are
/// given as an editor shows them: from the parent's top-left corner, y growing downwards.
class ScreenWidgets {
public:
    // The palette.
    static constexpr Engine::Color TextOnLight = Engine::Color::FromRgba8(0x1B, 0x1F, 0x2A);
    static constexpr Engine::Color TextMuted = Engine::Color::FromRgba8(0x6B, 0x73, 0x85);
    static constexpr Engine::Color TextOnDark = Engine::Color::white();
    static constexpr Engine::Color CashGreen = Engine::Color::FromRgba8(0x3C, 0xC4, 0x7C);
    static constexpr Engine::Color Navy = Engine::Color::FromRgba8(0x2B, 0x3F, 0x73);
    static constexpr Engine::Color Scrim{0, 0, 0, 0.4f};

    static constexpr int TitleSize = 36;
    static constexpr int BodySize = 24;
    static constexpr int SmallSize = 18;

    /// A window's parts, as the frame builder made them.
    struct Frame {
        Engine::GameObject& Window;
        Engine::GameObject& Panel;
        Engine::Button& Close;
    };

    ScreenWidgets() = delete;

    /// A child of `parent` placed `topLeft` from the parent's top-left corner with `size`.
    static Engine::GameObject& Place(Engine::GameObject& parent, std::string name, Engine::Vector2 topLeft,
                                     Engine::Vector2 size);
    /// A child covering `parent` but for the insets (left, top, right, bottom).
    static Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, float left = 0, float top = 0,
                                    float right = 0, float bottom = 0);

    /// A sliced picture (nine-slice borders from the sprite's own table).
    static Engine::Image& SlicedImage(Engine::GameObject& object, std::string_view sprite,
                                      Engine::Color color = Engine::Color::white());
    static Engine::Image& SimpleImage(Engine::GameObject& object, std::string_view sprite);
    /// A horizontal bar that fills from the left.
    static Engine::Image& FillBar(Engine::GameObject& object, std::string_view sprite);
    /// A text that shrinks to fit its box (down to 60 % of `size`) and lets taps through.
    static Engine::Text& Label(Engine::GameObject& object, std::string_view text, int size, Engine::Color color,
                               Engine::TextAnchor alignment, bool bold = false);
    /// A button with the press animation, wearing the disabled grey while not interactable.
    static Engine::Button& PrimaryButton(Engine::GameObject& object);
    static Engine::Button& SecondaryButton(Engine::GameObject& object);

    /// A vertically scrolling list clipped to its rect; returns its content, which stacks the rows added to
    /// it from the top with `spacing` between them and, with `fitContent`, grows to hold them (otherwise the
    /// caller sizes it).
    static Engine::GameObject& ScrollList(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size,
                                          float spacing, bool fitContent);

    /// A hidden window under `canvas` covering it: child 0 the 40 % black scrim (taps pass through), child 1
    /// the panel (centred at `center` in canvas units, `size`) with the title as its child 0. The close
    /// button is the panel's last child once the caller has added the rest, so give it its place with
    /// PlaceCloseButton after building the panel's content.
    static Frame WindowFrame(Engine::GameObject& canvas, std::string name, std::string_view title,
                             Engine::Vector2 center, Engine::Vector2 size);
    /// Moves the frame's close button to be the panel's last child (drawn over everything in the panel).
    static void PlaceCloseButton(const Frame& frame);
};

} // namespace Quorlan::Tapstride::Shop
