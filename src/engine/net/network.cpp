#include "engine/net/network.h"

#include "engine/net/dispatcher.h"

namespace qs {

// Filled this early, the dispatcher outlasts every socket and server.
Network::Network() { Slot<Dispatcher>(); }

void Network::Send(HttpRequest request, Callback<HttpResult> done) {
    Dispatcher& dispatcher = Slot<Dispatcher>();
    const auto url = Url::Parse(request.url);
    const Dispatcher::Terms terms{url && dispatcher.IsOwnServer(*url), request.timeout};
    auto start = [url, request = std::move(request)](auto finish) -> std::shared_ptr<io::Job> {
        if (url) return io::StartHttp(Slot<Dispatcher>().Worker(), *url, request, finish);
        finish(HttpResult{.error = "Malformed URL"});
        return nullptr;
    };
    dispatcher.Begin(terms, std::move(start), std::move(done), HttpResult{.error = "Request timeout"});
}

void Network::Exchange(UdpRequest request, Callback<UdpResult> done) {
    auto start = [request](auto finish) { return io::StartUdp(Slot<Dispatcher>().Worker(), request, finish); };
    Slot<Dispatcher>().Begin({.timeout = request.timeout}, start, std::move(done),
                             UdpResult{.outcome = UdpOutcome::TimedOut});
}

void Network::SetLockstep(bool lockstep) { Slot<Dispatcher>().SetLockstep(lockstep); }

bool Network::IsIdle() const { return Slot<Dispatcher>().IsIdle(); }

void Network::Poll() { Slot<Dispatcher>().Poll(); }

}  // namespace qs
