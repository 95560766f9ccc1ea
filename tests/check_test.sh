#!/usr/bin/env bash
# Runs scripts/check on small trees: each wrong include, each picture or sound that game code names bare, and each
# second type of a name in one namespace must fail and be named by file and line, and a tree of everything that is
# allowed must pass.
set -euo pipefail
check="$(dirname "$0")/../scripts/check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Writes FILE under a tree with LINE as its second line.
put() {
    mkdir -p "$(dirname "$1/$2")"
    printf '#pragma once\n%s\n' "$3" >"$1/$2"
}

# A tree with the engine's GL header, a type of the engine's, a header of a feature and one of the kit, and a tool.
new_tree() {
    rm -rf "$work/tree"
    put "$work/tree" src/engine/render/gl.h '#include <GLES3/gl3.h>'
    put "$work/tree" src/engine/render/mesh.h '#include "engine/render/gl.h"'
    put "$work/tree" src/engine/base/json.h '#include <string>'
    put "$work/tree" src/engine/ui/burst.h 'namespace qs { struct Burst { double lastPressAt; }; }'
    put "$work/tree" src/game/run/road.h '#include <vector>'
    put "$work/tree" src/game/heroes/card.h '#include <vector>'
    put "$work/tree" src/game/ui/kit/page.h '#include <string>'
    put "$work/tree" tools/playtest/driver.h '#include <string>'
}

# FILE LINE, an include against the layers, a bare picture or sound, or a second type of a name: fails, naming FILE:2.
while IFS='|' read -r file line; do
    new_tree
    put "$work/tree" "$file" "$line"
    if output=$("$check" "$work/tree"); then
        echo "FAIL: $file with $line passed"
        failures=$((failures + 1))
    elif ! grep -q "^$file:2: " <<<"$output"; then
        echo "FAIL: $file with $line failed without naming $file:2:"
        echo "$output"
        failures=$((failures + 1))
    fi
done <<'EOF'
src/game/core/flow/level.h|#include "game/run/road.h"
src/game/persistence/save.cpp|#include "../run/road.h"
src/game/ui/kit/page.cpp|#include "game/wiring/pages.h"
src/game/persistence/save.cpp|#include "game/core/flow/level.h"
src/game/persistence/save.h|#include "game/ui/kit/page.h"
src/game/core/flow/level.cpp|#include "game/ui/kit/page.h"
src/game/core/flow/level.cpp|#include "../../ui/kit/page.h"
src/engine/base/files.cpp|#include "services/cloud/cloud.h"
src/services/cloud/cloud.cpp|#include "game/core/config.h"
src/game/heroes/page.cpp|#include "game/wiring/pages.h"
src/game/run/road.cpp|#include "app/application.h"
src/game/wiring/start.cpp|#include "app/application.h"
src/app/main.cpp|#include "playtest/driver.h"
src/game/run/wall.cpp|#include "game/heroes/card.h"
src/game/run/wall.cpp|#include "../heroes/card.h"
src/game/run/wall.cpp|#include "game/gadgets/gadget.h"
src/game/run/wall.cpp|#include <SDL.h>
src/game/run/wall.cpp|#include <SDL2/SDL_mixer.h>
src/game/run/wall.cpp|#include <GLES3/gl3.h>
src/game/run/wall.cpp|#include <EGL/egl.h>
src/game/run/wall.cpp|#include "engine/render/mesh.h"
src/game/run/wall.cpp|#include <btBulletDynamicsCommon.h>
src/game/run/wall.cpp|#include <sqlite3.h>
src/game/social/chat.cpp|#include <sys/socket.h>
src/game/social/chat.cpp|#include <netinet/in.h>
src/game/social/chat.cpp|#include <arpa/inet.h>
src/game/social/chat.cpp|#include <boost/asio/ip/tcp.hpp>
src/game/social/chat.cpp|#include <boost/beast/websocket.hpp>
src/game/persistence/save.cpp|#include <boost/json.hpp>
src/game/persistence/save.cpp|#include <boost/json/parse.hpp>
src/game/run/coins.cpp|auto text = "+" + count + "<sprite=3>";
src/game/ui/kit/price.cpp|auto text = fmt::format("You have {} <sprite=12>", n);
src/game/run/gate.cpp|    PlaySound("Pop_2", 0, 0.3f);
src/game/run/debris.h|namespace qs { struct Burst { float speed; }; }
src/game/run/debris.h|namespace qs { enum class Burst { Small, Large }; }
src/game/run/debris.h|namespace qs { namespace { int count; } class Burst final : public Effect { int pieces; }; }
src/game/run/debris.cpp|namespace qs { template <class Piece> struct Burst { Piece piece; }; }
EOF

