#!/bin/sh
# Installs the build into a scratch prefix (and once more under a DESTDIR),
# checks the installed tree, builds the examples against it with CMake and
# with pkg-config, and runs them, the installed command and the installed
# Python module, with nothing of the build tree in reach.
#   install-test.sh BUILD-FOLDER SOURCE-FOLDER
set -eu
build=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
unset TOLVANE_RESOURCES
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_file() { [ -e "$1" ] || fail "$1 was not installed"; }

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" || fail "cmake --install failed"
libdir=$(sed -n 's/^libdir=\${prefix}\///p' "$build/tolvane.pc")
[ -n "$libdir" ] || fail "tolvane.pc names no libdir"

# The tree: a versioned library behind its soname, public headers only, the
# resources, the command and its man page, the CMake package, pkg-config.
soname=$(readelf -d "$prefix/$libdir/libtolvane.so" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
[ "$soname" = libtolvane.so.0 ] || fail "soname is '$soname'"
expect_file "$prefix/$libdir/$soname"
expect_file "$prefix/include/tolvane/tolvane.h"
expect_file "$prefix/include/tolvane/tokens/SLClient.h"
expect_file "$prefix/share/tolvane/Resources/PrefixDictionaryEng"
expect_file "$prefix/bin/tolvane"
expect_file "$prefix/share/man/man1/tolvane.1"
expect_file "$prefix/$libdir/cmake/Tolvane/TolvaneConfig.cmake"
expect_file "$prefix/$libdir/pkgconfig/tolvane.pc"
grep -v '^#' "$source/Sources/internal-headers.txt" | sed 's/[ 	]*#.*//' | while read -r internal; do
  [ -z "$internal" ] || [ ! -e "$prefix/include/tolvane/$internal" ] || fail "internal $internal was installed"
done

# A DESTDIR install puts the same tree below the DESTDIR and nothing elsewhere.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /opt/tolvane > /dev/null
expect_file "$scratch/stage/opt/tolvane/bin/tolvane"
expect_file "$scratch/stage/opt/tolvane/share/tolvane/Resources/PrefixDictionaryEng"
[ ! -e /opt/tolvane ] || fail "DESTDIR was not honoured"

# The build tree must be out of reach: the installed library reads the
# installed resources, found from its own place.
check_words() {  # OUTPUT-FILE WHAT
  grep -q "^SMITH " "$1" || fail "$2 printed no reading of SMITH: $(cat "$1")"
  grep -q "DOLLARS" "$1" || fail "$2 did not read the amount: $(cat "$1")"
}
text='Dr. Smith paid $5.50.'

strict="-Wall -Wextra -Werror"
cmake -S "$source/examples" -B "$scratch/examples" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_FLAGS="$strict" -DCMAKE_CXX_FLAGS="$strict" > "$scratch/examples.log" 2>&1 ||
  { cat "$scratch/examples.log"; fail "the examples do not configure against the CMake package"; }
cmake --build "$scratch/examples" > "$scratch/examples.log" 2>&1 ||
  { cat "$scratch/examples.log"; fail "the examples do not build against the CMake package"; }
"$scratch/examples/speak_words" "$text" > "$scratch/out" || fail "speak_words (CMake) failed"
check_words "$scratch/out" "the C++ example built with CMake"
"$scratch/examples/speak_words_c" "$text" > "$scratch/out" || fail "speak_words_c (CMake) failed"
check_words "$scratch/out" "the C example built with CMake"

export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
cflags=$(pkg-config --cflags tolvane)
libs=$(pkg-config --libs tolvane)
rpath="-Wl,-rpath,$prefix/$libdir"
# shellcheck disable=SC2086
c++ -std=c++17 $strict -o "$scratch/speak_words" "$source/examples/speak_words.cpp" $cflags $libs $rpath ||
  fail "the C++ example does not build with pkg-config"
# shellcheck disable=SC2086
cc $strict -o "$scratch/speak_words_c" "$source/examples/speak_words.c" $cflags $libs $rpath ||
  fail "the C example does not build with pkg-config"
"$scratch/speak_words" "$text" > "$scratch/out" || fail "speak_words (pkg-config) failed"
check_words "$scratch/out" "the C++ example built with pkg-config"
"$scratch/speak_words_c" "$text" > "$scratch/out" || fail "speak_words_c (pkg-config) failed"
check_words "$scratch/out" "the C example built with pkg-config"

# The installed Python module, for the Python it was built for.
python=$(sed -n 's/^TOLVANE_PYTHON_EXECUTABLE:INTERNAL=//p' "$build/CMakeCache.txt")
pydir=$(sed -n 's/^TOLVANE_PYTHON_INSTALL_DIR:STRING=//p' "$build/CMakeCache.txt")
if [ -n "$python" ]; then
  expect_file "$prefix/$pydir/tolvane/__init__.py"
  PYTHONPATH="$prefix/$pydir" "$python" -c 'import sys, tolvane; print(tolvane.phonemes(sys.argv[1]))' "$text" \
    > "$scratch/out" || fail "the installed Python module failed"
  grep -q "_sm1IHT" "$scratch/out" || fail "the installed Python module read no SMITH: $(cat "$scratch/out")"
fi

# The installed command, from a prefix that has moved since the install.
mv "$prefix" "$scratch/moved"
prefix=$scratch/moved
"$prefix/bin/tolvane" "$text" > "$scratch/out" || fail "the installed command failed"
grep -q '"SMITH"' "$scratch/out" || fail "the installed command read no SMITH: $(cat "$scratch/out")"
# Without its installed resources the installed command fails and says so,
# rather than reading the build tree's (unless the configured prefix holds
# an installed copy of its own).
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ ! -d "$configured/share/tolvane/Resources" ]; then
  rm -r "$prefix/share/tolvane/Resources"
  status=0
  "$prefix/bin/tolvane" "$text" > /dev/null 2> "$scratch/err" || status=$?
  [ "$status" = 1 ] || fail "the command without resources ended with status $status"
  grep -q "cannot load the resources" "$scratch/err" || fail "no message without resources: $(cat "$scratch/err")"
fi
echo "ok: installed, built the examples both ways and ran them"
