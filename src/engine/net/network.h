#pragma once

#include "engine/base/callback.h"
#include "engine/net/messages.h"

namespace qs {

/// Requests that never block a frame: `Slot<Network>().Send(...)`. Each runs to its end, and its callback is called
/// from a later frame's poll. Time-outs count the frames' real time.
class Network {
public:
    Network();

    /// For https the certificate must be trusted and name the host. Plain http reaches only this machine.
    void Send(HttpRequest request, Callback<HttpResult> done);
    void Exchange(UdpRequest request, Callback<UdpResult> done);

    /// For those who run frames faster than the clock. Time then stands still while a request to a `LoopbackServer` is
    /// out: it is answered in the next frame, in request order. While another host is asked, frames take their real
    /// time.
    void SetLockstep(bool lockstep);
    bool IsLockstep() const;
    /// For tests that play a device without a network: from then on every request, connection and exchange fails at
    /// once, to any host, this machine's included.
    void SetReachable(bool reachable);
    /// Whether no request is out.
    /// For tests; nothing in the game asks.
    bool IsIdle() const;

    /// The frame's step that calls the callbacks.
    void Poll();
    /// The frame's last step: this launch's servers take up what has reached them meanwhile, so that what they answer
    /// at once arrives in the next frame, as it does in lockstep, and not in the one after.
    void Serve();
};

}  // namespace qs
