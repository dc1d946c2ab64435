#pragma once

namespace Quorlan::Tapstride::Scenes {

/// Registers the game's scenes with the running loop's scene manager, by build index and name: the
/// loading scene is build index 0, the first the app loads, and it loads the main scene itself.
/// Returns how many scenes were registered.
int RegisterScenes();

} // namespace Quorlan::Tapstride::Scenes
