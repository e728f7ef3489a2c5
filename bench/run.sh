#!/usr/bin/env bash
# Times Kestrale's engines against the tools people compare it with, on one synthetic home.
#
#   bench/run.sh [--scale F] [--seed N] [--runs N] [--tree DIR] [--flat N] [--entries N] [--cards LIST]
#                [--profiles LIST] [--cards-only]
#
# --flat N (default 200000; 0 leaves it out) adds one folder of N files, listed next to gdu and ncdu.
# --entries N (default 0: left out; 1500000 for the "1.5 million entries" rows) adds a home whose
# Documents hold N small files in a branchy tree: measured next to du, listed next to gdu and ncdu,
# and scanned whole.
# The rule-card phase is timed next to one measurement of the home's Library (bench_CardPhaseBench).
# --cards LIST (default "500 1000 2000 4000"; "" leaves it out) scans, for each count, a home whose
# Library/Caches holds that many per-application cache folders above the card's minimum, half of them
# caches of installed applications and a quarter left by uninstalled ones (bench_GenerateEntries cards),
# once with its Applications folder and once without (the cache folders then stand in for
# applications), and prints the time per folder and how much longer each doubling of the folders took:
# a scan that grows faster than its items shows there.
# --profiles LIST (default "500 1000 2000 4000"; "" leaves it out) scans, for each count, a home whose
# ~/.cache/chromium holds that many Chromium profiles, each with the card's caches beside its cookies,
# history, settings and site storage, and Chromium installed (bench_GenerateEntries profiles), the way
# the scan sees a desktop home: every profile is looked through and its folders split between the card
# and the row. Printed the same way; a doubling of the profiles may take at most 2.2 times as long.
# --cards-only runs these two cases alone.
#
# Installs the peers from Debian when they are missing, builds the "bench" preset (Release),
# generates the tree once (kept between runs; delete it to rebuild), then runs every command once
# to warm the cache and --runs more times, and prints the median wall time, the median CPU time
# (user + system), the median peak memory, and our wall time divided by each peer's.
# The duplicate groups of every tool are compared with ours; a difference fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
seed=1
runs=5
tree=""
flat=200000
entries=0
cardCounts="500 1000 2000 4000"
profileCounts="500 1000 2000 4000"
cardsOnly=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --scale) scale="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --tree) tree="$2"; shift 2 ;;
    --flat) flat="$2"; shift 2 ;;
    --entries) entries="$2"; shift 2 ;;
    --cards) cardCounts="$2"; shift 2 ;;
    --profiles) profileCounts="$2"; shift 2 ;;
    --cards-only) cardsOnly=1; shift ;;
    *) echo "usage: $0 [--scale F] [--seed N] [--runs N] [--tree DIR] [--flat N] [--entries N] [--cards LIST] [--profiles LIST] [--cards-only]" >&2; exit 2 ;;
  esac
done
tree="${tree:-${TMPDIR:-/tmp}/kestrale-bench/home-seed$seed-scale$scale}"
mkdir -p "$(dirname "$tree")"
tree="$(realpath -m "$tree")"
benchRoot="$(dirname "$tree")"

# Peers, from the distribution only (the card case alone needs none of them).
missing=()
peers=(gdu ncdu jdupes rmlint fdupes hyperfine)
[[ $cardsOnly -eq 1 ]] && peers=()
for tool in "${peers[@]}"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/bin/time ]] || missing+=(time)
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

targets=(bench_GenerateEntries bench_ScanDriver)
[[ $cardsOnly -eq 1 ]] || targets+=(bench_GenerateHome bench_MeasureDriver bench_ListingDriver bench_DuplicatesDriver
  bench_CardPhaseBench)
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target "${targets[@]}" >/dev/null
bin=build-bench/bench

if [[ $cardsOnly -eq 0 ]]; then
  "$bin/bench_GenerateHome" "$tree" --seed "$seed" --scale "$scale"
