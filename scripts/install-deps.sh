#!/bin/sh
# Installs the Debian packages that building and testing Tolvane need, when
# they are missing. As root it runs apt-get; otherwise it prints the command
# to run and stops.
#   scripts/install-deps.sh            packages for the library, the command, the Python module and the tests
#   scripts/install-deps.sh resources  also the open data that `make resources` reads
#   scripts/install-deps.sh fuzz       also clang and its fuzzer runtime for `make fuzz`
set -e

build_packages="cmake make g++ pkg-config python3 re2c libicu-dev libsqlite3-dev zlib1g-dev libisal-dev libmd-dev libgtest-dev libgmock-dev googletest libbenchmark-dev python3-dev pybind11-dev python3-pytest"
resource_packages="nodejs npm festlex-cmu festlex-poslex wordnet-base pocketsphinx-en-us wamerican wamerican-insane"
fuzz_packages="clang libclang-rt-14-dev"

wanted="$build_packages"
[ "${1:-}" = "resources" ] && wanted="$wanted $resource_packages"
[ "${1:-}" = "fuzz" ] && wanted="$wanted $fuzz_packages"

missing=""
for p in $wanted; do
  # npm may come with another build of Node.js (whose package conflicts with
  # Debian's npm); a working npm command is enough.
  if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then
    continue
  fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Tolvane needs these Debian packages:$missing" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get install -y$missing" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends $missing
