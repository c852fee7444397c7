#!/usr/bin/env bash
# fuzz.sh TARGET [SECONDS]: runs libFuzzer on one of the targets in tests/game/fuzz/. A finding lands in
# build/fuzz/runs/; mend it, then add it as a line of the target's corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
corpus=tests/game/fuzz/corpus/${1-}.txt
[[ -f $corpus ]] || { echo "usage: fuzz.sh $(basename -s .txt tests/game/fuzz/corpus/* | paste -sd '|') [SECONDS]" >&2; exit 2; }

source tools/scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" libclang-rt-dev
build_preset fuzz tarvexo-fuzz

run=build/fuzz/runs/$1
mkdir -p "$run"
awk -v folder="$run" '{ file = folder "/seed-" NR; printf "%s", $0 > file; close(file) }' "$corpus"
FUZZ_TARGET=$1 build/fuzz/bin/tarvexo-fuzz "$run" -artifact_prefix="$run-" -max_total_time="${2:-600}" \
    -max_len=16384 -timeout=20 -detect_leaks=0 -print_final_stats=1
