#include "save/LoadGate.h"

#include <utility>

namespace Quorlan::Tapstride::Save {

namespace {

enum class Stage { NotAttempted, Loading, Loaded, Failed };

struct GateState {
    Stage stage = Stage::NotAttempted;
    std::string failure;
};

// The one place this run's load outcome is kept.
GateState& State() {
    static GateState state;
    return state;
}

} // namespace

void LoadGate::Loading() {
    State() = {Stage::Loading, {}};
}

void LoadGate::Loaded() {
    State() = {Stage::Loaded, {}};
}

void LoadGate::Failed(std::string reason) {
    State() = {Stage::Failed, std::move(reason)};
}

bool LoadGate::SavesAllowed() {
    const Stage stage = State().stage;
    return stage == Stage::NotAttempted || stage == Stage::Loaded;
}

const std::string& LoadGate::Failure() {
    return State().failure;
}

void LoadGate::Reset() {
    State() = {};
}

} // namespace Quorlan::Tapstride::Save
