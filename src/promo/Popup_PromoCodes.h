#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class InputField;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Promo {
class PromoCodes;
}

/// The promo window: the code as typed and two buttons, with the advert that doubles the reward and
/// without. It owns only its widgets; the redemption belongs to the scene's PromoCodes, so closing the
/// window never loses an answer. Both buttons are blocked while a request is in flight; otherwise the
/// advert button follows the advert's availability.
class Popup_PromoCodes final : public Quorlan::Tapstride::Engine::ComponentOf<Popup_PromoCodes> {
public:
    Quorlan::Tapstride::Engine::InputField* input = nullptr;
    Quorlan::Tapstride::Engine::Button* ShowAD = nullptr;
    Quorlan::Tapstride::Engine::Button* NormalReward = nullptr;
    Quorlan::Tapstride::Promo::PromoCodes* codes = nullptr;

    /// Redeems what was typed, with or without the advert, and empties the field.
    void UseCode(bool showAds);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void BlockButtons(bool block);
    [[nodiscard]] bool Connecting() const;
};
