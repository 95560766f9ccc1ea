/*
 * Sends messages to stderr and to the observer of the current context's sink, if there is one.
 * Formatted calls pass through WriteFormatted to Write, where `printFrom` limits the printing but
 * not what the observer hears.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <exception>

#include "engine/base/context.h"

namespace qs::Log {
namespace {

void Print(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    logger.log(Levels[static_cast<int>(level)], message);
}

const LogSink* FindSink() { return Context::Exists() ? Context::Current().Find<LogSink>() : nullptr; }

}  // namespace

void Write(LogLevel level, std::string_view message) {
    const LogSink* sink = FindSink();
    if (level >= (sink ? sink->printFrom : LogLevel::Warning)) Print(level, message);
    if (sink && sink->observer) sink->observer(level, message);
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void CurrentException(std::string_view place) {
    try {
        // Works only inside a catch block: throwing again is how the exception's type is
        // recovered. An exception that is not a `std::exception` is never offered to `intercept`.
        throw;
    } catch (const std::exception& error) {
        const LogSink* sink = FindSink();
        if (!sink || !sink->intercept || !sink->intercept(error)) Error("{}: {}", place, error.what());
    } catch (...) {
        Error("{}: unknown error", place);
    }
}

}  // namespace qs::Log
