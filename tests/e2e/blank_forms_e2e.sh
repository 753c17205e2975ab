#!/usr/bin/env bash
# The blank input forms on a printer that takes its lines slowly (a command
# that waits two seconds before it reads): every line is sent at once, and
# VLUTILY waits for the printer to take them under its printing screen. F1
# pressed then is the forms' own: it halts them until a key, and the
# utilities menu that follows stays as it is (F1 there would open the asset
# inquiry). The form reaches the printer whole.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_begin
printed="$E2E_WORK/forms.txt"
e2e_open_demo "printer.LPT1=command sleep 2; cat > '$printed'"
e2e_start "$VELDAR_BINARY" demo --install "$E2E_INST"
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 2
e2e_expect 4 26 "U T I L I T I E S   M E N U"
e2e_keys F4
e2e_expect 12 38 "0001"
e2e_keys Enter
e2e_expect 15 10 "Enter  L  for Lease Asset Form  or  O  for Owned Asset Form"
e2e_keys Enter
e2e_expect 5 21 "PRINTING 0001 BLANK VELDAR INPUT FORMS"
e2e_expect 10 24 "F1"
e2e_keys F1
e2e_expect 19 26 "PRINTING TEMPORARILY HALTED"
e2e_expect 21 27 "Press Any Key To Continue"
e2e_keys x
e2e_expect 4 26 "U T I L I T I E S   M E N U"
# Long enough for a key left over to have opened the inquiry.
sleep 1
[[ "$(e2e_screen)" != *"ASSET INQUIRY SCREEN"* ]] || e2e_fail "F1 reached the utilities menu"
e2e_expect 4 26 "U T I L I T I E S   M E N U"
grep -qF "VELDAR Input Form for Owned Assets" "$printed" || e2e_fail "the form was not printed"
grep -qF "S H O R T  Y E A R S" "$printed" || e2e_fail "the form was not printed to its end"

e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "blank forms: passed"
