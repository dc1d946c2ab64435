#include "scenes/LoadingSceneBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/Widgets.h"
#include "ui/loading/LoadingScreen.h"

namespace Quorlan::Tapstride::Scenes {

void LoadingSceneBuilder::Build(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateRoot("LoadingCanvas");
    canvas.AddComponent<Engine::Canvas>();
    // The picture takes the pointer, so nothing behind it can be tapped while it is up.
    Widgets::Picture(Widgets::Fill(canvas, "Picture"), "sprites/loading", false, true);
    // The picture leaves the band 60..180 units above the bottom free for this line.
    Widgets::Label(Widgets::Box(canvas, "Progress", {320, 120}, {560, 48}), "Loading...", 28, Widgets::TextOnDark);
    canvas.AddComponent<LoadingScreen>();
}

} // namespace Quorlan::Tapstride::Scenes
