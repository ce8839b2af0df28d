#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang in build-fuzz and runs each, niced, for a number of
# runs or of minutes. What a run finds is kept: inputs that reach new code in
# build-fuzz/corpus/<target>/, faults (crash, hang, leak, memory beyond the limit) in
# build-fuzz/findings/<target>/. The seeds are made anew by our own writers each time.
#
#   scripts/fuzz.sh [--runs N | --minutes M] [target ...]
#
# Targets: picture soundcover settings pathlist album wmf emf (all when none is named). The default is
# 100000 runs each. Exits with 1 when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(picture soundcover settings pathlist album wmf emf)
limit=(-runs=100000)
targets=()
while (($#)); do
  case "$1" in
    --runs) limit=(-runs="$2"); shift 2 ;;
    --minutes) limit=(-max_total_time=$(($2 * 60))); shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=("${all_targets[@]}")

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  [[ $(id -u) == 0 ]] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
scripts/install-deps.sh

build=build-fuzz
# Debug keeps Qt's and our assertions; -O1 keeps the runs fast enough.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPIXARO_FUZZ=ON -DPIXARO_TESTS=OFF >/dev/null
nice cmake --build "$build" --target make_fuzz_seeds "${targets[@]/#/fuzz_}"
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp"
"$build/tests/fuzz/make_fuzz_seeds" "$build/seeds"

export UBSAN_OPTIONS="print_stacktrace=1"
# Every run writes its input to a file: keep those in memory.
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm
found=0
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings" "$build/logs"
  folders=("$corpus" "$build/seeds/$target")
  [[ -d tests/fuzz/corpus/$target ]] && folders+=("tests/fuzz/corpus/$target")
  log="$build/logs/$target.log"
  echo "== $target: ${limit[*]}, log in $log"
  status=0
  # A picture may take up to the decoder's limit of 1024 MB; the sanitizers need room beside it.
  # Painting one that large takes seconds under the sanitizers, and more on a busy machine.
  nice -n 19 "$build/tests/fuzz/fuzz_$target" "${limit[@]}" -timeout=120 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 "${folders[@]}" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if ((status)); then
    found=1
    summary+=("$(printf '%-9s %10s runs %7s runs/s  FOUND: %s' "$target" "${runs:-?}" "${speed:-?}" \
      "$(ls -t "$findings" | head -1)")")
    grep -m1 -E "ERROR|SUMMARY|runtime error" "$log" || true
  else
    summary+=("$(printf '%-9s %10s runs %7s runs/s  corpus %s files' "$target" "$runs" "$speed" \
      "$(find "$corpus" -type f | wc -l)")")
  fi
done
printf '%s\n' "${summary[@]}"
exit $found
