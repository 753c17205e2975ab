#!/usr/bin/env bash
# The demo's printer on a named pipe that fails, as a user meets it in a
# trial run with output to the printer (VLPREC: trial, IRS books, 12/89, all
# classifications, output P):
# 1. The pipe's reader takes 300 bytes and goes away while VLDEPREC asks for
#    a further data diskette: answering N prints on, which shows 910 DEVICE
#    FAULT with its READY lines instead of ending the program; ESC goes to
#    the main menu, which works as before, and the suite ends normally.
# 2. Nobody reads the pipe: while the printer waits the screen shows the
#    step the run is at, and after the time-out (printer_timeout) 902
#    DEVICE TIMEOUT; with a reader started, READY opens the pipe again and
#    the run goes on to its end, the printout holding every asset once.
# 3. A broken pipe or another fatal signal from outside still ends the
#    program, with the terminal given back: modes, cursor, normal screen.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_begin
work="$E2E_WORK"
inst="$E2E_INST"
fifo="$work/lp.fifo"
reader=""
trap '[[ -n "$reader" ]] && kill "$reader" 2>/dev/null; e2e_end' EXIT

title="V E L D A R    -    D e p r e c i a t i o n    E x p e n s e"
# Seconds the printer waits for a reader: how long the screen of the run
# waiting for it can be seen, and how long a reader has to come after READY.
printer_timeout=5
# Waits never shorter than the harness's own (CTest gives more on a busy machine).
long_wait=$((E2E_WAIT * 2))

# The demo installation as `veldar demo` makes it, its printer then moved to the pipe.
mkfifo "$fifo"
e2e_open_demo "printer.LPT1=file $fifo" "printer_timeout=$printer_timeout"

# A trial run of the IRS books through 12/89, all classifications, printed only.
trial_run_to_the_printer() {
  e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
  e2e_keys 1
  e2e_expect 4 10 "$title"
  e2e_keys T 1
  e2e_expect 18 11 "Do You Wish to Use the Modified ACRS Mid-Quarter Convention?"
  e2e_keys N
  e2e_expect 24 20 "Was The Information Entered Correctly?"
  e2e_keys Y
  e2e_expect 4 20 "Trial Depreciation Run Using IRS Figures"
  e2e_keys 1289
  e2e_expect 11 38 "1289"
  e2e_keys 1
  e2e_expect 15 22 "Enter a One Position Classification Code"
  e2e_keys Enter
  e2e_expect 20 30 "ALL CLASSIFICATIONS"
  e2e_keys P
  e2e_expect_text "OUTPUT TO BE PRINTED"
  e2e_keys Y
}

# ---- 1. The reader goes away after 300 bytes.
E2E_SESSION="veldar-e2e-printer-gone-$$"
# The reader opens the pipe at once and reads when told to.
{ while [[ ! -e "$work/go" ]]; do sleep 0.05; done; dd bs=1 count=300 status=none > "$work/got"; } \
  < "$fifo" &
reader=$!
e2e_start "$VELDAR_BINARY" demo --install "$inst"
trial_run_to_the_printer
E2E_WAIT=$long_wait e2e_expect 7 12 "Do you wish to include another VELDAR Data Diskette for"
touch "$work/go"
wait "$reader" || true
reader=""
[[ "$(wc -c < "$work/got")" -eq 300 ]] || e2e_fail "the reader did not take 300 bytes"
e2e_keys N
e2e_expect 9 21 "910 - D E V I C E   F A U L T"
e2e_expect 4 26 "VELDAR DEPRECIATION PROGRAM"
e2e_expect 18 28 "Press Any Key When Ready"
e2e_expect 20 27 "ESC"
e2e_keys Escape
# The main menu, working: into the run selection and back, then out.
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 1
e2e_expect 4 10 "$title"
e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop

# ---- 2. Nobody reads the pipe, then somebody does.
E2E_SESSION="veldar-e2e-printer-wait-$$"
e2e_start "$VELDAR_BINARY" demo --install "$inst"
trial_run_to_the_printer
# The run's first screen while the printer waits for its reader.
e2e_expect 22 27 "Loading Depreciation Tables"
e2e_expect 25 25 "      C O M P U T I N G"
E2E_WAIT=$((E2E_WAIT + printer_timeout)) e2e_expect 9 23 "902 - D E V I C E   T I M E O U T"
e2e_expect 18 28 "Press Any Key When Ready"
cat "$fifo" > "$work/printed" &
reader=$!
e2e_keys Space
E2E_WAIT=$long_wait e2e_expect 7 12 "Do you wish to include another VELDAR Data Diskette for"
e2e_keys N
e2e_expect 2 18 "EXPENSE REPORT SUBTOTALED BY CLASSIFICATION CODE"
e2e_keys Space
e2e_expect 2 27 "DEPRECIATION EXPENSE TOTALS"
e2e_keys Space
e2e_expect 4 10 "$title"
wait "$reader" || true
reader=""
report="$work/printed"
grep -q "^GRAND TOTALS:      11 " "$report" || e2e_fail "the printed totals do not count 11 assets"
# An asset line starts with the asset number, then a blank or the disposal "*".
assets="$(grep -c "^00[0-9][0-9][0-9][ *]" "$report" || true)"
distinct="$(grep "^00[0-9][0-9][0-9][ *]" "$report" | sort -u | wc -l)"
[[ "$assets" -eq 11 && "$distinct" -eq 11 ]] || e2e_fail "$assets asset lines printed, $distinct distinct"
[[ "$(grep -c "TRIAL DEPRECIATION EXPENSE REPORT" "$report")" -eq 2 ]] ||
  e2e_fail "the report and subtotal headings are not printed once each"
e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
# ---- 3. Signals that end the program give the terminal back.
for signal in PIPE USR1; do
  E2E_SESSION="veldar-e2e-printer-signal-$signal-$$"
  e2e_start bash -c "'$VELDAR_BINARY' demo --install '$inst'; stty -a | tr ' ' '\n' | grep -x -e echo -e icanon | tr '\n' ' '; echo"
  e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
  # This session's program: the child of the shell its pane runs (a program
  # of an earlier section may still be on its way out under the same name).
  pid=""
  for (( waited = 0; waited < E2E_WAIT * 10; waited++ )); do
    pid="$(pgrep -P "$(e2e_pid)" -f "demo --install" | head -1 || true)"
    [[ -z "$pid" ]] || break
    sleep 0.1
  done
  [[ -n "$pid" ]] || e2e_fail "no program found in the session for SIG$signal"
  kill "-$signal" "$pid"
  for (( waited = 0; waited < E2E_WAIT * 10; waited++ )); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && e2e_fail "SIG$signal did not end the program"
  E2E_WAIT=$long_wait e2e_expect_text "icanon echo"
  looks="$(tmux display-message -p -t "$E2E_SESSION" '#{alternate_on} #{cursor_flag}')"
  [[ "$looks" == "0 1" ]] || e2e_fail "after SIG$signal: alternate screen, cursor shown: $looks"
  e2e_stop
done
echo "printer faults: passed"
