#!/usr/bin/env bash
# The terminal machine in a real terminal: the frame in box characters, keys
# as tmux sends them decoded to PC keys, ESC answered at once, a terminal too
# small told so, and the terminal given back after a signal.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_begin
inst="$E2E_WORK"
mkdir -p "$inst/a"
printf 'drive.A = a\ncurrent_drive = A\n' > "$inst/INSTALL.CFG"

e2e_start "$VELDAR_BINARY" run KEYTEST --install "$inst"
e2e_expect 1 1 "╔══════"
e2e_expect 22 80 "╝"
e2e_expect 3 30 "K E Y   T E S T"

keys_read=0
check_key() {  # tmux key name, text shown
  e2e_keys "$1"
  keys_read=$((keys_read + 1))
  e2e_expect 12 30 "KEY: $2"
  e2e_expect 16 30 "KEYS READ: $keys_read"
}
check_key F1 "EXTENDED 59"
check_key F10 "EXTENDED 68"
check_key BTab "EXTENDED 15"
check_key Left "EXTENDED 75"
check_key Right "EXTENDED 77"
check_key Up "EXTENDED 72"
check_key Down "EXTENDED 80"
check_key IC "EXTENDED 82"
e2e_expect 14 30 "FLAGS: 128"   # Insert toggled the BIOS Insert flag
check_key DC "EXTENDED 83"
check_key M-1 "EXTENDED 120"
check_key M-5 "EXTENDED 124"
check_key Enter "CHARACTER 13"
check_key BSpace "CHARACTER 8"
check_key Tab "CHARACTER 9"
check_key x "CHARACTER 120"
# Caps Lock set by the program (F2 in KEYTEST): letters arrive as capitals,
# typed with Shift or not.
check_key F2 "EXTENDED 60"
e2e_expect 14 30 "FLAGS: 192"
check_key x "CHARACTER 88"
check_key X "CHARACTER 88"
check_key 7 "CHARACTER 55"
check_key F2 "EXTENDED 60"
check_key x "CHARACTER 120"
# ESC alone arrives at once (no waiting for a sequence behind it).
E2E_WAIT=1 check_key Escape "CHARACTER 27"
e2e_keys Escape
e2e_expect_exit 0
e2e_stop

# A terminal smaller than 80 x 25 is told so; the program still takes its
# keys, and ends as it would.
E2E_SESSION="veldar-e2e-small-$$"
E2E_STATUS_FILE="$(mktemp)"; rm -f "$E2E_STATUS_FILE"
tmux new-session -d -s "$E2E_SESSION" -x 60 -y 20 \
  "'$VELDAR_BINARY' run KEYTEST --install '$inst'; echo \$? > '$E2E_STATUS_FILE'; sleep 600"
sleep 0.3
e2e_expect 1 1 "VELDAR needs a terminal of at least 80 columns and 25 rows;"
e2e_expect 2 1 "this one has 60 x 20. Please make it larger."
e2e_keys Escape Escape
e2e_expect_exit 0
e2e_stop

# A signal ends the program with the terminal given back: the shell echoes again.
E2E_SESSION="veldar-e2e-signal-$$"
e2e_start bash -c "'$VELDAR_BINARY' run KEYTEST --install '$inst'; stty -a | tr ' ' '\n' | grep -x -e echo -e icanon | tr '\n' ' '; echo"
e2e_expect 3 30 "K E Y   T E S T"
kill -TERM "$(pgrep -f "run KEYTEST --install $inst" | head -1)"
e2e_expect_text "icanon echo"
e2e_stop
# Shared variables handed in by file come out byte for byte, control bytes and NUL included.
E2E_SESSION="veldar-e2e-shared-$$"
printf 'VELDAR-SHARED 3\n5\nB:\033\000\014\n0\n\n2\n\r\n\n' > "$inst/in.shared"
e2e_start "$VELDAR_BINARY" run KEYTEST --install "$inst" --shared "$inst/in.shared" \
  --shared-out "$inst/out.shared"
e2e_expect 3 30 "K E Y   T E S T"
e2e_keys Escape Escape
e2e_expect_exit 0
cmp "$inst/in.shared" "$inst/out.shared" || e2e_fail "the shared variables changed"
e2e_stop
echo "terminal e2e: passed"
