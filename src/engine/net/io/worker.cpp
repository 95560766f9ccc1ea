/*
 * Runs the background thread for socket work, resolves host names without blocking it, and
 * exchanges single UDP datagrams. The thread runs the io_context until Stop. StartUdp spawns
 * UdpExchange::Run on that context, which looks up the host, sends, waits for a reply and hands
 * one result to done. LookUp gives the blocking part to a thread of its own and polls for the
 * outcome.
 */
#include "engine/net/io/worker.h"

#include <chrono>
#include <future>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace qs::io {

namespace {

using asio::ip::udp;
using Addresses = std::vector<asio::ip::address>;

constexpr auto LookupPollInterval = std::chrono::milliseconds(2);
constexpr std::size_t MaxDatagramBytes = 65535;

Addresses LookUpBlocking(const std::string& host) {
    // A context of its own, because this runs on a detached thread that may outlive the Worker and
    // its context.
    asio::io_context context;
    ErrorCode ignored;
    Addresses addresses;
    // A failed lookup gives an empty range, and so an empty list.
    for (const auto& entry : udp::resolver(context).resolve(host, "", udp::resolver::flags(), ignored)) {
        addresses.push_back(entry.endpoint().address());
    }
    return addresses;
}

/// Sends one datagram and waits for the answer.
class UdpExchange final : public Job, public std::enable_shared_from_this<UdpExchange> {
public:
    explicit UdpExchange(asio::io_context& context) : socket_(context) {}

    void Abort() override {
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            ErrorCode ignored;
            // Needed for an abort during the lookup: the socket is not open yet, so closing it
            // changes nothing, and connect would open it afterwards.
            self->aborted_ = true;
            self->socket_.close(ignored);
        });
    }

    std::uint16_t LocalPort() const override { return 0; }

    asio::awaitable<UdpResult> Run(UdpRequest request) {
        try {
            const auto addresses = co_await LookUp(request.host);
            // Only IPv4 is used, so a host with nothing but IPv6 addresses counts as a failed
            // lookup.
            const auto address = std::ranges::find_if(addresses, &asio::ip::address::is_v4);
            if (aborted_ || address == addresses.end()) co_return UdpResult{.outcome = UdpOutcome::LookupFailed};

            // The system hands a connected socket only what comes from the address and port it is connected to.
            socket_.connect({*address, request.port});
            co_await socket_.async_send(asio::buffer(request.datagram), asio::use_awaitable);
            std::vector<std::uint8_t> reply(MaxDatagramBytes);
            // Nothing here limits the wait. Abort ends it by closing the socket, which makes the
            // receive throw and the outcome Failed.
            reply.resize(co_await socket_.async_receive(asio::buffer(reply), asio::use_awaitable));
            co_return UdpResult{.outcome = UdpOutcome::Replied, .datagram = std::move(reply)};
        } catch (const std::exception& error) {
            co_return UdpResult{.outcome = UdpOutcome::Failed, .error = Describe(error)};
        }
    }

private:
    udp::socket socket_;
    bool aborted_ = false;
};

}  // namespace

Worker::Worker() : state_(std::make_unique<State>()) {
    // Started once the State is complete. Its work guard keeps run from returning while there is
    // nothing to do.
    state_->thread = std::thread([&context = state_->context] { context.run(); });
}

Worker::~Worker() { Stop(); }

void Worker::Stop() {
    state_->context.stop();
    // The check allows a second call, as when the destructor follows an explicit Stop. The
    // worker's own thread must not call this, since it would be joining itself.
    if (state_->thread.joinable()) state_->thread.join();
}

asio::awaitable<Addresses> LookUp(std::string host) {
    ErrorCode notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) co_return Addresses{address};

    // A lookup cannot be interrupted. On a thread that nobody joins, a dead name server delays neither
    // other lookups nor quitting.
    std::packaged_task<Addresses()> lookup([host] { return LookUpBlocking(host); });
    // The future has to be taken before the task moves into the thread. Unlike one from
    // std::async, it does not block when destroyed, so an abandoned lookup holds nobody up.
    auto result = lookup.get_future();
    std::thread(std::move(lookup)).detach();

    asio::steady_timer timer(co_await asio::this_coro::executor);
    // A std::future cannot resume a coroutine, so its state is polled every 2 ms. The wait of zero
    // returns at once and leaves the thread free for other work.
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        timer.expires_after(LookupPollInterval);
        co_await timer.async_wait(asio::use_awaitable);
    }
    co_return result.get();
}

std::string Describe(const std::exception& error) {
    const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
    if (!system) return error.what();
    return system->code() == asio::error::eof ? "The host closed the connection" : system->code().message();
}

std::shared_ptr<Job> StartUdp(Worker& worker, UdpRequest request, std::function<void(UdpResult)> done) {
    auto& context = worker.Inner().context;
    auto exchange = std::make_shared<UdpExchange>(context);
    // The completion handler holds the exchange, so it lives until Run has ended even if the
    // caller drops the job.
    asio::co_spawn(
        context, exchange->Run(std::move(request)),
        [exchange, done = std::move(done)](std::exception_ptr, UdpResult result) { done(std::move(result)); });
    return exchange;
}

}  // namespace qs::io
