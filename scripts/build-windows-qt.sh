#!/usr/bin/env bash
# Builds Qt (qtbase: Core, Gui, Widgets, Test, the windows and offscreen platform plugins,
# the Windows Vista style) for 64-bit Windows with the project's MinGW-w64 toolchain, from
# Debian's qt6-base source package of the same version as the host's Qt tools (moc, rcc,
# uic), which the cross build uses. Prints the installation folder as its last line.
#
# The result is kept in ${CORVANE_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
# in a folder named by the Qt version and a hash of the build options, and reused while it
# exists. It is built elsewhere and renamed into place only when complete, so a failed or
# interrupted build leaves nothing that a later run trusts. A lock lets one run build while
# another waits and then reuses the result.
#
# Fetching the source needs root (or sudo): scripts/fetch-debian-source.sh adds a deb-src
# entry for the archive the machine already uses and removes it again. The source is kept
# in the cache.
# CORVANE_JOBS caps the build jobs (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
jobs=${CORVANE_JOBS:-$(nproc)}
cache=${CORVANE_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake
# The build tree, the staged installation and the source peak at about 1,250 MB.
needed_mb=2500

say() { echo "build-windows-qt: $*" >&2; }
die() {
  say "$*"
  exit 1
}

need_tool() { # need_tool COMMAND DEBIAN_PACKAGE
  command -v "$1" >/dev/null ||
    die "$1 is missing (Debian package $2; scripts/install-deps.sh installs it)"
}
package_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }
# The Windows Qt must be the version of the host's moc, rcc and uic.
source_version=$(package_version qt6-base-dev-tools) ||
  die "qt6-base-dev-tools is not installed (scripts/install-deps.sh installs it)"
qt_version=${source_version#*:}
qt_version=${qt_version%%[+~-]*}

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=$host_cmake_dir
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Modules and plugins the program does not use. Debian's source leaves out the tablet
  # header, and the cross build must not pick up the host's libraries through pkg-config.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_androiddeployqt=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  # Qt's own copies of its third-party libraries, so that nothing else needs shipping.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF
)
compilers="$(package_version g++-mingw-w64-x86-64-posix || true) $(package_version mingw-w64-x86-64-dev || true)"
options_hash=$(printf '%s\n' "qt6-base $source_version" "mingw-w64 $compilers" "${options[@]}" |
  sha256sum | cut -c1-12)
name=qt-$qt_version-win64-$options_hash
prefix=$cache/$name
stamp=corvane-qt-build.txt

if [ -f "$prefix/$stamp" ]; then
  echo "$prefix"
  exit 0
fi

need_tool cmake cmake
need_tool ninja ninja-build
need_tool x86_64-w64-mingw32-gcc-posix gcc-mingw-w64-x86-64-posix
need_tool x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need_tool x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
need_tool dpkg-source dpkg-dev
need_tool xz xz-utils
need_tool flock util-linux
[ -f "$host_cmake_dir/Qt6/Qt6Config.cmake" ] && [ -x /usr/lib/qt6/libexec/moc ] ||
  die "the host's Qt 6 tools are missing (Debian packages qt6-base-dev and qt6-base-dev-tools)"

mkdir -p "$cache" || die "cannot create the cache folder $cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  say "another run is building Qt in $cache; waiting for it"
  flock 9
fi
if [ -f "$prefix/$stamp" ]; then
  echo "$prefix"
  exit 0
fi
# Whatever an interrupted run left behind is not trusted, and nobody else holds the lock.
rm -rf "$cache"/.work-* "$prefix"

free_mb() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
have_mb=$(free_mb "$cache")
[ "$have_mb" -ge "$needed_mb" ] ||
  die "the disk holding $cache is too full: the build needs ${needed_mb} MB, ${have_mb} MB are free"

work=$(mktemp -d "$cache/.work-XXXXXX")
cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ "$(free_mb "$cache")" -lt 100 ]; then
    say "the disk holding $cache is full"
  fi
  rm -rf "$work"
  exit "$status"
}
# The long steps run in a process group of their own, which a signal ends at once:
# bash would otherwise run its trap only after the step had finished.
step=
run_step() { # run_step COMMAND...: output to the log
  set -m
  "$@" >>"$log" 2>&1 &
  step=$!
  set +m
  local status=0
  wait "$step" || status=$?
  step=
  return "$status"
}
on_signal() {
  if [ -n "$step" ]; then
    kill -TERM -- "-$step" 2>/dev/null || true
    wait "$step" 2>/dev/null || true
  fi
  exit "$1"
}
trap cleanup EXIT
trap 'on_signal 130' INT
trap 'on_signal 143' TERM

# The source package, fetched once and kept: qt6-base_<version>.dsc and its tarballs.
sources=$cache/sources
dsc=$sources/qt6-base_${source_version#*:}.dsc
if [ ! -f "$dsc" ]; then
  say "fetching the source package qt6-base $source_version"
  "$here/scripts/fetch-debian-source.sh" qt6-base "${source_version#*:}" "$sources" ||
    die "fetching the source package qt6-base $source_version failed"
fi
[ -f "$dsc" ] || die "the source package qt6-base $source_version is missing from $sources"

log=$cache/$name.log
: >"$log"
say "building Qt $qt_version for Windows with $jobs jobs (log: $log)"
started=$(date +%s)
if ! run_step dpkg-source -x "$dsc" "$work/source"; then
  # On a full disk the clean-up says so, and the download is kept.
  [ "$(free_mb "$cache")" -ge 100 ] || exit 1
  # A damaged download is fetched again by the next run.
  rm -f "$sources"/qt6-base_*
  tail -n 5 "$log" >&2
  die "unpacking the source package from $sources failed; the next run fetches it again"
fi
run_step cmake -G Ninja -S "$work/source" -B "$work/build" --toolchain "$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" &&
  run_step cmake --build "$work/build" -j "$jobs" &&
  DESTDIR=$work/stage run_step cmake --install "$work/build" || {
  grep -m 20 -E '(^| )(error|Error):|^FAILED:|CMake Error' "$log" >&2 || tail -n 20 "$log" >&2
  die "building Qt failed; the whole log is $log"
}
printf 'Qt %s for 64-bit Windows, built from Debian source package qt6-base %s\nwith MinGW-w64 %s\n\n' \
  "$qt_version" "$source_version" "$compilers" >"$work/stage$prefix/$stamp"
printf '%s\n' "${options[@]}" >>"$work/stage$prefix/$stamp"
mv -T "$work/stage$prefix" "$prefix"
say "built in $(($(date +%s) - started)) s"
echo "$prefix"
