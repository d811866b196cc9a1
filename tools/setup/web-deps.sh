#!/usr/bin/env bash
# Prepares the web build: installs the compiler to WebAssembly, the browser the
# web test drives and the source packages' build tools (packages/web.txt), then
# builds the C libraries the web front end links (SDL2, SDL2_ttf with FreeType,
# SDL2_image, utf8proc) from Debian's own source packages, once,
# into a cache outside the clone keyed by their versions:
#   ${XDG_CACHE_HOME:-~/.cache}/pitchquiz-web/KEY/{include,lib,share}
# Prints that folder as its last line. The web preset finds it through
# PQ_WEB_PREFIX (tools/setup/web-build.sh passes it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
start=$(date +%s)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# The tools (emscripten, chromium, dpkg-dev for apt-get source).
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$here/packages-web/web.txt" | grep -v '^$' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}" >&2
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Source packages come from the same release as the binaries: add a deb-src
# entry for it when there is none.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "web-deps: adding deb-src entries for $codename" >&2
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/pitchquiz-web-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  "${sudo_cmd[@]}" apt-get update -qq
fi

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
sources=(freetype libsdl2 libsdl2-ttf libsdl2-image utf8proc)
versions=()
for src in "${sources[@]}"; do
  v=$(apt-cache showsrc "$src" | awk '/^Version:/ {print $2; exit}')
  [ -n "$v" ] || { echo "web-deps: no source package $src" >&2; exit 1; }
  versions+=("$src=$v")
done
emver=$(dpkg-query -W -f='${Version}' emscripten)
# Raise the recipe number when the build options below change: a new key, a new build.
recipe=2
key=$(printf '%s\n' "${versions[@]}" "emscripten=$emver" "recipe=$recipe" | sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/pitchquiz-web"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "web-deps: libraries ready (${versions[*]})" >&2
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache/build.XXXXXX" 2>/dev/null || { mkdir -p "$cache"; mktemp -d "$cache/build.XXXXXX"; })
trap 'rm -rf "$work"' EXIT
# Built in place; the folder counts only once .complete is written at the end.
rm -rf "$prefix" && mkdir -p "$prefix"
stage="$prefix"
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))

fetch() {  # fetch SRC: unpacks the source package into $work/SRC, prints its folder
  # apt checks the files against the release's signed index; the .dsc's own
  # signature (a maintainer's key, not installed) is not needed for that.
  if ! (cd "$work" && mkdir -p "$1" && cd "$1" && apt-get source -qq --download-only "$1" >"../$1.fetch.log" 2>&1 &&
        dpkg-source -x ./*.dsc tree >>"../$1.fetch.log" 2>&1); then
    echo "web-deps: cannot fetch or unpack the source package $1:" >&2
    tail -20 "$work/$1.fetch.log" >&2
    exit 1
  fi
  echo "$work/$1/tree"
}
build() {  # build SRC CMAKE-ARGS...: configures (checks answered from packages-web/SRC.cmake), builds, installs
  local src=$1; shift
  local tree; tree=$(fetch "$src") || exit 1
  local seed=()
  [ -f "$here/packages-web/$src.cmake" ] && seed=(-C "$here/packages-web/$src.cmake")
  local t0; t0=$(date +%s)
  emcmake cmake -S "$tree" -B "$work/$src/build" -G Ninja "${seed[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" \
    -DCMAKE_FIND_ROOT_PATH="$stage" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$src.configure.log" 2>&1 ||
    { tail -40 "$work/$src.configure.log" >&2; exit 1; }
  cmake --build "$work/$src/build" -j"$jobs" >"$work/$src.build.log" 2>&1 || { tail -40 "$work/$src.build.log" >&2; exit 1; }
  cmake --install "$work/$src/build" >/dev/null
  echo "web-deps: $src built in $(( $(date +%s) - t0 )) s" >&2
}

build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
build utf8proc -DUTF8PROC_ENABLE_TESTING=OFF

printf '%s\n' "${versions[@]}" "emscripten=$emver" >"$stage/VERSIONS"
touch "$stage/.complete"
echo "web-deps: libraries built in $(( $(date +%s) - start )) s into $prefix" >&2
echo "$prefix"
