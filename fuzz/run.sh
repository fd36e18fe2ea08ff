#!/usr/bin/env bash
# Fuzzes every target (or the ones named) for a given time each, all at once, one core each.
#
#   fuzz/run.sh 600                 # every target for 10 minutes
#   fuzz/run.sh 60 layout armature  # two of them for a minute
#
# Builds the targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ (installing clang when it is missing). Each target starts from its committed
# corpus in fuzz/corpus/<name>/ and keeps what it learns in build-fuzz/corpus/<name>/; a crash
# is written to build-fuzz/findings/<name>/ (add it to the committed corpus once it is fixed).
# The log of each run is build-fuzz/logs/<name>.log; the last lines report the executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(save_file_bytes save_json layout armature numeric_entry)

if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
fi
scripts/install-deps.sh

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DLT_FUZZ=ON -DLT_BUILD_TESTS=OFF -DLT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${FUZZ_BUILD_JOBS:-4}" --target $(printf 'fuzz_%s ' "${targets[@]}")

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LIFETRADER_NO_URL_OPEN=1
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/logs
pids=()
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
  # -rss_limit_mb: a loader that asks for gigabytes is a finding, not a slow run.
  build-fuzz/fuzz/fuzz_"$name" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name/" >"build-fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then result="no finding"; else result="FINDING (see build-fuzz/findings/$name/)"; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "$name: $runs executions, $result"
done
exit $status
