#!/bin/sh
# Installs what is missing, builds everything and runs the tests. Flags go to ctest: try -R NAME.
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh test
cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
