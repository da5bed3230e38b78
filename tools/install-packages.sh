#!/bin/sh
# install-packages.sh play|test: installs those of packages.txt that are missing.
set -eu
cd "$(dirname "$0")/.."

last_line='$'
[ "$1" = play ] && last_line='/^# To test/'
packages=$(sed -n "1,${last_line}p" packages.txt | grep -v '^#' | xargs)

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. You need the equivalents of: $packages" >&2
    exit 0
fi

missing=
for package in $packages; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing" >&2
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
if ! { $sudo apt-get update && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; }; then
    echo "That failed. As root, run: apt-get install$missing" >&2
    exit 1
fi
