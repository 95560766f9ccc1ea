/*
 * Puts a tag before log lines. The level methods check the format against its arguments at compile
 * time, then share one Write that is no template: with the tag "net", Info("{} ms", 5) logs "[net]
 * 5 ms".
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/log.h"

namespace qs {

/// Log lines that begin with "[tag] ".
struct TaggedLog {
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    void Write(LogLevel level, fmt::string_view format, fmt::format_args args) const {
        Log::Write(level, fmt::format("[{}] {}", tag, fmt::vformat(format, args)));
    }

    // A view only: the tag's text must outlive this object.
    std::string_view tag;
};

}  // namespace qs
