#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Testing {

/// Sits on the save guard's object to see its saves from outside. The one added before the guard hears of
/// a focus or pause change just before the guard does (and so before it saves), and, while armed, runs its
/// Update after every other object's, in the frame whose routines will autosave; the one added after the
/// guard hears of the change once the guard is done with it.
class SaveWitness final : public Engine::ComponentOf<SaveWitness> {
public:
    std::function<void()> onLifecycle;
    /// Called in the next Update, then disarmed.
    std::function<void()> onArmedUpdate;
    bool armed = false;

    void OnApplicationFocus(bool) override { Notify(); }
    void OnApplicationPause(bool) override { Notify(); }

protected:
    void Update() override {
        if (!armed) return;
        armed = false;
        if (onArmedUpdate) onArmedUpdate();
    }

private:
    void Notify() const {
        if (onLifecycle) onLifecycle();
    }
};

} // namespace Quorlan::Tapstride::Testing
