#include "engine/ui/layout/LayoutPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutController.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct Registered {
    std::vector<LayoutController*> controllers;
};

std::vector<LayoutController*>& Controllers() {
    return EngineContext::Current().Get<Registered>().controllers;
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* at = object.parent(); at; at = at->parent())
        ++depth;
    return depth;
}

struct Scheduled {
    int stage;
    int depthKey; // deepest first for sizing, outermost first otherwise
    std::size_t sequence;
    LayoutController* controller;
};

/// The pass in progress: its flag and its list, kept between passes so a frame allocates nothing.
struct PassState {
    bool running = false;
    std::vector<Scheduled> order;
};
} // namespace

void LayoutPass::Register(LayoutController& controller) {
    Controllers().push_back(&controller);
}

void LayoutPass::Unregister(LayoutController& controller) {
    auto& all = Controllers();
    all.erase(std::remove(all.begin(), all.end(), &controller), all.end());
}

void LayoutPass::Run() {
    // A controller asking for a pass from inside one (to read settled rects) gets the pass in progress.
    PassState& pass = EngineContext::Current().Get<PassState>();
    if (pass.running) return;
    pass.running = true;
    std::vector<Scheduled>& order = pass.order;
    order.clear();
    const auto& all = Controllers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        LayoutController* controller = all[i];
        auto stage = static_cast<int>(controller->layoutStage());
        int depth = Depth(controller->gameObject());
        bool deepestFirst = controller->layoutStage() == LayoutController::Stage::FitSize;
        order.push_back(Scheduled{stage, deepestFirst ? -depth : depth, i, controller});
    }
    std::sort(order.begin(), order.end(), [](const Scheduled& a, const Scheduled& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        if (a.depthKey != b.depthKey) return a.depthKey < b.depthKey;
        return a.sequence < b.sequence;
    });
    // Controllers enabled or disabled by a layout step wait for the next pass; the list is a copy.
    for (const Scheduled& entry : order) {
        try {
            entry.controller->ApplyLayout();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    pass.running = false;
}

} // namespace Quorlan::Tapstride::Engine