# Every include that the layers allow, and each picture and sound named as the game must, in one tree.
new_tree
while IFS='|' read -r file line; do
    put "$work/tree" "$file" "$line"
done <<'EOF'
src/engine/platform/window.cpp|#include <SDL.h>
src/engine/base/json.cpp|#include <boost/json.hpp>
src/services/cloud/cloud.cpp|#include "engine/base/json.h"
src/game/core/flow/level.h|#include "services/cloud/cloud.h"
src/game/persistence/save.cpp|#include "engine/base/json.h"
src/game/core/flow/level.cpp|#include "game/persistence/save.h"
src/game/ui/kit/page.cpp|#include "game/persistence/save.h"
src/game/ui/kit/page.h|#include "game/core/flow/level.h"
src/game/heroes/page.h|#include "game/run/road.h"
src/game/events/calendar.h|#include "game/heroes/page.h"
src/game/run/wall.cpp|#include "road.h"
src/game/run/text.cpp|#include <fmt/format.h>
src/game/wiring/pages.h|#include "game/heroes/page.h"
src/app/application.cpp|#include "game/wiring/pages.h"
tests/game/run/wall_test.cpp|#include <sys/socket.h>
tools/playtest/driver.cpp|#include "app/application.h"
src/game/ui/kit/text_sprite.cpp|auto tag = fmt::format("<sprite={}>", index);
src/game/run/coins.h|/// Reads "<sprite=3>12".
src/game/run/coins.cpp|auto text = SpriteTag(TextSprite::Coins) + "12";
src/game/run/gate.cpp|PlaySound(Sound::Pop, 0, 0.3f);
src/engine/ui/markup_text.cpp|auto text = "<sprite=1> shown";
src/game/run/debris.h|namespace qs { struct Burst; struct Debris { struct Burst { int pieces; }; }; }
src/game/run/debris.cpp|namespace qs { namespace { struct Burst { int pieces; }; } void Throw() { struct Burst { }; } }
src/game/run/shot.h|namespace qs::run { struct Burst { int shots; }; } namespace qs { enum class Burstless { No }; }
src/game/run/hash.h|template <> struct std::hash<qs::Burst> { }; /* struct Burst { }; */ auto name = "struct Burst {}";
EOF
if ! output=$("$check" "$work/tree"); then
    echo "FAIL: a tree of what is allowed failed:"
    echo "$output"
    failures=$((failures + 1))
fi

# A folder of features that is missing from the feature order fails, named.
new_tree
put "$work/tree" src/game/gadgets/gadget.h '#include <vector>'
if output=$("$check" "$work/tree") || ! grep -q "^src/game/gadgets: " <<<"$output"; then
    echo "FAIL: an area of features outside the feature order was not named:"
    echo "$output"
    failures=$((failures + 1))
fi

# Two scenarios that write one screenshot fail, naming the second; distinct names pass.
new_tree
mkdir -p "$work/tree/tests/scenarios"
printf 'launch\nscreenshot shop.png\n' >"$work/tree/tests/scenarios/a.play"
printf 'launch\nscreenshot shop_tab.png\n' >"$work/tree/tests/scenarios/b.play"
if ! output=$("$check" "$work/tree"); then
    echo "FAIL: scenarios with distinct screenshots failed:"
    echo "$output"
    failures=$((failures + 1))
fi
printf 'launch\nwait 1\nscreenshot shop.png\n' >"$work/tree/tests/scenarios/b.play"
if output=$("$check" "$work/tree") || ! grep -q "^tests/scenarios/b.play:3: .*shop.png" <<<"$output"; then
    echo "FAIL: two scenarios writing shop.png were not named:"
    echo "$output"
    failures=$((failures + 1))
fi

# A known exception passes while its file includes the area, and fails, named, once it no longer does.
if exception=$(grep -m1 -oE '^ +\("src/[^"]+", "[a-z]+"\),' "$check"); then
    file=$(cut -d'"' -f2 <<<"$exception")
    area=$(cut -d'"' -f4 <<<"$exception")
    new_tree
    put "$work/tree" "src/game/$area/above.h" '#include <vector>'
    put "$work/tree" "$file" "#include \"game/$area/above.h\""
    if ! output=$("$check" "$work/tree"); then
        echo "FAIL: the known exception $file including game/$area failed:"
        echo "$output"
        failures=$((failures + 1))
    fi
    put "$work/tree" "$file" '#include <vector>'
    if output=$("$check" "$work/tree") || ! grep -q "^$file: " <<<"$output"; then
        echo "FAIL: the known exception $file, no longer including game/$area, was not named:"
        echo "$output"
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ] && echo "scripts/check: every case as expected"
exit $((failures > 0))
