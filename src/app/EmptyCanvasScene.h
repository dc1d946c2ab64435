#pragma once

namespace Quorlan::Tapstride::App {

/// What the game shows when no scene is registered: a scene with a canvas and the game's background, so a
/// run (and its screenshot) still shows the game's window rather than nothing.
void LoadEmptyCanvasScene();

} // namespace Quorlan::Tapstride::App
