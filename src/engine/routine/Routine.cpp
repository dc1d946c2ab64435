/*
 * Moves control between nested coroutine frames and turns each wait into an entry in the
 * scheduler's record. Awaiting a child links it to its parent and hands it the parent's record, so
 * the whole chain shares one. The record's leaf follows the innermost frame, which is where the
 * scheduler resumes; when a child ends, leaf and control go back to the parent.
 */
#include "engine/routine/Routine.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/EngineLoop.h"

namespace Quorlan::Tapstride::Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        // Back to the awaiting routine, which is now the innermost one again.
        if (promise.record) promise.record->leaf = promise.continuation;
        return promise.continuation;
    }
    // A root routine has no continuation; the no-op handle returns control to
    // RoutineScheduler::Resume, which then sees root.done().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.continuation = parent;
    promise.record = parent.promise().record;
    if (promise.record) promise.record->leaf = child;
    return child;
}

void Routine::Awaiter::await_resume() const {
    // An empty child counts as ready and arrives here with a null handle, hence the first test.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace {
void SuspendFor(Routine::Handle waiting, Detail::WaitKind kind, double wakeAt = 0,
                const std::function<bool()>* predicate = nullptr) {
    Detail::RoutineRecord* record = waiting.promise().record;
    // A wait outside a started routine could never be resumed; fail loudly instead of hanging.
    if (!record) throw std::logic_error("a routine waited before it was started with StartCoroutine");
    // For timed waits, wakeAt is still a duration here; Suspend adds the current time.
    EngineLoop::Get().routines().Suspend(*record, kind, wakeAt, predicate);
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle waiting) const {
    SuspendFor(waiting, Detail::WaitKind::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle waiting) const {
    SuspendFor(waiting, Detail::WaitKind::SecondsRealtime, seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle waiting) const {
    SuspendFor(waiting, Detail::WaitKind::EndOfFrame);
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
    SuspendFor(waiting, Detail::WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle waiting) const {
    // The predicate lives in the awaiter, inside the suspended frame, so the pointer holds until
    // the routine goes on.
    SuspendFor(waiting, Detail::WaitKind::Until, 0, &predicate);
}

void WaitWhile::await_suspend(Routine::Handle waiting) const {
    SuspendFor(waiting, Detail::WaitKind::While, 0, &predicate);
}

} // namespace Quorlan::Tapstride::Engine
