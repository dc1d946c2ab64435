/*
 * Runs started routines from their first step to the destruction of their frame, with one record
 * for each. Start fills a slot and resumes it; the routine runs until a wait calls Suspend, which
 * notes in the record what it waits for. Later ResumeDue or ResumeEndOfFrame finds the record
 * ready and calls Resume again. A finished or stopped routine goes through Finish, which frees the
 * slot for reuse; the generation tells its successive users apart.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

using Detail::RoutineRecord;
using Detail::WaitKind;

namespace {
std::string Describe(const Component* owner) {
    if (!owner) return "a routine";
    return "a routine of " + TypeName(typeid(*owner)) + " on '" + owner->gameObject().name() + "'";
}

void LogFailure(const Component* owner, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error(Describe(owner) + " failed: " + error.what());
    } catch (...) {
        Log::Error(Describe(owner) + " failed with an unknown error");
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : records) {
        if (!record.inUse) continue;
        record.inUse = false;
        // An awaited temporary such as Child() lives in its parent's frame, so destroying the root
        // takes nested frames along.
        std::exchange(record.root, nullptr).destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    std::size_t slot;
    if (freeSlots.empty()) {
        slot = records.size();
        records.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    RoutineRecord& record = records[slot];
    record.root = routine.Release();
    record.leaf = record.root;
    record.owner = &owner;
    record.wait = WaitKind::Running;
    record.predicate = nullptr;
    // Zero marks an invalid handle, so the counter skips it when it wraps: 4294967295 goes to 1. A
    // new record also starts at 1.
    record.generation = record.generation + 1 == 0 ? 1 : record.generation + 1;
    record.inUse = true;
    record.executing = false;
    record.stopRequested = false;
    // Must be set before Resume: the first wait looks the record up through the promise, and
    // awaited children copy it from there.
    record.root.promise().record = &record;
    ++running;
    ++owner.routineCount;
    // Built before Resume, since the routine may finish there and its slot be taken by another;
    // the handle is then simply stale.
    RoutineHandle handle{static_cast<std::uint32_t>(slot), record.generation};
    Resume(slot);
    return handle;
}

void RoutineScheduler::Suspend(RoutineRecord& record, WaitKind kind, double seconds,
                               const std::function<bool()>* predicate) {
    record.wait = kind;
    record.predicate = predicate;
    record.suspendedInFrame = Time::frameCount();
    record.suspendedInEndPass = endPass;
    // Turns the duration into a time: at 10.0 with 0.5 seconds, wakeAt is 10.5, so a frame at 10.4
    // passes it over and one at 10.52 resumes it.
    if (kind == WaitKind::Seconds) record.wakeAt = Time::frameTime() + seconds;
    if (kind == WaitKind::SecondsRealtime) record.wakeAt = Time::frameRealtime() + seconds;
}

void RoutineScheduler::Resume(std::size_t slot) {
    RoutineRecord& record = records[slot]; // a deque element: stays put while the routine runs
    // While this is set, Stop only leaves a request, because destroying a coroutine frame that is
    // not suspended is undefined behaviour.
    record.executing = true;
    record.wait = WaitKind::Running;
    std::coroutine_handle<> leaf = record.leaf;
    leaf.resume();
    record.executing = false;
    if (record.root.done()) {
        if (record.root.promise().exception) LogFailure(record.owner, record.root.promise().exception);
        Finish(slot);
    } else if (record.stopRequested) {
        Finish(slot);
    }
}

void RoutineScheduler::Finish(std::size_t slot) {
    RoutineRecord& record = records[slot];
    if (!record.inUse) return;
    // Cleared before the frame goes, so a Stop for this routine from a destructor below finds
    // nothing left to do.
    record.inUse = false;
    record.stopRequested = false;
    --running;
    if (record.owner) --record.owner->routineCount;
    record.owner = nullptr;
    Routine::Handle frame = std::exchange(record.root, nullptr);
    record.leaf = nullptr;
    freeSlots.push_back(static_cast<std::uint32_t>(slot));
    // Last: destroying the frame runs its locals' destructors, which may start or stop routines.
    frame.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.valid() || handle.slot >= records.size()) return;
    RoutineRecord& record = records[handle.slot];
    if (!record.inUse || record.generation != handle.generation) return;
    if (record.executing) {
        record.stopRequested = true; // ends at its next wait; its frame is on the stack now
        return;
    }
    Finish(handle.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount == 0) return;
    // The size is read again each turn, as a frame destroyed by Stop may start routines that add
    // records.
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        RoutineRecord& record = records[slot];
        if (record.inUse && record.owner == &owner) Stop({static_cast<std::uint32_t>(slot), record.generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle.valid() || handle.slot >= records.size()) return false;
    const RoutineRecord& record = records[handle.slot];
    return record.inUse && !record.stopRequested && record.generation == handle.generation;
}

bool RoutineScheduler::Due(std::size_t slot) {
    RoutineRecord& record = records[slot];
    // A wait ends in a later frame at the earliest, so even WaitForSeconds{0} sits out the current
    // one.
    if (Time::frameCount() <= record.suspendedInFrame) return false;
    switch (record.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::frameTime() >= record.wakeAt;
    case WaitKind::SecondsRealtime: return Time::frameRealtime() >= record.wakeAt;
    case WaitKind::Until:
    case WaitKind::While:
        try {
            bool value = (*record.predicate)();
            return record.wait == WaitKind::Until ? value : !value;
        } catch (...) {
            LogFailure(record.owner, std::current_exception());
            // The exception is not passed into the routine, which ends here without running
            // further.
            Finish(slot);
            return false;
        }
    case WaitKind::Running:
    case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Records added during the pass are beyond `count` or, reusing a slot, were suspended this frame.
    const std::size_t count = records.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const RoutineRecord& record = records[slot];
        if (!record.inUse || record.executing) continue;
        if (Due(slot)) Resume(slot);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that waits again during pass 5 stores 5 and fails 5 < 5, so it resumes in pass 6;
    // one that waited before the pass stored 4 and resumes now.
    ++endPass;
    const std::size_t count = records.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const RoutineRecord& record = records[slot];
        if (record.inUse && !record.executing && record.wait == WaitKind::EndOfFrame &&
            record.suspendedInEndPass < endPass)
            Resume(slot);
    }
}

} // namespace Quorlan::Tapstride::Engine
