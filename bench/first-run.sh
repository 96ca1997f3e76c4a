#!/usr/bin/env bash
# The first-run example as a whole process: wall time, peak memory and simulated frames per
# wall-clock second. Needs the release build (scripts/run makes it); GNU time gives the peak.
set -euo pipefail
cd "$(dirname "$0")/.."
vorta=build/release/vorta
runs=${1:-5}
for run in $(seq "$runs"); do
  data_dir=$(mktemp -d)
  start=$(date +%s.%N)
  if [ -x /usr/bin/time ]; then
    summary=$(/usr/bin/time -f '%M' -o "$data_dir/peak" "$vorta" --data-dir "$data_dir" --seconds 75 \
      --input examples/first-run.txt --until-popup LevelCompleted --summary 2>/dev/null)
    peak_kib=$(cat "$data_dir/peak")
  else
    summary=$("$vorta" --data-dir "$data_dir" --seconds 75 --input examples/first-run.txt \
      --until-popup LevelCompleted --summary 2>/dev/null)
    peak_kib="?"
  fi
  end=$(date +%s.%N)
  frames=$(grep -o '"frames":[0-9]*' <<<"$summary" | cut -d: -f2)
  awk -v s="$start" -v e="$end" -v f="$frames" -v p="$peak_kib" -v r="$run" 'BEGIN {
    w = e - s; printf "run %d: %.3f s wall, %d frames, %.0f frames/s, %.1f us/frame, peak %s KiB\n",
      r, w, f, f / w, w * 1e6 / f, p }'
  rm -rf "$data_dir"
done
