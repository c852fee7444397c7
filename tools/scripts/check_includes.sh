#!/usr/bin/env bash
# Fails on an include that points up the layers, reaches into another feature's views, or brings a library out from
# behind the runtime. Takes the folder to check; src/ by default.
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

grep -rnE '^#include [<"]' --include='*.cpp' --include='*.h' . | sed 's|^\./||' | awk -F: '
BEGIN {
    may["runtime/io"] = "runtime/io/"
    may["runtime/engine"] = "runtime/(io|engine)/"
    may["runtime/toolkit"] = "runtime/"
    may["framework"] = "(runtime|framework)/"
    may["host"] = "(runtime|framework|host)/"
    may["server"] = "(runtime/io|game/app/protocol/records|server)/"
    may["game/app/protocol/records"] = "(runtime/io|game/app/protocol/records)/"
    may["game/app"] = "(runtime|framework|ui|game/app)/"
    may["game"] = "(runtime|framework|ui|game)/"
    may["launcher"] = ""
}
function refuse(why) { print "src/" $1 ":" $2 ": " header ": " why; failed = 1 }
{
    header = $3; sub(/^#include ./, "", header); sub(/[>"].*/, "", header)
    layer = ""
    for (name in may) if (index($1, name "/") == 1 && length(name) > length(layer)) layer = name
    split($1, from, "/"); split(header, to, "/")

    if ($3 ~ /^#include </) {
        if (layer !~ /^runtime/ && header ~ /^(SDL|boost\/(beast|asio)|nlohmann|pugixml|openssl|curl|zip\.h|theora)/)
            refuse("this library stays behind the runtime")
    } else if (header !~ "^" may[layer]) {
        refuse(layer " may not include this")
    } else if (layer == "game" && to[1] == "game" && to[2] != "app" && to[2] != from[2] && header ~ /_ui\.h$/) {
        refuse("a feature may not include the views of another")
    }
}
END { exit failed }'
