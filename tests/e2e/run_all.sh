#!/usr/bin/env bash
# Runs every *_e2e.sh script in this folder against VELDAR_BINARY (default
# build/tools/veldar). Exit status 1 when any script failed, else 77 (which
# CTest reports as skipped) when any was skipped: all of them, without tmux.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"
command -v tmux >/dev/null || { echo "tmux missing: end-to-end scripts skipped"; exit "$E2E_SKIPPED"; }
failed=0
skipped=0
for script in "$here"/*_e2e.sh; do
  echo "== $(basename "$script")"
  bash "$script"
  status=$?
  if [[ $status -eq $E2E_SKIPPED ]]; then
    skipped=1
    echo "SKIPPED: $(basename "$script")"
  elif [[ $status -ne 0 ]]; then
    failed=1
    echo "FAILED: $(basename "$script")"
  fi
done
if [[ $failed -ne 0 ]]; then exit 1; fi
if [[ $skipped -ne 0 ]]; then exit "$E2E_SKIPPED"; fi
exit 0
