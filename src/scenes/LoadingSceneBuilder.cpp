#include "scenes/LoadingSceneBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/loading/LoadingScreen.h"

namespace Quorlan::Tapstride::Scenes {

void LoadingSceneBuilder::Build(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateRoot("LoadingCanvas");
    canvas.AddComponent<Engine::Canvas>();
    // The picture takes the pointer, so nothing behind it can be tapped while it is up.
    Kit::Picture(Kit::Fill(canvas, "Picture"), "sprites/loading", Kit::Taps::Stop);
    // The picture leaves the band 60..180 units above the bottom free for this line.
    Kit::Label(Kit::Place(canvas, "Progress", {320, 120}, {560, 48}), "Loading...", Kit::Type::Large,
               Kit::Palette::TextOnDark);
    canvas.AddComponent<LoadingScreen>();
}

} // namespace Quorlan::Tapstride::Scenes
