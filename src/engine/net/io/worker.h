#pragma once

#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include "engine/net/io/io.h"

namespace boost::asio::ssl {
class context;
}

namespace qs::io {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

struct Worker::State {
    /// Made by the first secure connection, since loading the trusted certificates takes a while.
    std::shared_ptr<asio::ssl::context> tls;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::thread thread;
};

/// The addresses of a host, in the system's order of preference; none when the lookup fails.
asio::awaitable<std::vector<asio::ip::address>> LookUp(std::string host);

/// The text of a failure, without the source location that Boost appends.
std::string Describe(const std::exception& error);

}  // namespace qs::io
