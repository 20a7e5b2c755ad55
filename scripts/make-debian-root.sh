#!/usr/bin/env bash
# Makes a minimal Debian 12 system in ROOT (debootstrap's minbase, from the
# mirror of the machine's own apt sources) with only the given packages
# added: a system where no SDL is installed, to run the portable game in.
# It is made once and kept: a ROOT made with the same packages is left
# alone. Needs root.
#
#   scripts/make-debian-root.sh ROOT PACKAGE...
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 ROOT PACKAGE..." >&2; exit 2; }
root=$(realpath -m "$1")
shift
stamp=$root/.glintfall-root
wanted="bookworm minbase $*"
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ] && exit 0

mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources | head -n1)
[ -n "$mirror" ] || { echo "$0: no mirror in /etc/apt/sources.list.d/debian.sources" >&2; exit 1; }

# Nothing is mounted in ROOT outside a private mount namespace, so removing
# it never reaches the machine's own files.
rm -rf "$root"
debootstrap --variant=minbase bookworm "$root" "$mirror"
if [ $# -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -qq --no-install-recommends "$@"
    chroot "$root" apt-get clean
fi
echo "$wanted" >"$stamp"
