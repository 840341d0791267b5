#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into their own folder and runs
# each one in turn, seeded from fuzz/corpus/<name>; prints executions and
# crashes per fuzzer and fails when any fuzzer found a crash.
#
#   fuzz/run.sh [SECONDS] [NAME...]   run each fuzzer SECONDS (default 60)
#   fuzz/run.sh --long [NAME...]      run each fuzzer 30 minutes
#   fuzz/run.sh --runs N [NAME...]    run each fuzzer N executions
#   fuzz/run.sh --merge [NAME...]     fold what the runs found into the
#                                     committed corpus, minimised
#
# Environment: FUZZ_BUILD (build folder, default build-fuzz), FUZZ_JOBS
# (build parallelism, default 2), FUZZ_WORKERS (processes per fuzzer, each
# with the whole limit and sharing the work folder; default 1; executions
# are summed). Needs clang and libclang-rt-14-dev.
# New corpus entries go to $FUZZ_BUILD/fuzz-work/<name>, crash reproducers to
# $FUZZ_BUILD/fuzz-artifacts/<name>/ (copy them to tests/regress/cases/<name>/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-2}
workers=${FUZZ_WORKERS:-1}
limit=(-max_total_time=60)
merge=0
case "${1:-}" in
  --merge) merge=1; shift ;;
  --long) limit=(-max_total_time=1800); shift ;;
  --runs) limit=(-runs="$2"); shift 2 ;;
  ''|*[!0-9]*) ;;
  *) limit=(-max_total_time="$1"); shift ;;
esac
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(fen position_file game_file uci endgamebase program); fi

max_len() {
  case "$1" in
    position_file) echo 300 ;;
    game_file) echo 2700 ;;
    fen) echo 256 ;;
    uci) echo 1024 ;;
    *) echo 512 ;;
  esac
}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCHESS_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target fuzzers >/dev/null

if [ "$merge" -eq 1 ]; then
  for name in "${names[@]}"; do
    merged="$build/fuzz-merged/$name"
    rm -rf "$merged" && mkdir -p "$merged"
    "$build/bin/${name}_fuzzer" -merge=1 -max_len="$(max_len "$name")" -timeout=20 -close_fd_mask=3 \
      "$merged" "$root/fuzz/corpus/$name" "$build/fuzz-work/$name" >"$build/fuzz-logs/$name.merge.log" 2>&1
    rm -rf "$root/fuzz/corpus/$name" && cp -r "$merged" "$root/fuzz/corpus/$name"
    echo "$name: $(find "$root/fuzz/corpus/$name" -type f | wc -l) corpus files"
  done
  exit 0
fi

failed=0
summary=""
for name in "${names[@]}"; do
  work="$build/fuzz-work/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  dict=()
  if [ -f "$root/fuzz/dict/$name.dict" ]; then dict=(-dict="$root/fuzz/dict/$name.dict"); fi
  status=0
  pids=()
  logs=()
  for worker in $(seq 1 "$workers"); do
    worker_log=$log
    if [ "$workers" -gt 1 ]; then worker_log="${log%.log}.$worker.log"; fi
    logs+=("$worker_log")
    "$build/bin/${name}_fuzzer" "${limit[@]}" "${dict[@]}" -max_len="$(max_len "$name")" -timeout=20 \
      -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$work" "$root/fuzz/corpus/$name" >"$worker_log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[@]}" | awk '{ sum += $1 } END { print sum }')
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "${logs[@]}" | sort -n | tail -1)
  crashes=$(find "$artifacts" -type f | wc -l)
  summary+=$(printf '%-14s %12s executions %8s s  %3s reproducers  exit %s' "$name" "${runs:-?}" "${seconds:-?}" \
    "$crashes" "$status")$'\n'
  if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    failed=1
    grep -hE "property failed|ERROR|SUMMARY|Test unit written" "${logs[@]}" | head -5 || true
  fi
done
printf '%s' "$summary"
exit "$failed"
