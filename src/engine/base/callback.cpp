/*
 * Runs a listener for a `Callback`, keeping whatever it throws from reaching the caller.
 */
#include "engine/base/callback.h"

#include "engine/base/log.h"

namespace qs::detail {

void CallGuarded(Listener& listener, const void* arguments) {
    Object* owner = Context::Resolve(listener.owner);
    if (!owner) return;
    // Noted before the call, because the callback may destroy its owner.
    const std::type_info& ownerType = typeid(*owner);
    try {
        listener.Call(*owner, arguments);
    } catch (...) {
        Log::CurrentException("a callback of " + TypeName(ownerType));
    }
}

}  // namespace qs::detail
