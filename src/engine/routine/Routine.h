#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Quorlan::Tapstride::Engine {

namespace Detail {
struct RoutineRecord;
}

/// A cooperative routine: a C++20 coroutine that the engine resumes on the main thread.
///
///     Engine::Routine Autosave() { for (;;) { co_await WaitForSeconds{30}; Save(); } }
///     StartCoroutine(Autosave());
///
/// A Routine does nothing until it is given to Component::StartCoroutine (which runs it at once up to its
/// first wait) or awaited by another routine (`co_await Child();` runs the child to completion as part of
/// the parent). The started routine belongs to the component: it stops when that component's object is
/// deactivated or destroyed and is never resumed after. Coroutine lambdas must capture nothing and take
/// their parameters by value, because the frame outlives the expression that created it.
/// An exception escaping a routine ends it and is written to the error log.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Detail::RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle); }
    [[nodiscard]] bool done() const { return !handle || handle.done(); }

    /// Awaiting a routine runs it inside the awaiting one; its waits are the parent's waits and its
    /// exception is rethrown in the parent.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle}; }

    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() noexcept { return std::exchange(handle, nullptr); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() noexcept {
        if (handle) std::exchange(handle, nullptr).destroy();
    }
    Handle handle;
};

/// Resumes after this many seconds of scaled time (the next frame at the earliest).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Resumes after this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after rendering (or of the next frame if awaited during that phase).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Goes on at once if the predicate is already true; otherwise checks it once per frame, after Update,
/// from the next frame on, and resumes when it is true. An empty predicate does not wait.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Waits while the predicate is true (checked like WaitUntil).
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

} // namespace Quorlan::Tapstride::Engine
