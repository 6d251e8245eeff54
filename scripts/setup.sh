#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where Ormalune builds, then builds it.
#
#   scripts/setup.sh [--sanitize] [--packages] [TARGET...]
#
# Installs the missing packages (as root, or through sudo), configures the build
# folder once and builds TARGETs (default: everything). Run again with nothing
# changed, it builds nothing and prints a line or two. Called by ./play and
# ./check; it never changes the caller's working directory.
#   --sanitize   build-sanitize/ (address and undefined-behaviour sanitizers,
#                RelWithDebInfo) instead of build/ (Release)
#   --packages   only make sure the packages are there
# Environment: ORMALUNE_JOBS overrides the build's parallelism (default: nproc).
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"

# Everything needed to build, test and run, and to playtest without a screen.
# Named in full, so installs skip recommends.
packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format clang-tidy
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libx11-dev
  libxcb1-dev libxcb-shm0-dev
  libbullet-dev libbox2d-dev libglm-dev libpango1.0-dev libcairo2-dev libopenal-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libmd-dev libcli11-dev libcpp-httplib-dev
  libfmt-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-comfortaa fonts-mplus
  xvfb xauth xdotool jq
)

say() { echo "setup: $*" >&2; }

ensure_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "not a Debian system: make sure the equivalents of these are installed: ${packages[*]}"
    return 0
  fi
  # One query for all; a package dpkg has never heard of prints nothing here.
  local installed missing=() p
  installed=" $(dpkg-query -W -f='${Package}=${db:Status-Status} ' "${packages[@]}" 2>/dev/null || true) "
  for p in "${packages[@]}"; do
    [[ $installed == *" $p=installed "* ]] || missing+=("$p")
  done
  ((${#missing[@]})) || return 0

  local sudo=() how=""
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "Ormalune needs these Debian packages; as root, run: apt-get install ${missing[*]}"
      exit 1
    fi
    sudo=(sudo) how=" (through sudo)"
  fi
  say "installing the Debian packages that Ormalune still needs to build, test and run$how: ${missing[*]}"
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

sanitize=0 packages_only=0 targets=()
for arg in "$@"; do
  case $arg in
    --sanitize) sanitize=1 ;;
    --packages) packages_only=1 ;;
    -*) say "unknown option $arg"; exit 2 ;;
    *) targets+=("$arg") ;;
  esac
done

ensure_packages
if ((packages_only)); then exit 0; fi

cd "$root"
if ((sanitize)); then
  dir="build-sanitize"
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMALUNE_SANITIZE=ON)
else
  dir="build"
  config=(-DCMAKE_BUILD_TYPE=Release)
fi

# Once configured, Ninja re-runs CMake by itself when a CMake file or a globbed
# folder changes, so configuring again here would only cost time.
if [[ ! -f $dir/build.ninja ]]; then
  cmake -S . -B "$dir" -G Ninja --log-level=WARNING "${config[@]}"
fi

# Worktrees of this repository share one cache: hash paths relative to the
# checkout, and accept the precompiled header that CMake writes just before use.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
build=(cmake --build "$dir" --parallel "${ORMALUNE_JOBS:-$(nproc)}")
if ((${#targets[@]})); then build+=(--target "${targets[@]}"); fi
"${build[@]}"
