#include "save/LoadGate.h"

#include <memory>
#include <utility>

#include "config/GameSession.h"

namespace Quorlan::Tapstride::Save {

namespace {

enum class Stage { NotAttempted, Loading, Loaded, Failed };

struct GateState {
    Stage stage = Stage::NotAttempted;
    std::string failure;
};

// This run's load outcome belongs to its session: a new session (a relaunch, the next test) starts with
// no load attempted.
GateState& State() {
    return Config::GameSession::Get().Ensure<GateState>([] { return std::make_unique<GateState>(); });
}

// Without an open session there is nothing a save could write.
const GateState* Found() {
    const Config::GameSession* session = Config::GameSession::Current();
    return session != nullptr ? session->Find<GateState>() : nullptr;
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
    const GateState* state = Found();
    return state == nullptr || state->stage == Stage::NotAttempted || state->stage == Stage::Loaded;
}

const std::string& LoadGate::Failure() {
    static const std::string none;
    const GateState* state = Found();
    return state != nullptr ? state->failure : none;
}

void LoadGate::Reset() {
    if (Config::GameSession* session = Config::GameSession::Current()) session->Drop<GateState>();
}

} // namespace Quorlan::Tapstride::Save
