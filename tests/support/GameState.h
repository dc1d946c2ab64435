#pragma once

namespace Quorlan::Tapstride::Testing {

/// What a new launch of the game would not find of the open session: the collections, the managers, the
/// database connection and the registry's table. The registry itself and the scene's components stay.
void ForgetSavedGame();

} // namespace Quorlan::Tapstride::Testing
