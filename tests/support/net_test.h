#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/net/network.h"
#include "support/engine_test.h"

namespace qs {

/// For tests over real sockets. Waiting for them takes no game time, so a slow machine cannot trip a time-out.
class NetTest : public EngineTest {
protected:
    /// Runs frames of no length until the condition holds; throws when it never does.
    void PumpUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; !condition(); ++frame) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("waited in vain");
            if (frame > 10) std::this_thread::sleep_for(std::chrono::microseconds(200));
            engine().Frame(0);
        }
    }

    /// The task's result, or its error.
    template <class T>
    T Await(TaskOf<T> task) {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        std::exception_ptr error;
        Object caller;
        StartTask(caller, [&]() -> Task {
            try {
                if constexpr (std::is_void_v<T>) {
                    co_await task;
                    result = true;
                } else {
                    result = co_await task;
                }
            } catch (...) {
                error = std::current_exception();
            }
        });
        PumpUntil([&] { return result || error; });
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return *result;
    }

    /// Keeps what its callback is given.
    template <class T = std::monostate>
    struct Catch : Object, std::vector<T> {
        operator Callback<T>() {
            return {this, [this](const T& value) { this->push_back(value); }};
        }
        operator Callback<>() {
            return {this, [this] { this->emplace_back(); }};
        }
        void Listen(Event<T>& event) {
            event.Add(this, [this](const T& value) { this->push_back(value); });
        }
        void Listen(Event<>& event) {
            event.Add(this, [this] { this->emplace_back(); });
        }
    };

    /// Waits for the next value, and takes it.
    template <class T>
    T Next(Catch<T>& caught) {
        PumpUntil([&] { return !caught.empty(); });
        T value = caught.front();
        caught.erase(caught.begin());
        return value;
    }

    HttpResult Send(HttpRequest request) {
        Catch<HttpResult> result;
        Slot<Network>().Send(std::move(request), result);
        return Next(result);
    }
};

}  // namespace qs
