#!/usr/bin/env bash
# Drives the real `veldar` in a tmux session, as a person at an 80 x 25
# terminal would: start it, send keys, look at the screen.
#
# Source this file, then:
#   e2e_begin                 open the script: skip it (status E2E_SKIPPED, 77,
#                             which CTest reports as skipped) when tmux is
#                             missing; E2E_WORK a fresh folder, removed with the
#                             session when the script ends (a script with more
#                             to clean up sets its own EXIT trap ending in e2e_end)
#   e2e_open_demo [KEY=VALUE...]
#                             e2e_begin unless done; `veldar demo` makes the demo
#                             installation E2E_INST (E2E_WORK/demo) and its main
#                             menu is waited for. Given settings, the suite is
#                             then left and each KEY line of INSTALL.CFG set to
#                             "KEY = VALUE", for the script to start it anew.
#   e2e_start CMD...          start CMD in a fresh detached 80 x 25 session
#   e2e_keys KEY...           tmux send-keys names: Enter Escape F1 BTab Left "text" ...;
#                             the next e2e_expect... first waits for the screen
#                             (or the cursor) to change from what it was before
#                             the keys, so that it cannot pass on the screen the
#                             keys were typed at
#   e2e_screen                the pane as text, 25 lines
#   e2e_row N                 row N (from 1) of the pane
#   e2e_expect ROW COL TEXT   wait up to E2E_WAIT seconds (default 5) for TEXT at (ROW, COL)
#   e2e_expect_text TEXT      wait for TEXT anywhere on the screen
#   e2e_expect_cursor ROW COL wait for the visible cursor at (ROW, COL), then
#                             see it stay there for a second (a field editor
#                             redraws its indicators on row 24 meanwhile)
#   e2e_expect_exit STATUS    wait for the command to end with STATUS
#   e2e_stop                  kill the session
# A failed expectation prints the screen and exits the script with status 1.
#
# VELDAR_BINARY names the executable (default: build/tools/veldar under the
# repository). The session's name is unique per script run.

E2E_SKIPPED=77
E2E_SESSION="veldar-e2e-$$"
E2E_WAIT="${E2E_WAIT:-5}"
E2E_STATUS_FILE=""
E2E_WORK=""
E2E_INST=""
# The screen and cursor before the keys no expectation has waited for yet.
E2E_BEFORE_KEYS=""
E2E_KEYS_UNSEEN=0
: "${VELDAR_BINARY:=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/tools/veldar}"

e2e_start() {
  E2E_STATUS_FILE="$(mktemp)"
  rm -f "$E2E_STATUS_FILE"
  local cmd
  printf -v cmd '%q ' "$@"
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "$cmd; echo \$? > '$E2E_STATUS_FILE'; sleep 600"
  E2E_KEYS_UNSEEN=0
  # Let the program draw its first screen.
  sleep 0.3
}

# The screen as text and where the cursor is, to tell one moment from another.
e2e_look() {
  e2e_screen
  tmux display-message -p -t "$E2E_SESSION" '#{cursor_flag} #{cursor_y} #{cursor_x}'
}

e2e_keys() {
  local k
  if (( ! E2E_KEYS_UNSEEN )); then
    E2E_BEFORE_KEYS="$(e2e_look)"
    E2E_KEYS_UNSEEN=1
  fi
  for k in "$@"; do
    tmux send-keys -t "$E2E_SESSION" "$k"
    sleep 0.05
  done
}

e2e_screen() { tmux capture-pane -p -t "$E2E_SESSION" -S 0 -E 24; }

e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_fail() {
  echo "e2e: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2
  echo "----------------" >&2
  e2e_stop
  exit 1
}

# After keys: wait for what they changed before anything is looked for.
e2e_await_keys() {
  (( E2E_KEYS_UNSEEN )) || return 0
  E2E_KEYS_UNSEEN=0
  local waited=0
  while [[ "$(e2e_look)" == "$E2E_BEFORE_KEYS" ]]; do
    if (( waited >= E2E_WAIT * 10 )); then e2e_fail "the screen did not change after the keys"; fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

e2e_expect() {
  local row="$1" col="$2" text="$3" waited=0 line
  e2e_await_keys
  while :; do
    line="$(e2e_row "$row")"
    # Columns count characters, not bytes: the frame is drawn in UTF-8.
    if [[ "${line:$((col - 1)):${#text}}" == "$text" ]]; then return 0; fi
    if (( waited >= E2E_WAIT * 10 )); then
      e2e_fail "expected \"$text\" at row $row, column $col"
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

e2e_expect_text() {
  local text="$1" waited=0
  e2e_await_keys
  until e2e_screen | grep -qF -- "$text"; do
    if (( waited >= E2E_WAIT * 10 )); then e2e_fail "expected \"$text\" on the screen"; fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

# "ROW COL" of the cursor, counted from 1, or "hidden".
e2e_cursor() {
  tmux display-message -p -t "$E2E_SESSION" \
    '#{?cursor_flag,#{e|+:#{cursor_y},1} #{e|+:#{cursor_x},1},hidden}'
}

e2e_expect_cursor() {
  local want="$1 $2" waited=0 seen
  e2e_await_keys
  until [[ "$(e2e_cursor)" == "$want" ]]; do
    if (( waited >= E2E_WAIT * 10 )); then
      e2e_fail "expected the cursor at row $1, column $2; it is at $(e2e_cursor)"
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  for (( waited = 0; waited < 20; waited++ )); do
    sleep 0.05
    seen="$(e2e_cursor)"
    [[ "$seen" == "$want" ]] || e2e_fail "the cursor left row $1, column $2 for $seen"
  done
}

e2e_expect_exit() {
  local want="$1" waited=0
  # The end of the program is its own sign that the keys arrived.
  E2E_KEYS_UNSEEN=0
  while [[ ! -s "$E2E_STATUS_FILE" ]]; do
    if (( waited >= E2E_WAIT * 10 )); then e2e_fail "the program did not end"; fi
    sleep 0.1
    waited=$((waited + 1))
  done
  local got
  got="$(cat "$E2E_STATUS_FILE")"
  [[ "$got" == "$want" ]] || e2e_fail "exit status $got, expected $want"
}

# The process id of the program running in the session's pane.
e2e_pid() { pgrep -P "$(tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')" | head -1; }

e2e_stop() {
  E2E_KEYS_UNSEEN=0
  tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true
  [[ -n "$E2E_STATUS_FILE" ]] && rm -f "$E2E_STATUS_FILE"
}

e2e_end() {
  e2e_stop
  [[ -n "$E2E_WORK" ]] && rm -rf "$E2E_WORK"
  return 0
}

e2e_begin() {
  command -v tmux >/dev/null || { echo "tmux missing: skipped"; exit "$E2E_SKIPPED"; }
  E2E_WORK="$(mktemp -d)"
  E2E_INST="$E2E_WORK/demo"
  trap 'e2e_end' EXIT
}

e2e_open_demo() {
  [[ -n "$E2E_WORK" ]] || e2e_begin
  e2e_start "$VELDAR_BINARY" demo --install "$E2E_INST"
  e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
  (( $# > 0 )) || return 0
  e2e_keys 5
  e2e_expect_exit 0
  e2e_stop
  local setting key value
  for setting in "$@"; do
    key="${setting%%=*}"
    value="${setting#*=}"
    sed -i -e "s|^$key = .*|$key = $value|" "$E2E_INST/INSTALL.CFG"
    grep -qxF "$key = $value" "$E2E_INST/INSTALL.CFG" || { echo "e2e: no $key in INSTALL.CFG" >&2; exit 1; }
  done
}
