#!/usr/bin/env bash
# Runs scripts/check on small trees: each wrong include, and each picture or sound that game code names bare, must fail
# and be named by file and line, and a tree of everything that is allowed must pass.
set -euo pipefail
check="$(dirname "$0")/../scripts/check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Writes FILE under a tree with the include on its second line.
put() {
    mkdir -p "$(dirname "$1/$2")"
    printf '#pragma once\n#include %s\n' "$3" >"$1/$2"
}

# Writes FILE under a tree with LINE as its second line.
put_line() {
    mkdir -p "$(dirname "$1/$2")"
    printf '#pragma once\n%s\n' "$3" >"$1/$2"
}

# A tree with the engine's GL header, a header beside a feature, and a tool.
new_tree() {
    rm -rf "$work/tree"
    put "$work/tree" src/engine/render/gl.h '<GLES3/gl3.h>'
    put "$work/tree" src/engine/render/mesh.h '"engine/render/gl.h"'
    put "$work/tree" src/engine/base/json.h '<string>'
    put "$work/tree" src/game/run/road.h '<vector>'
    put "$work/tree" tools/playtest/driver.h '<string>'
}

# FILE INCLUDE: fails, naming FILE:2.
while IFS='|' read -r file include; do
    new_tree
    put "$work/tree" "$file" "$include"
    if output=$("$check" "$work/tree"); then
        echo "FAIL: $file including $include passed"
        failures=$((failures + 1))
    elif ! grep -q "^$file:2: " <<<"$output"; then
        echo "FAIL: $file including $include failed without naming $file:2:"
        echo "$output"
        failures=$((failures + 1))
    fi
done <<'EOF'
src/game/core/flow/level.h|"game/run/road.h"
src/game/persistence/save.cpp|"../run/road.h"
src/game/ui/kit/page.cpp|"game/wiring/pages.h"
src/engine/base/files.cpp|"services/cloud/cloud.h"
src/services/cloud/cloud.cpp|"game/core/config.h"
src/game/heroes/page.cpp|"game/wiring/pages.h"
src/game/run/road.cpp|"app/application.h"
src/game/wiring/start.cpp|"app/application.h"
src/app/main.cpp|"playtest/driver.h"
src/game/run/wall.cpp|<SDL.h>
src/game/run/wall.cpp|<SDL2/SDL_mixer.h>
src/game/run/wall.cpp|<GLES3/gl3.h>
src/game/run/wall.cpp|<EGL/egl.h>
src/game/run/wall.cpp|"engine/render/mesh.h"
src/game/run/wall.cpp|<btBulletDynamicsCommon.h>
src/game/run/wall.cpp|<sqlite3.h>
src/game/social/chat.cpp|<sys/socket.h>
src/game/social/chat.cpp|<netinet/in.h>
src/game/social/chat.cpp|<arpa/inet.h>
src/game/social/chat.cpp|<boost/asio/ip/tcp.hpp>
src/game/social/chat.cpp|<boost/beast/websocket.hpp>
src/game/persistence/save.cpp|<boost/json.hpp>
src/game/persistence/save.cpp|<boost/json/parse.hpp>
EOF

# FILE LINE: fails, naming FILE:2.
while IFS='|' read -r file line; do
    new_tree
    put_line "$work/tree" "$file" "$line"
    if output=$("$check" "$work/tree"); then
        echo "FAIL: $file with $line passed"
        failures=$((failures + 1))
    elif ! grep -q "^$file:2: " <<<"$output"; then
        echo "FAIL: $file with $line failed without naming $file:2:"
        echo "$output"
        failures=$((failures + 1))
    fi
done <<'EOF'
src/game/run/coins.cpp|auto text = "+" + count + "<sprite=3>";
src/game/ui/kit/price.cpp|auto text = fmt::format("You have {} <sprite=12>", n);
src/game/run/gate.cpp|    PlaySound("Pop_2", 0, 0.3f);
EOF

# Every include that the layers allow, in one tree.
new_tree
while IFS='|' read -r file include; do
    put "$work/tree" "$file" "$include"
done <<'EOF'
src/engine/platform/window.cpp|<SDL.h>
src/engine/base/json.cpp|<boost/json.hpp>
src/services/cloud/cloud.cpp|"engine/base/json.h"
src/game/core/flow/level.h|"services/cloud/cloud.h"
src/game/persistence/save.cpp|"engine/base/json.h"
src/game/ui/kit/page.h|"game/core/flow/level.h"
src/game/heroes/page.h|"game/run/road.h"
src/game/run/wall.h|"game/heroes/page.h"
src/game/run/wall.cpp|"road.h"
src/game/run/text.cpp|<fmt/format.h>
src/game/wiring/pages.h|"game/heroes/page.h"
src/app/application.cpp|"game/wiring/pages.h"
tests/game/run/wall_test.cpp|<sys/socket.h>
tools/playtest/driver.cpp|"app/application.h"
EOF
while IFS='|' read -r file line; do
    put_line "$work/tree" "$file" "$line"
done <<'EOF'
src/game/ui/kit/text_sprite.cpp|auto tag = fmt::format("<sprite={}>", index);
src/game/run/coins.h|/// Reads "<sprite=3>12".
src/game/run/coins.cpp|auto text = SpriteTag(TextSprite::Coins) + "12";
src/game/run/gate.cpp|PlaySound(Sound::Pop, 0, 0.3f);
src/engine/ui/markup_text.cpp|auto text = "<sprite=1> shown";
EOF
if ! output=$("$check" "$work/tree"); then
    echo "FAIL: a tree of allowed includes failed:"
    echo "$output"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "scripts/check: every case as expected"
exit $((failures > 0))
