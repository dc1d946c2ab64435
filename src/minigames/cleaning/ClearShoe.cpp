#include "minigames/cleaning/ClearShoe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/ConVarFloat.h"
#include "config/Settings.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cleaning/DirtCreator.h"
#include "player/PlayerAccount.h"
#include "tapping/EffectPlacement.h"
#include "tapping/ITapGate.h"
#include "ui/helpers/GUIHelper.h"

namespace Engine = Quorlan::Tapstride::Engine;
namespace Config = Quorlan::Tapstride::Config;
using Quorlan::Tapstride::Player::PlayerAccount;

namespace {

Engine::Vector2 ToReference(Engine::Vector2 pointer) {
    return EffectPlacement::PointerToLayout(pointer, ClearShoe::ReferenceResolution.x,
                                            ClearShoe::ReferenceResolution.y);
}

/// The z component of the unit quaternion for a turn of `degrees` about z.
float QuaternionZ(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 360.0F);
}

} // namespace

void ClearShoe::Awake() {
    const Config::Settings& settings = Config::Settings::Instance();
    pointsPerClick = &settings.getConVar<Config::ConVarFloat>("dollars_per_second");
    cv_accessoriesbonus = &settings.getConVar<Config::ConVarFloat>("accessories_bonus");
}

void ClearShoe::Update() {
    // A finger on an open window (dragging the shop's list) is not scrubbing the sneaker underneath, nor
    // is one on a minigame open over the main screen (its canvas out of sight), though the combo runs on.
    const ITapGate* navigation = ITapGate::Instance();
    if (Engine::Input::touchCount() == 0 || (navigation != nullptr && navigation->Covered()) ||
        Engine::Canvas::IsHidden(gameObject())) {
        DestroyBrush();
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        DestroyBrush();
        CreateBrush(ToReference(touch.position));
        break;
    case Engine::TouchPhase::Moved: Scrub(ToReference(touch.deltaPosition)); break;
    case Engine::TouchPhase::Canceled: DestroyBrush(); break;
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Ended: break;
    }
}

void ClearShoe::OnDisable() {
    DestroyBrush();
}

void ClearShoe::Scrub(Engine::Vector2 delta) {
    const float travel = delta.magnitude();
    distance += travel;
    if (DirtCreator* dirt = DirtCreator::Instance()) dirt->ClearShoe(travel);
    if (brushRectTransform && brush) {
        brushRectTransform->position(brushRectTransform->position() + delta);
        RotateBlade(delta);
    }
    CheckPosition();
}

void ClearShoe::RotateBlade(Engine::Vector2 delta) {
    if (!brush) return;
    // The lean is this frame's vertical motion; the previous lean carries over only through its quaternion
    // component, which is small, so the brush settles back as soon as the finger moves sideways.
    const float lean = delta.y + QuaternionZ(brushRectTransform->localRotation());
    brushRectTransform->localRotation(std::clamp(lean, MinTilt, MaxTilt));
}

void ClearShoe::CheckPosition() {
    if (distance <= TravelPerPayout) return;
    distance = 0;
    PlayerAccount& account = PlayerAccount::Loaded("cleaning the shoe");
    const float payout = std::max(1.0F, 2 * pointsPerClick->getFloat() * 0.1F * cv_accessoriesbonus->getFloat());
    account.Cash(account.Cash() + payout);
}

void ClearShoe::OnPointerEnter(Engine::PointerEventData& /*eventData*/) {
    underShoe = true;
}

void ClearShoe::OnPointerExit(Engine::PointerEventData& /*eventData*/) {
    underShoe = false;
}

void ClearShoe::CreateBrush(Engine::Vector2 at) {
    if (BrushTemplate == nullptr) return;
    Engine::GameObject& canvas = GUIHelper::canvas();
    Engine::GameObject& created = Engine::Instantiate(*BrushTemplate, &canvas);
    created.SetAsLastSibling();
    brush = &created;
    brushRectTransform = &created.rectTransform();
    brushRectTransform->position(at);
}

void ClearShoe::DestroyBrush() {
    if (brush) Engine::Destroy(brush.get());
    brush.reset();
    brushRectTransform = nullptr;
}
