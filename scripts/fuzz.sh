#!/usr/bin/env bash
# Builds the libFuzzer targets (every qz-engine/fuzz/*.cpp, industrial-engineering/fuzz/*.cpp and
# desktop/fuzz/*.cpp) with clang in the tree build-fuzz and runs each briefly from its seed corpus;
# fails when one finds a crash, a leak or undefined behaviour. The runs share a time budget of FUZZ_SECONDS
# (default 60) and run side by side; crash inputs are left in the tree's artifacts/. FUZZ_DIR names
# the tree (default build-fuzz); the test script points it at its sanitizer tree.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
dir=${FUZZ_DIR:-build-fuzz}
budget=${FUZZ_SECONDS:-60}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi

# Each target: its name and the folder holding its sources.
names=()
homes=()
for home in qz-engine/fuzz industrial-engineering/fuzz desktop/fuzz; do
  for src in "$home"/*.cpp; do
    [ -e "$src" ] || continue
    names+=("$(basename "$src" .cpp)")
    homes+=("$home")
  done
done
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets"
  exit 0
fi

if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQZ_FUZZ=ON -DQZ_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target "${names[@]}"

# The budget is shared out; targets run in parallel, a few at a time.
n=${#names[@]}
jobs=$(nproc)
rounds=$(( (n + jobs - 1) / jobs ))
per=$(( budget / rounds ))
[ "$per" -gt 30 ] && per=30
[ "$per" -lt 5 ] && per=5

mkdir -p "$dir/artifacts" "$dir/logs"
failed=()
pids=()
run_one() {
  local name=$1 home=$2
  local work="$dir/corpus/$name" seeds="$home/corpus/$name" dict="$home/$name.dict"
  mkdir -p "$work"
  local args=(-max_total_time="$per" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
              -artifact_prefix="$dir/artifacts/$name-")
  [ -f "$dict" ] && args+=(-dict="$dict")
  local corpora=("$work")
  [ -d "$seeds" ] && corpora+=("$seeds")
  "$dir/bin/$name" "${args[@]}" "${corpora[@]}" >"$dir/logs/$name.log" 2>&1
}

i=0
while [ $i -lt $n ]; do
  batch=()
  pids=()
  for ((k = 0; k < jobs && i < n; k++, i++)); do
    run_one "${names[$i]}" "${homes[$i]}" &
    pids+=($!)
    batch+=("${names[$i]}")
  done
  for k in "${!pids[@]}"; do
    name=${batch[$k]}
    if wait "${pids[$k]}"; then
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$name.log" | grep -o '[0-9]*$' || true)
      echo "fuzz: $name ok (${runs:-?} runs in ${per}s)"
    else
      echo "fuzz: $name FAILED; the end of its log ($dir/logs/$name.log):" >&2
      tail -n 60 "$dir/logs/$name.log" >&2
      failed+=("$name")
    fi
  done
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failing targets: ${failed[*]}" >&2
  exit 1
fi
