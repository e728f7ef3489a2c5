#!/usr/bin/env bash
# Builds the fuzz targets with clang (the "fuzz" preset) and runs each one for a fixed time, all at once,
# each on a scratch copy of its seed corpus in fuzz/corpus/<target>/.
#
#   bash scripts/fuzz.sh [--seconds N] [target...]      (default: 60 seconds, every target)
#
# A crash, a hang (one input running over 10 seconds), a leak, a broken property or an input that needs
# more than 2 GB stops its target, and the script then fails. What a target found is kept under
# build-fuzz/findings/<target>/ (its log, the input that failed, the inputs it added).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(PurgeHistoryFuzz TrashInfoFuzz PropertyListFuzz IgnoreListFuzz PathNamesFuzz UserDirsFuzz DpkgStatusFuzz
           DesktopEntriesFuzz UnitFilesFuzz)
fi

source scripts/build-env.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

root="$PWD"
run_target() {
  local target="$1" work="$root/build-fuzz/findings/$1"
  rm -rf "$work"
  mkdir -p "$work/added"
  (cd "$work" && "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" added "$root/fuzz/corpus/$target" >log 2>&1)
}

pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  log="build-fuzz/findings/$target/log"
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [[ $status -eq 0 ]]; then
    echo "fuzz: $target: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    failed=1
    echo "fuzz: $target FAILED after ${runs:-?} inputs; the end of its log ($log):"
    grep -E "ERROR|SUMMARY|property failed|Test unit written" "$log" | head -20 || tail -40 "$log"
  fi
done
exit "$failed"