fi
flatTree="$benchRoot/flat-$flat"
entriesTree="$benchRoot/entries-$entries"
[[ $cardsOnly -eq 0 && $flat -gt 0 ]] && "$bin/bench_GenerateEntries" "$flatTree" flat "$flat"
[[ $cardsOnly -eq 0 && $entries -gt 0 ]] && "$bin/bench_GenerateEntries" "$entriesTree" tree "$entries"
for count in $cardCounts; do
  "$bin/bench_GenerateEntries" "$benchRoot/cards-$count" cards "$count"
done
for count in $profileCounts; do
  "$bin/bench_GenerateEntries" "$benchRoot/profiles-$count" profiles "$count"
done
personal=("$tree/Desktop" "$tree/Downloads" "$tree/Movies" "$tree/Documents" "$tree/Videos" "$tree/Pictures" "$tree/Music")
minimum=3000000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# time_command NAME CMD...: warm-up run, then $runs timed runs; leaves "wall_ms cpu_ms rss_kb" medians
# in $work/NAME.
time_command() {
  local name="$1"; shift
  "$@" >"$work/$name.out" 2>/dev/null
  : >"$work/$name.runs"
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/$name.time" "$@" >"$work/$name.out" 2>/dev/null
    end=$(date +%s%N)
    awk -v wall="$(( (end - start) / 1000 ))" '
      /User time/ { user = $NF } /System time/ { sys = $NF } /Maximum resident/ { rss = $NF }
      END { printf "%.1f %.1f %d\n", wall / 1000, (user + sys) * 1000, rss }' "$work/$name.time" >>"$work/$name.runs"
  done
  local medians=()
  for column in 1 2 3; do
    medians+=("$(cut -d' ' -f$column "$work/$name.runs" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')")
  done
  echo "${medians[*]}" >"$work/$name"
}

# time_listings PREFIX DIR: our listing of DIR, then gdu's and ncdu's, as PREFIXlisting, PREFIXgdu, PREFIXncdu.
time_listings() {
  time_command "${1}listing" "$bin/bench_ListingDriver" "$2"
  time_command "${1}gdu" gdu -n -p --no-prefix "$2"
  time_command "${1}ncdu" ncdu -0 -o /dev/null "$2"
}

# Prints one table row; the ratio column is our wall time over the peer's.
row() {
  local task="$1" tool="$2" name="$3" ours="$4"
  read -r wall cpu rss <"$work/$name"
  local ratio="-"
  if [[ -n "$ours" ]]; then
    ratio=$(awk -v a="$(cut -d' ' -f1 "$work/$ours")" -v b="$wall" 'BEGIN { printf "%.2f", a / b }')
  fi
  printf "| %-28s | %-26s | %10s | %10s | %10s | %10s |\n" "$task" "$tool" "$wall" "$cpu" \
    "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')" "$ratio"
}

