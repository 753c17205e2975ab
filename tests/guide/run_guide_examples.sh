#!/usr/bin/env bash
# tests/guide/run_guide_examples.sh GUIDE VELDAR: runs the examples of the
# bookkeepers' guide (docs/guide.md) in the order the guide gives them, as a
# new user would, so that the guide cannot say what the program does not do.
#
# - A fenced block tagged "sh demo" is run as it stands, in one shell for the
#   whole guide (a variable set in one block is there in the next), in a
#   scratch folder that is also $HOME, so that `veldar demo` makes its
#   installation there. A command that fails fails the test, with the line.
# - A table after "<!-- keys: COMMAND -->" is a key sequence: COMMAND starts
#   in an 80 x 25 tmux session, and for each row the keys of its first cell
#   (each in backquotes: Enter, Esc, Space, Tab, Shift+Tab, Backspace, F1-F12
#   are keys, anything else is typed) are sent and the text of its second
#   cell awaited on the screen; a second cell without backquotes (*VELDAR
#   ends*) awaits the command's end with status 0. Without tmux the key
#   sequences are left out (said so) and the commands still run.
set -euo pipefail
guide=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
veldar=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
wait_seconds=${GUIDE_WAIT:-20}
scratch=$(mktemp -d)
socket="veldar-guide-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The guide's examples as one script: commands as they stand, key rows as
# calls of the functions below, each led by the guide's line number.
awk '
  function q(s) { gsub(/\047/, "\047\\\047\047", s); return "\047" s "\047" }
  function end_keys() { if (keys) { print "guide_keys_end"; keys = 0 } }
  in_sh && /^```/ { in_sh = 0; next }
  in_sh { print; next }
  /^```sh demo[ \t]*$/ { end_keys(); in_sh = 1; print "guide_at " NR; next }
  /^<!-- keys: .* -->[ \t]*$/ {
    end_keys()
    cmd = $0; sub(/^<!-- keys: /, "", cmd); sub(/ -->[ \t]*$/, "", cmd)
    print "guide_keys_begin " NR " " q(cmd); keys = 1; row = 0; next
  }
  keys && /^\|/ {
    row++
    if (row <= 2) next  # the heading and its rule
    n = split($0, cell, "|")
    line = "guide_keys " NR
    rest = cell[2]
    while (match(rest, /`[^`]*`/)) {
      line = line " " q(substr(rest, RSTART + 1, RLENGTH - 2)); rest = substr(rest, RSTART + RLENGTH)
    }
    want = ""
    if (match(cell[3], /`[^`]*`/)) want = substr(cell[3], RSTART + 1, RLENGTH - 2)
    print line " -- " q(want)
    next
  }
  keys { end_keys() }
  END { end_keys() }
' "$guide" >"$scratch/examples.sh"
grep -q '^guide_at ' "$scratch/examples.sh" || { echo "guide: no \"sh demo\" example found" >&2; exit 1; }

mkdir "$scratch/home"
cd "$scratch/home"

guide_at() { GUIDE_LINE=$1; }

screen() { tmux -L "$socket" capture-pane -p -t guide -S 0 -E 24; }

guide_fail() {
  echo "$(basename "$guide"):$GUIDE_LINE: $*" >&2
  if [ -n "${KEYS_ON:-}" ]; then
    echo "---- screen ----" >&2
    screen >&2 || true
    echo "----------------" >&2
  fi
  exit 1
}

guide_keys_begin() {
  GUIDE_LINE=$1
  KEYS_ON=""
  if ! command -v tmux >/dev/null; then
    echo "$(basename "$guide"):$1: tmux missing, key sequence left out" >&2
    return 0
  fi
  KEYS_ON=1
  rm -f "$scratch/status"
  # A private tmux server: the session has this script's HOME and PATH.
  tmux -L "$socket" new-session -d -s guide -x 80 -y 25 \
    "bash -c $(printf '%q' "$2"); echo \$? > '$scratch/status'; sleep 600"
}

guide_keys() {
  GUIDE_LINE=$1
  shift
  [ -n "$KEYS_ON" ] || return 0
  local key
  while [ "$1" != "--" ]; do
    case $1 in
      Enter | Space | Tab | F[0-9] | F1[0-2]) tmux -L "$socket" send-keys -t guide "$1" ;;
      Esc) tmux -L "$socket" send-keys -t guide Escape ;;
      Shift+Tab) tmux -L "$socket" send-keys -t guide BTab ;;
      Backspace) tmux -L "$socket" send-keys -t guide BSpace ;;
      *) tmux -L "$socket" send-keys -t guide -l "$1" ;;
    esac
    sleep 0.05
    shift
  done
  local want=$2 waited=0
  if [ -z "$want" ]; then
    until [ -s "$scratch/status" ]; do
      ((waited < wait_seconds * 10)) || guide_fail "the program did not end"
      sleep 0.1
      waited=$((waited + 1))
    done
    [ "$(cat "$scratch/status")" = 0 ] || guide_fail "the program ended with status $(cat "$scratch/status")"
    return 0
  fi
  until screen | grep -qF -- "$want"; do
    ((waited < wait_seconds * 10)) || guide_fail "expected \"$want\" on the screen"
    sleep 0.1
    waited=$((waited + 1))
  done
}

guide_keys_end() {
  [ -n "$KEYS_ON" ] || return 0
  tmux -L "$socket" kill-server 2>/dev/null || true
  KEYS_ON=""
}

export HOME="$scratch/home"
unset XDG_DATA_HOME VELDAR_HOME TMUX
export PATH="$(dirname "$veldar"):$PATH"
GUIDE_LINE=0
KEYS_ON=""
trap 'guide_fail "the example failed: $BASH_COMMAND"' ERR
set +u
# shellcheck source=/dev/null
source "$scratch/examples.sh"
trap - ERR
echo "guide: every example of $(basename "$guide") works"
