#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace qs {

enum class LogLevel { Info, Warning, Error };

/// Where this launch's log goes. Tests and the playtest driver listen here for errors.
struct LogSink {
    LogLevel printFrom = LogLevel::Warning;
    std::function<void(LogLevel, std::string_view)> observer;
    /// Asked while an escaped exception is being handled. Answering true keeps it out of the log.
    std::function<bool(const std::exception&)> intercept;
};

/// An error is a defect: any test or playtest fails on one that it did not expect. Trouble that the game is built to
/// live with (no network, unreadable stored text) is a warning.
namespace Log {

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled as an error raised in `place`.
void CurrentException(std::string_view place);

}  // namespace Log

/// Runs a callback; an error that escapes it is logged and goes no further.
template <class Function>
void Guarded(std::string_view place, Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException(place);
    }
}

}  // namespace qs
