#!/usr/bin/env bash
# Runs clang-tidy with the list in .clang-tidy over every source the Release build compiles,
# in parallel, and prints each warning once. Exits non-zero if there is any.
#
#   scripts/tidy.sh [FILE...]    the named sources only (default: all of src, tests, tools, bench)
# Environment: ORMALUNE_JOBS sets the parallelism (default: nproc).
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
cd "$root"

scripts/setup.sh
# clang cannot read GCC's precompiled headers, so the tidy run gets the compile commands without
# them: every source then has to include what it uses, as it should anyway.
db="build/tidy"
mkdir -p "$db"
jq 'map(select(.file | test("cmake_pch") | not)
        | .command |= (sub(" -include [^ ]*cmake_pch\\.hxx"; "") | sub(" -Winvalid-pch"; "")))' \
  build/compile_commands.json >"$db/compile_commands.json.new"
mv "$db/compile_commands.json.new" "$db/compile_commands.json"

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(jq -r '.[].file' "$db/compile_commands.json" | sort)
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# GCC's own warning flags are unknown to clang; they are GCC's business, not a finding. A
# coroutine that starts its own next round looks endless to clang, and GCC's -Wall already
# catches the recursion that really is.
printf '%s\0' "${files[@]}" | xargs -0 -r -n 4 -P "${ORMALUNE_JOBS:-$(nproc)}" \
  sh -c 'clang-tidy -p "$0" --quiet --extra-arg=-Wno-unknown-warning-option \
           --extra-arg=-Wno-infinite-recursion "$@" \
           >"$(mktemp -p "'"$out"'")" 2>&1 || true' "$db"

# A header's warning comes once from every source that includes it: print each one once.
found="$(cat "$out"/* | grep -E '^[^ ].*: (warning|error): ' | sort -u || true)"
if [[ -n $found ]]; then
  echo "$found"
  echo "tidy: $(wc -l <<<"$found") findings; fix them or, where one is wrong, say why beside a NOLINT" >&2
  exit 1
fi
echo "tidy: ${#files[@]} sources, no findings" >&2
