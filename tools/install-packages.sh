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

# One query for them all: dpkg leaves out those it has never heard of, and those are missing too.
installed=" $(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $packages 2>/dev/null | sed -n 's/^installed //p' | xargs) "
missing=
for package in $packages; do
    case $installed in *" $package "*) ;; *) missing="$missing $package" ;; esac
done
[ -n "$missing" ] || exit 0

# What runs is what a user without root is told to run.
update="apt-get update"
install="apt-get install -y --no-install-recommends$missing"
tell_root() {
    printf '%s\n' "$1" "To install them, run these two commands as root, and then try again:" "    $update" "    $install" >&2
    exit 1
}

if [ "$(id -u)" = 0 ]; then
    sudo=
elif command -v sudo >/dev/null; then
    sudo=sudo
else
    tell_root "These Debian packages are missing:$missing"
fi
echo "Installing:$missing" >&2
$sudo $update && $sudo $install || tell_root "That failed, so these Debian packages are still missing:$missing"
