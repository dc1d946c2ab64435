#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Quorlan::Tapstride::Engine {

class Component;

namespace Detail {
enum class WaitKind { Running, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, While };

/// One started routine: its outermost frame (owned), the innermost frame now suspended, and what it waits for.
struct RoutineRecord {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::Running;
    double wakeAt = 0;
    const std::function<bool()>* predicate = nullptr;
    std::uint64_t suspendedInFrame = 0;
    std::uint64_t suspendedInEndPass = 0;
    std::uint32_t generation = 0;
    bool inUse = false;
    bool executing = false;
    bool stopRequested = false;
};
} // namespace Detail

/// Runs the routines of one EngineLoop. Records live in a reused slot array, so a steady routine that
/// waits again and again costs no allocation; each started routine allocates its coroutine frame once.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    /// Destroys every remaining routine frame without resuming it.
    ~RoutineScheduler();

    /// Takes the routine and runs it up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t runningCount() const { return running; }

    /// The routine phase: resumes what waits for the next frame, for time, or for a condition.
    void ResumeDue();
    /// The end-of-frame phase.
    void ResumeEndOfFrame();

    /// Used by the awaitables: the record of the routine being suspended.
    void Suspend(Detail::RoutineRecord& record, Detail::WaitKind kind, double seconds,
                 const std::function<bool()>* predicate);

private:
    void Resume(std::size_t slot);
    void Finish(std::size_t slot);
    [[nodiscard]] bool Due(std::size_t slot);

    // A deque: a routine may start another while it runs, and records must not move under their frames.
    std::deque<Detail::RoutineRecord> records;
    std::vector<std::uint32_t> freeSlots;
    std::size_t running = 0;
    std::uint64_t endPass = 0;
};

} // namespace Quorlan::Tapstride::Engine
