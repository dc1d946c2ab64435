#pragma once

#include "engine/scene/Component.h"

/// A developer probe: logs "Became Visible!" and "Became Invisible!" when its element's graphic starts or
/// stops being drawn on the canvas (enabled on an active object and overlapping the screen).
class ShoeTest final : public Quorlan::Tapstride::Engine::ComponentOf<ShoeTest> {
protected:
    void Update() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool OnScreen() const;
    void Visible(bool now);

    bool visible = false;
};
