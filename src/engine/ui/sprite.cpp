/*
 * Converts a sprite to and from a JSON string that holds just its name.
 */
#include "engine/ui/sprite.h"

#include "engine/base/json.h"

namespace qs {

void JsonConverter<Sprite>::Read(const Json& json, Sprite& out, JsonStyle) { out.name = json.AsString(); }

Json JsonConverter<Sprite>::Write(const Sprite& value, JsonStyle) { return value.name; }

}  // namespace qs
