#!/bin/sh
# Installs what is missing, builds the game and plays it. Flags go to the game: try --help.
set -eu
root=$(dirname "$0")

# The help needs nothing installed or built: it is the very text that the game prints.
for flag in "$@"; do
    case $flag in -h | --help) exec cat "$root/src/hosts/desktop/help.txt" ;; esac
done

(
    cd "$root"
    tools/install-packages.sh play
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release --target velmora assets
)
exec "$root/build/release/velmora" "$@"
