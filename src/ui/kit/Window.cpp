/*
 * Builds the shell that windows share: a canvas-wide object holding a dimming scrim and, over it,
 * a panel with a title and a close button. WindowFrame hands the parts back as references; its
 * caller fills the panel, gives the close button a listener and calls RaiseCloseButton last.
 */
#include "ui/kit/Window.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/helpers/ButtonRescaler.h"
#include "ui/helpers/PopupEffect.h"
#include "ui/kit/Graphics.h"
#include "ui/kit/Label.h"
#include "ui/kit/Place.h"
#include "ui/kit/Style.h"

namespace Quorlan::Tapstride::Kit {

Frame WindowFrame(Engine::GameObject& canvas, std::string name, std::string_view title, Engine::Vector2 center,
                  Engine::Vector2 size) {
    Engine::GameObject& window = Fill(canvas, std::move(name));
    // Built hidden: a window's components wake on its first showing, when the account they need exists.
    window.SetActive(false);

    // Made before the panel so that it becomes child 0 and is drawn beneath it.
    Engine::GameObject& scrim = Fill(window, "Scrim");
    // Not a target here: the scene that puts the window on its stack decides what a tap beside the panel does.
    Engine::Image& shade = scrim.AddComponent<Engine::Image>();
    shade.color(Palette::Scrim);
    shade.raycastTarget(false);

    Engine::GameObject& panel = Place(window, "Panel", center, size);
    Card(panel, Sprites::Panel, Taps::Stop);
    panel.AddComponent<Engine::CanvasGroup>();
    panel.AddComponent<Engine::Animator>();
    panel.AddComponent<PopupEffect>();

    const Engine::Vector2 titleSize{size.x - 2 * Metrics::TitleSideInset, Metrics::TitleBand - 20};
    // The offset runs from the panel's top edge to the title's centre, hence the half height: an
    // inset of 20 and a height of 60 would put the centre 50 below the edge.
    Engine::GameObject& heading =
        Place(panel, "Title", {0, -(Metrics::TitleTopInset + titleSize.y / 2)}, titleSize, Anchor::top);
    Label(heading, std::string(title), Type::Title, Palette::TextOnLight, Engine::TextAnchor::MiddleCenter,
          Weight::Bold);

    // Both parts are negative because the anchor is the panel's top right corner: the button lies
    // to the left of it and below.
    const Engine::Vector2 closeCenter{-(Metrics::CloseInset.x + Metrics::CloseSize.x / 2),
                                      -(Metrics::CloseInset.y + Metrics::CloseSize.y / 2)};
    Engine::GameObject& close = Place(panel, "Close", closeCenter, Metrics::CloseSize, Anchor::topRight);
    Engine::Image& cross = Picture(close, Sprites::Close, Taps::Stop);
    Engine::Button& button = close.AddComponent<Engine::Button>();
    button.targetGraphic(&cross);
    close.AddComponent<Lacemend::Helpers::UI::ButtonRescaler>();
    return Frame{window, panel, button};
}

void RaiseCloseButton(const Frame& frame) {
    frame.Close.gameObject().SetAsLastSibling();
}

} // namespace Quorlan::Tapstride::Kit
