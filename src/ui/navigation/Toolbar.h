#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// The bar of screen buttons at the bottom of the main screen. Windows that need the whole screen hide it
/// (see HideToolbar); every change is announced, so that they can keep it hidden. Main thread only.
class Toolbar final : public Engine::ComponentOf<Toolbar> {
public:
    /// `state` is true when the bar has just been shown, false when hidden.
    using ChangeState = Engine::Event<bool>;

    /// The toolbar of the loaded main scene: set when it is created, cleared when it goes.
    [[nodiscard]] static Toolbar* Instance();

    ~Toolbar() override;

    /// Listeners are called in order; an exception ends the notification and reaches the caller of
    /// Hide() or Show().
    ChangeState OnChangeState;

    /// Hides the toolbar's own object, then raises OnChangeState(false).
    void Hide();
    /// Shows the toolbar's own object, then raises OnChangeState(true).
    void Show();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quorlan::Tapstride::Helpers::UI
