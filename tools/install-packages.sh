#!/bin/sh
# install-packages.sh play|test|check: installs those of packages.txt that are missing, as far as each needs them:
# run.sh plays, test.sh tests and .ci/run also checks the format.
set -eu
cd "$(dirname "$0")/.."

case ${1-} in
    play) last_line='/^# To test/' ;;
    test) last_line='/^# To check/' ;;
    check) last_line='$' ;;
    *) echo "Usage: tools/install-packages.sh play|test|check" >&2 && exit 2 ;;
esac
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

# What runs is what a user without root is told to run, but without debconf's front end: there is nothing to ask, and
# where it has no terminal to ask on it says so for each package.
update="apt-get update"
install="apt-get install -y --no-install-recommends$missing"
quietly="env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes"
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
$sudo $quietly $update && $sudo $quietly $install || tell_root "That failed, so these Debian packages are still missing:$missing"
