#pragma once

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

/// Buttons: every one scales to 95 % while pressed and, given a click source, clicks when pressed.
namespace Quorlan::Tapstride::Kit {

/// A button on the object's own picture (add the picture first; it becomes the target and catches taps):
/// icon buttons, the toolbar's, the soap. Its look while pressed or unusable is the picture's tint.
Engine::Button& PressButton(Engine::GameObject& object, Engine::AudioSource* click = nullptr);
/// The orange button with a white label, for the one action a screen offers; grey while not interactable.
Engine::Button& PrimaryButton(Engine::GameObject& object, Engine::AudioSource* click = nullptr);
/// The white button with a navy label, for the other actions; grey while not interactable.
Engine::Button& SecondaryButton(Engine::GameObject& object, Engine::AudioSource* click = nullptr);

} // namespace Quorlan::Tapstride::Kit
