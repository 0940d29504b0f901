#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// Something a routine can `co_await`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0.0f) : kind_(kind), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    Kind kind_;
    float seconds_ = 0.0f;
    std::function<bool()> condition_;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Checked at once and then every frame. Capture only pointers, references and Refs in a lambda written inside a
/// `co_await` expression: g++ 12 destroys other captures twice.
Wait Until(std::function<bool()> condition);

/// A coroutine that waits for frames, time or other routines. It does nothing until a component starts it or another
/// routine awaits it. Take parameters by value: references do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Finish {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller ? self.promise().caller : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// Follows a started routine. `co_await handle.Finished()` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait Finished() const;

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
