#pragma once

namespace Quorlan::Tapstride::Screens::Testing {

/// Scenes for pictures of the two windows: the game's background, the account, both windows built by
/// their builders, an event system and the error canvas. Each starts the registry with its defaults and
/// fresh managers, as the start-up hook would, and then plays a little:
/// - the shop: a few upgrades owned (the first past its first threshold and researched twice), cash for
///   some of the rows, the shop window shown;
/// - research: cash for the first upgrade's first level, the research window shown (a script taps
///   "Canvas/Popup_Tokens/Panel/List/Content/lace_stand/Levels/Level1/Start" to start it).
void BuildShopScene();
void BuildResearchScene();

} // namespace Quorlan::Tapstride::Screens::Testing
