#include "engine/net/dispatcher.h"

#include <algorithm>
#include <chrono>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace qs {
namespace {

/// In lockstep, how long a frame waits for a server of this launch. Only a defect makes it take that long, and that
/// is logged as an error.
constexpr double OwnServerPatience = 60;
/// In lockstep, frames are slowed to the wall clock for the first seconds of a request to any other host.
constexpr double ForeignServerPatience = 30;
/// In real time, how long a frame waits for an answer that a server of this launch has given. It only has to cross
/// the worker, which takes a fraction of a millisecond.
constexpr double AnswerPatience = 0.01;

}  // namespace

void Dispatcher::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    mail_.push_back(std::move(work));
    arrived_.notify_one();
}

void Dispatcher::Deliver(std::function<void()> work) {
    Post([this, work = std::move(work)]() mutable {
        operations_.push_back({.frame = -1, .deliver = std::move(work), .finished = true});
    });
}

void Dispatcher::Poll() {
    RunMail();
    if (!lockstep_) AwaitAnswers();
    answeredPorts.clear();
    if (operations_.empty()) return;
    if (lockstep_) Settle();
    Expire();

    // What was begun in this frame waits, and so does all behind it: a socket's messages must not overtake its opening.
    std::vector<std::function<void()>> due;
    for (auto next = operations_.begin(); next != operations_.end() && next->frame != Time::Frame();) {
        const auto operation = next++;
        if (!operation->finished) continue;
        due.push_back(std::move(operation->deliver));
        operations_.erase(operation);
    }
    for (const auto& deliver : due) Guarded("a network completion", deliver);
}

void Dispatcher::Serve() {
    if (!lockstep_) RunMail();
}

Dispatcher::~Dispatcher() {
    // Operations and mail hold sockets, which must not outlive the worker.
    operations_.clear();
    if (worker_) worker_->Stop();
    mail_.clear();
}

io::Worker& Dispatcher::Worker() { return worker_ ? *worker_ : worker_.emplace(); }

bool Dispatcher::IsOwnServer(const Url& url) const { return url.host == "127.0.0.1" && serverPorts.contains(url.port); }

void Dispatcher::Add(std::uint64_t id, Terms terms, Starter start, std::function<void()> deliver) {
    operations_.push_back({id, terms, Time::Frame(), Time::RealNow(), std::move(start), std::move(deliver)});
    if (!lockstep_ || !terms.ownServer) Start(operations_.back());
}

void Dispatcher::Start(Operation& operation) {
    if (operation.start) operation.job = std::exchange(operation.start, nullptr)();
}

bool Dispatcher::Finish(std::uint64_t id) {
    const auto found = std::ranges::find(operations_, id, &Operation::id);
    return found != operations_.end() && !std::exchange(found->finished, true);
}

bool Dispatcher::IsHeld(const Operation& operation) const {
    return operation.job && heldPorts.contains(operation.job->LocalPort());
}

void Dispatcher::RunMail() {
    std::vector<std::function<void()>> mail;
    {
        const std::lock_guard lock(mutex_);
        mail.swap(mail_);
    }
    for (const auto& work : mail) Guarded("a network message", work);
}

void Dispatcher::WaitUntil(const std::function<bool()>& isOver, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!isOver() && std::chrono::steady_clock::now() < limit) {
        {
            std::unique_lock lock(mutex_);
            arrived_.wait_until(lock, limit, [this] { return !mail_.empty(); });
        }
        RunMail();
    }
}

/// Runs the requests to this launch's servers one after the other, each until it is answered or held back on purpose.
void Dispatcher::Settle() {
    for (Operation& operation : operations_) {
        if (!operation.terms.ownServer || operation.frame == Time::Frame()) continue;
        Start(operation);
        const auto isSettled = [&] { return operation.finished || IsHeld(operation); };
        WaitUntil(isSettled, OwnServerPatience);
        // Going on would let the wall clock decide in which frame the answer comes.
        if (!isSettled()) Log::Error("A server of this launch has not answered in {} s.", OwnServerPatience);
    }

    const auto waitsForOthers = [](const Operation& operation) {
        return !operation.finished && !operation.terms.ownServer &&
               Time::RealNow() < operation.begun + ForeignServerPatience;
    };
    WaitUntil([&] { return std::ranges::none_of(operations_, waitsForOthers); }, Time::UnscaledDelta());
}

/// An answer given by a server of this launch is on its way, and waiting for it saves a frame.
void Dispatcher::AwaitAnswers() {
    if (answeredPorts.empty()) return;
    const auto isOnItsWay = [this](const Operation& operation) {
        return operation.terms.ownServer && !operation.finished && operation.job &&
               answeredPorts.contains(operation.job->LocalPort());
    };
    WaitUntil([&] { return std::ranges::none_of(operations_, isOnItsWay); }, AnswerPatience);
}

void Dispatcher::Expire() {
    for (Operation& operation : operations_) {
        const auto [ownServer, timeout] = operation.terms;
        if (operation.finished || timeout <= 0 || Time::RealNow() < operation.begun + timeout) continue;
        // Our own server answers within the frames, so a hitch or a pause has held up both sides alike.
        if (ownServer && !IsHeld(operation)) continue;
        operation.finished = true;
        if (operation.job) operation.job->Abort();
    }
}

}  // namespace qs
