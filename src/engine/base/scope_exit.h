#pragma once

#include <utility>

#include "engine/base/log.h"

namespace qs {

/// Runs a function on every way out of a scope, which includes a routine being stopped there. An error is logged.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : function_(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guarded("leaving a scope", function_); }

private:
    Function function_;
};

}  // namespace qs
