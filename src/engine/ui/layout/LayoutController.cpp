/*
 * Keeps a controller's registration with the layout pass in step with its enabled state; the flag
 * turns repeated calls into no-ops.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/layout/LayoutPass.h"

namespace Quorlan::Tapstride::Engine {

// Covers destruction while still registered.
LayoutController::~LayoutController() {
    if (registered) LayoutPass::Unregister(*this);
}

void LayoutController::OnEnable() {
    if (registered) return;
    LayoutPass::Register(*this);
    registered = true;
}

void LayoutController::OnDisable() {
    if (!registered) return;
    LayoutPass::Unregister(*this);
    registered = false;
}

} // namespace Quorlan::Tapstride::Engine