# Groups as sorted lines of sorted paths, whatever the tool's order.
normalize_groups() {
  local group=()
  {
    while IFS= read -r line || [[ -n "$line" ]]; do
      if [[ -z "$line" ]]; then
        if [[ ${#group[@]} -gt 0 ]]; then printf '%s\n' "${group[@]}" | sort | paste -sd'|'; fi
        group=()
      else
        group+=("$line")
      fi
    done
    if [[ ${#group[@]} -gt 0 ]]; then printf '%s\n' "${group[@]}" | sort | paste -sd'|'; fi
  } <"$1" | sort
}

# The card case: each count's home scanned whole, with its Applications folder and without one. Prints
# its table, and fails when doubling the folders more than doubled the time (a quarter more for noise).
time_cards() {
  local count previous="" ratio status=0
  for count in $cardCounts; do
    time_command "cards_apps_$count" "$bin/bench_ScanDriver" "$benchRoot/cards-$count"
    time_command "cards_none_$count" "$bin/bench_ScanDriver" "$benchRoot/cards-$count" "$benchRoot/cards-$count/none"
  done
  echo
  echo "whole scans of homes with N per-application cache folders (median wall ms of $runs runs):"
  printf "| %7s | %15s | %9s | %9s | %23s | %9s | %9s |\n" "folders" "with apps ms" "us each" "x before" \
    "no Applications ms" "us each" "x before"
  printf "|%s|%s|%s|%s|%s|%s|%s|\n" "--------:" "----------------:" "----------:" "----------:" \
    "------------------------:" "----------:" "----------:"
  for count in $cardCounts; do
    local line=("$count")
    for kind in apps none; do
      local wall
      wall=$(cut -d' ' -f1 "$work/cards_${kind}_$count")
      line+=("$wall" "$(awk -v w="$wall" -v n="$count" 'BEGIN { printf "%.0f", w * 1000 / n }')")
      if [[ -n "$previous" ]]; then
        local before
        before=$(cut -d' ' -f1 "$work/cards_${kind}_$previous")
        ratio=$(awk -v a="$wall" -v b="$before" 'BEGIN { printf "%.2f", a / b }')
        if awk -v r="$ratio" -v n="$count" -v p="$previous" 'BEGIN { exit !(r > 1.25 * n / p) }'; then
          echo "the scan of $count folders ($kind) took ${ratio}× that of $previous: it grows faster than its folders" >&2
          status=1
        fi
        line+=("$ratio")
      else
        line+=("-")
      fi
    done
    printf "| %7s | %15s | %9s | %9s | %23s | %9s | %9s |\n" "${line[@]}"
    previous="$count"
  done
  return $status
}

# The profile case: each count's home scanned whole as a desktop home. Prints its table, and fails when
# doubling the profiles took more than 2.2 times as long.
time_profiles() {
  local count previous="" ratio status=0
  for count in $profileCounts; do
    time_command "profiles_$count" "$bin/bench_ScanDriver" --desktop "$benchRoot/profiles-$count"
  done
  echo
  echo "whole scans of homes with N Chromium profiles in ~/.cache/chromium (median wall ms of $runs runs," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)):"
  printf "| %8s | %9s | %9s | %9s |\n" "profiles" "ms" "us each" "x before"
  printf "|%s|%s|%s|%s|\n" "---------:" "----------:" "----------:" "----------:"
  for count in $profileCounts; do
    local wall
    wall=$(cut -d' ' -f1 "$work/profiles_$count")
    ratio="-"
    if [[ -n "$previous" ]]; then
      ratio=$(awk -v a="$wall" -v b="$(cut -d' ' -f1 "$work/profiles_$previous")" 'BEGIN { printf "%.2f", a / b }')
      if awk -v r="$ratio" -v n="$count" -v p="$previous" 'BEGIN { exit !(r > 1.1 * n / p) }'; then
        echo "the scan of $count profiles took ${ratio}× that of $previous: it grows faster than its profiles" >&2
        status=1
      fi
    fi
    printf "| %8s | %9s | %9s | %9s |\n" "$count" "$wall" \
      "$(awk -v w="$wall" -v n="$count" 'BEGIN { printf "%.0f", w * 1000 / n }')" "$ratio"
    previous="$count"
  done
  return $status
}

if [[ $cardsOnly -eq 1 ]]; then
  echo "timing: $runs runs each after one warm-up run (warm cache)" >&2
  status=0
  [[ -z "$cardCounts" ]] || time_cards || status=1
  [[ -z "$profileCounts" ]] || time_profiles || status=1
  exit $status
fi

echo "timing: $runs runs each after one warm-up run (warm cache)" >&2
time_command measure "$bin/bench_MeasureDriver" "$tree"
time_command du du -s -B1 "$tree"
time_listings "" "$tree"
time_command duplicates "$bin/bench_DuplicatesDriver" "${personal[@]}"
time_command jdupes jdupes -r -q -X "size+=:$minimum" "${personal[@]}"
cp "$work/jdupes.out" "$work/jdupes.groups"
time_command rmlint rmlint -T df -o fdupes:stdout -s "$minimum-1000000000000000" "${personal[@]}"
cp "$work/rmlint.out" "$work/rmlint.groups"
time_command fdupes fdupes -r -q -G "$minimum" "${personal[@]}"
cp "$work/fdupes.out" "$work/fdupes.groups"
cp "$work/duplicates.out" "$work/duplicates.groups"
time_command scan "$bin/bench_ScanDriver" "$tree"
# The card phase and one measurement of Library take turns in one process; medians of $runs rounds.
"$bin/bench_CardPhaseBench" "$tree" "$runs" >"$work/cards.out"
if [[ $flat -gt 0 ]]; then
  time_listings flat_ "$flatTree"
fi
if [[ $entries -gt 0 ]]; then
  time_command entries_measure "$bin/bench_MeasureDriver" "$entriesTree"
  time_command entries_du du -s -B1 "$entriesTree"
  time_listings entries_ "$entriesTree/Documents/tree"
  time_command entries_scan "$bin/bench_ScanDriver" "$entriesTree"
fi

status=0
normalize_groups "$work/duplicates.groups" >"$work/ours.sorted"
agreement=()
for peer in jdupes rmlint fdupes; do
  normalize_groups "$work/$peer.groups" >"$work/$peer.sorted"
  if cmp -s "$work/ours.sorted" "$work/$peer.sorted"; then
    agreement+=("$peer: same $(wc -l <"$work/ours.sorted") groups")
  else
    agreement+=("$peer: DIFFERENT groups")
    diff "$work/ours.sorted" "$work/$peer.sorted" | head -10 >&2 || true
    status=1
  fi
done

echo
echo "tree: $tree (scale $scale, seed $seed), $(nproc) cores"
printf "| %-28s | %-26s | %10s | %10s | %10s | %10s |\n" "task" "tool" "wall ms" "CPU ms" "peak MB" "ours/peer"
printf "|%s|%s|%s|%s|%s|%s|\n" "$(printf -- '-%.0s' {1..30})" "$(printf -- '-%.0s' {1..28})" \
  "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..12})"
row "folder measurement" "Kestrale directorySize" measure ""
row "" "du -s -B1" du measure
row "folder listing" "Kestrale inspectDirectory" listing ""
row "" "gdu -n" gdu listing
row "" "ncdu -o /dev/null" ncdu listing
row "duplicates (>= 3 MB)" "Kestrale duplicate engine" duplicates ""
row "" "jdupes -r" jdupes duplicates
row "" "rmlint" rmlint duplicates
row "" "fdupes -r" fdupes duplicates
row "whole scan" "Kestrale scan of the home" scan ""
row "" "du -s -B1 of the same home" du scan
if [[ $flat -gt 0 ]]; then
  task="one folder of $(echo "$flat" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta') files"
  row "$task" "Kestrale inspectDirectory" flat_listing ""
  row "" "gdu -n" flat_gdu flat_listing
  row "" "ncdu -o /dev/null" flat_ncdu flat_listing
fi
if [[ $entries -gt 0 ]]; then
  task="$(awk -v n="$entries" 'BEGIN { if (n % 1000000 == 0 || n % 100000 == 0 && n >= 1000000) printf "%g million entries", n / 1e6; else printf "%d entries", n }')"
  row "$task" "Kestrale directorySize" entries_measure ""
  row "" "du -s -B1" entries_du entries_measure
  row "" "Kestrale inspectDirectory" entries_listing ""
  row "" "gdu -n" entries_gdu entries_listing
  row "" "ncdu -o /dev/null" entries_ncdu entries_listing
  row "" "Kestrale scan of that home" entries_scan ""
  row "" "du -s -B1 of that home" entries_du entries_scan
fi
echo
echo "duplicate groups: ${agreement[*]}"
echo "sizes: ours $(cat "$work/measure.out") bytes in files, du $(cut -f1 "$work/du.out") bytes (du also counts folders)"
echo "whole scan found:"
sed 's/^/  /' "$work/scan.out"
echo "rule-card phase next to one plain measurement of Library (same process, alternating):"
sed 's/^/  /' "$work/cards.out"
if [[ -n "$cardCounts" ]]; then
  time_cards || status=1
fi
if [[ -n "$profileCounts" ]]; then
  time_profiles || status=1
fi
exit $status
