#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Minigames {

/// Swaps the main game's canvases for the minigame canvas and back. Each minigame is an object under
/// `Canvas`; opening one shows the canvas and that object, closing hides both.
///
/// The main game is not torn down while a minigame is open: its canvases stop being drawn and hit by
/// pointers (their Canvas components are disabled) but everything on them keeps running. So income goes on
/// being paid, a combo keeps its bar and a window that was open is open again on the way back, exactly as
/// it was. A minigame's own object is deactivated when it closes, which ends whatever it was doing.
class MinigamesManager final : public Quorlan::Tapstride::Engine::ComponentOf<MinigamesManager> {
public:
    /// The live manager (the last one created), or null.
    [[nodiscard]] static MinigamesManager* Instance();

    ~MinigamesManager() override;

    // Editor fields.
    std::vector<Quorlan::Tapstride::Engine::GameObject*> GameCanvases;
    Quorlan::Tapstride::Engine::GameObject* Canvas = nullptr;

    /// Opens `game` (an object under Canvas) over the main game; a game already open is closed first.
    void RunGame(Quorlan::Tapstride::Engine::GameObject& game);
    /// Closes the open minigame and shows the main game again.
    void BackToGame();
    /// Shows (true) or hides (false) the main game's canvases.
    void ChangeStateGame(bool state);

    /// The minigame on show, or null.
    [[nodiscard]] Quorlan::Tapstride::Engine::GameObject* ActualGame() const { return actualGame; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Quorlan::Tapstride::Engine::GameObject* actualGame = nullptr;
};

} // namespace Quorlan::Minigames
