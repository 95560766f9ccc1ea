#pragma once

#include <functional>
#include <iosfwd>

#include "playtest/arguments.h"

namespace qs {

class Driver;

/// One script line, ready to run. What it prints goes to the stream.
using Command = std::function<void(Driver&, std::ostream&)>;

/// Throws `ScriptError`.
Command ParseCommand(Arguments arguments);

}  // namespace qs
