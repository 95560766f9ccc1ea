/*
 * Turns each request into a start function and hands it to the shared dispatcher, along with the
 * callback and the result to give on a time-out. The start function either returns the io job it
 * began, or finishes at once with an error and returns no job. The remaining calls go straight to
 * the same dispatcher.
 */
#include "engine/net/network.h"

#include "engine/net/dispatcher.h"

namespace qs {

// Filled this early, the dispatcher outlasts every socket and server.
Network::Network() { Slot<Dispatcher>(); }

void Network::Send(HttpRequest request, Callback<HttpResult> done) {
    Dispatcher& dispatcher = Slot<Dispatcher>();
    const auto url = Url::Parse(request.url);
    // Read before `request` is moved into the closure below. A malformed URL does not count as an
    // own server.
    const Dispatcher::Terms terms{url && dispatcher.IsOwnServer(*url), request.timeout};
    // Reachability is captured here, so a later `SetReachable` does not change a request that has
    // already been sent.
    auto start = [url, request = std::move(request),
                  reachable = dispatcher.reachable](auto finish) -> std::shared_ptr<io::Job> {
        if (url && reachable) return io::StartHttp(Slot<Dispatcher>().Worker(), *url, request, finish);
        finish(HttpResult{.error = url ? Dispatcher::NoNetwork : "Malformed URL"});
        return nullptr;
    };
    dispatcher.Begin(terms, std::move(start), std::move(done), HttpResult{.error = "Request timeout"});
}

void Network::Exchange(UdpRequest request, Callback<UdpResult> done) {
    auto start = [request, reachable = Slot<Dispatcher>().reachable](auto finish) -> std::shared_ptr<io::Job> {
        if (reachable) return io::StartUdp(Slot<Dispatcher>().Worker(), request, finish);
        finish(UdpResult{.outcome = UdpOutcome::Failed, .error = Dispatcher::NoNetwork});
        return nullptr;
    };
    Slot<Dispatcher>().Begin({.timeout = request.timeout}, start, std::move(done),
                             UdpResult{.outcome = UdpOutcome::TimedOut});
}

void Network::SetLockstep(bool lockstep) { Slot<Dispatcher>().SetLockstep(lockstep); }

bool Network::IsLockstep() const { return Slot<Dispatcher>().IsLockstep(); }

void Network::SetReachable(bool reachable) { Slot<Dispatcher>().reachable = reachable; }

bool Network::IsIdle() const { return Slot<Dispatcher>().IsIdle(); }

void Network::Poll() { Slot<Dispatcher>().Poll(); }

void Network::Serve() { Slot<Dispatcher>().Serve(); }

}  // namespace qs
