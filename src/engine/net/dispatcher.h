#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/callback.h"
#include "engine/net/io/io.h"

namespace qs {

/// Carries the background thread's results into the frame, and keeps the time-outs. Only engine/net uses it.
class Dispatcher {
public:
    /// Whom an operation waits for, and for how many real seconds (0: for ever).
    struct Terms {
        bool ownServer = false;
        double timeout = 0;
    };

    ~Dispatcher();

    /// Runs `start(finish)`, which returns its `io::Job` and has `finish` called from any thread. In a later frame
    /// `done` gets that result, or `timedOut`.
    template <class Result, class Start>
    void Begin(Terms terms, Start start, Callback<Result> done, Result timedOut = {}) {
        const auto outcome = std::make_shared<Result>(std::move(timedOut));
        const std::uint64_t id = ++lastId_;
        auto finish = [this, id, outcome](Result result) {
            Post([this, id, outcome, result = std::move(result)]() mutable {
                if (Finish(id)) *outcome = std::move(result);
            });
        };
        Add(
            id, terms, [start = std::move(start), finish] { return start(finish); },
            [done, outcome] { done(*outcome); });
    }

    /// From any thread: runs `work` on the main thread, also while the frame waits in lockstep. It is freed on either
    /// thread, so it may capture a `Ref` but no `Callback`.
    void Post(std::function<void()> work);
    /// From any thread: like `Post`, but takes its turn behind the operations that have finished before it.
    void Deliver(std::function<void()> work);

    /// Delivers what has finished, in starting order.
    void Poll();
    /// Runs the mail, which hands servers the requests that have reached them and delivers nothing. In lockstep the
    /// poll has them served already.
    void Serve();
    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }
    bool IsLockstep() const { return lockstep_; }
    bool IsIdle() const { return operations_.empty(); }
    io::Worker& Worker();

    /// Whether the URL leads to a `LoopbackServer` of this launch.
    bool IsOwnServer(const Url& url) const;
    std::set<std::uint16_t> serverPorts;
    /// While false, operations fail with `NoNetwork` instead of starting.
    bool reachable = true;
    static constexpr const char* NoNetwork = "The network cannot be reached";
    /// The client ports of the requests that such a server has seen and not answered yet.
    std::set<std::uint16_t> heldPorts;
    /// Those of the requests that it has answered since the last poll.
    std::set<std::uint16_t> answeredPorts;

private:
    using Starter = std::function<std::shared_ptr<io::Job>()>;

    struct Operation {
        std::uint64_t id = 0;
        Terms terms;
        std::int64_t frame = 0;
        double begun = 0;
        Starter start;
        std::function<void()> deliver;
        std::shared_ptr<io::Job> job;
        bool finished = false;
    };

    void Add(std::uint64_t id, Terms terms, Starter start, std::function<void()> deliver);
    void Start(Operation& operation);
    bool Finish(std::uint64_t id);
    bool IsHeld(const Operation& operation) const;
    void RunMail();
    void WaitUntil(const std::function<bool()>& isOver, double seconds);
    void Settle();
    void AwaitAnswers();
    void Expire();

    std::list<Operation> operations_;
    std::uint64_t lastId_ = 0;
    bool lockstep_ = false;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::function<void()>> mail_;
    std::optional<io::Worker> worker_;
};

}  // namespace qs
