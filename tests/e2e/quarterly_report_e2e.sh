#!/usr/bin/env bash
# The quarterly acquisitions report as a user makes it on the demo company:
# the main menu's reporting menu, the quarterly report, a year that is no
# year (201), then 1988: of the assets the demo placed in service that year
# the building (property type R) is left out, which leaves 85,000 in April
# (second quarter) and 56,000 in November (fourth quarter): 60.28 % and
# 39.72 %, shown as 60.3 and 39.7, under 40 % so without the warning. "P"
# prints the table to the demo's printer file and returns to the reporting
# menu; the report again for 1988, and "D" goes on to the depreciation run
# selection; ESC there to the main menu and out.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_open_demo
e2e_keys 4
e2e_expect 3 27 "R E P O R T I N G   M E N U"
e2e_keys 2

# The year dialogue, preset 86.
e2e_expect 2 32 "R E P O R T I N G"
e2e_expect 3 29 "QUARTERLY ACQUISITIONS"
e2e_expect 10 13 "Enter the Year for Calculating Quarterly Acquisitions"
e2e_expect 13 39 "1986"
e2e_expect 25 21 "Press ESC to Return to Reporting Menu"
e2e_expect_cursor 13 41
e2e_keys A B
e2e_expect 23 25 "* * * 201 - Invalid Year * * *"
e2e_keys 8 8
e2e_expect 13 39 "1988"
e2e_expect 23 20 "Is This the Fiscal Year That You Want?"
e2e_expect 24 31 "Y = YES      N = NO"
e2e_keys Y

result_screen() {
  e2e_expect 3 25 "VELDAR DEMONSTRATION COMPANY"
  e2e_expect 4 27 "Quarterly Acquisition Report"
  e2e_expect 5 28 "For Fiscal Year End 12-88"
  e2e_expect 7 39 "COST BASIS          PERCENTAGE"
  e2e_expect 10 8 "FIRST QUARTER                        0.00                 0.0"
  e2e_expect 12 8 "SECOND QUARTER                  85,000.00                60.3"
  e2e_expect 14 8 "THIRD QUARTER                        0.00                 0.0"
  e2e_expect 16 8 "FOURTH QUARTER                  56,000.00                39.7"
  e2e_expect 17 30 "---------------------         ----------"
  e2e_expect 19 8 "   TOTAL YEAR                  141,000.00               100.0"
  e2e_expect 25 1 "    Enter  D - Depreciation Menu        P - Print       ESC - Reporting Menu"
  [[ "$(e2e_row 23)" != *WARNING* ]] || e2e_fail "a warning under 40 %"
}
result_screen

# Printed, then back at the reporting menu.
e2e_keys P
e2e_expect 12 12 "SET PAPER ALIGNMENT AND PRESS ANY KEY TO START PRINTING"
e2e_keys Space
e2e_expect 3 27 "R E P O R T I N G   M E N U"
report="$E2E_INST/printer.txt"
[[ -f "$report" ]] || e2e_fail "no printed report"
for line in "                         VELDAR DEMONSTRATION COMPANY" \
            "                           For Fiscal Year End 12-88" \
            "     SECOND QUARTER                  85,000.00                60.3     " \
            "        TOTAL YEAR                  141,000.00               100.0     "; do
  grep -qF -- "$line" "$report" || e2e_fail "the printed report lacks \"$line\""
done

# The report again; "D" goes on to the depreciation run selection.
e2e_keys 2
e2e_expect 13 39 "1986"
e2e_keys 8 8
e2e_expect 23 20 "Is This the Fiscal Year That You Want?"
e2e_keys Y
result_screen
e2e_keys D
e2e_expect 4 10 "V E L D A R    -    D e p r e c i a t i o n    E x p e n s e"
e2e_expect 11 30 "ENTER YOUR SELECTION  T"

e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "quarterly report: passed"
