#!/usr/bin/env bash
# Runs every *_e2e.sh script in this folder against VELDAR_BINARY (default
# build/tools/veldar); skipped as a whole when tmux is missing. Exit status 1
# when any script failed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v tmux >/dev/null || { echo "tmux missing: end-to-end scripts skipped"; exit 0; }
failed=0
for script in "$here"/*_e2e.sh; do
  echo "== $(basename "$script")"
  if ! bash "$script"; then
    failed=1
    echo "FAILED: $(basename "$script")"
  fi
done
exit "$failed"
