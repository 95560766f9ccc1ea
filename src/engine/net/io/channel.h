#pragma once

#include "engine/net/io/connection.h"

namespace qs::io {

/// The server's side of a WebSocket, on a connection whose handshake request has been read.
std::shared_ptr<Channel> AcceptChannel(std::shared_ptr<Connection> connection, ReceivedRequest request,
                                       ChannelHandlers handlers);

}  // namespace qs::io
