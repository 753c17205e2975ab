#!/usr/bin/env bash
# A disposal as a user makes it on the demo company: the main menu, the
# maintenance menu, VLDISP; the punch press (asset 104, bought 1 April 88,
# depreciated through 12/88) sold on 30 June 89 for 9,500; asked for again
# it is announced as disposed and its disposal shown; ESC back to the
# maintenance menu, the main menu and out. A trial depreciation run as of
# 12/89 afterwards marks it as disposed in the period and counts it among
# the disposals, and `veldar dispose --dry-run` finds it disposed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_open_demo
inst="$E2E_INST"
e2e_keys 3
e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_expect 5 20 "1 - Dispose an Asset"
e2e_keys 1

# The asset selection screen.
e2e_expect 4 25 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 6 28 "D I S P O S E   A S S E T"
e2e_expect 8 15 "Enter the VELDAR Number of the Asset to be Disposed:"
e2e_expect 17 15 "Press the ESC Key to Return to the Maintenance Menu"
e2e_expect_cursor 11 39
# Below the diskette's lowest number (101).
e2e_keys 99 Enter
e2e_expect 24 4 "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  100   * * *"
# A number of the range that the diskette does not hold yet (118).
e2e_keys 120 Enter
e2e_expect 24 11 "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *"
e2e_keys 104 Enter

# The disposal screen; the demo company uses all four optional fields, so
# the acquisition date stands on row 11.
e2e_expect 3 28 "D I S P O S E   A S S E T"
e2e_expect 5 3 "VELDAR Number : 00104   Class : M   Description : PUNCH PRESS"
e2e_expect 11 3 "Acquisition Date : 040188      Property : P"
e2e_expect 14 26 "Disposal Date :          000000"
e2e_expect 23 24 "Date is to be entered as MMDDYY"
e2e_expect 25 6 "ESC - Exit            SHIFT/TAB - Prev Field        ENTER - Next Field"
# Before the last depreciation month (12/88) first.
e2e_keys 113088
e2e_expect 24 2 "* * *   176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE   * * *"
e2e_keys 063089 S
e2e_expect 16 56 "S"
e2e_keys 9500.5 Enter
e2e_expect 18 44 "\$     9500.50"
# No credit on the punch press: nothing to recapture.
e2e_expect 20 46 "00000000.00"
e2e_keys Enter
e2e_expect 24 17 "Was the information entered correctly (Y/N) ? Y"
e2e_keys y

# Back at the selection; the same asset again is announced as disposed,
# and after the five-second pause its disposal is offered for correction.
e2e_expect 8 15 "Enter the VELDAR Number of the Asset to be Disposed:"
e2e_keys 104 Enter
e2e_expect 20 14 "* * *   182 - ASSET HAS ALREADY BEEN DISPOSED   * * *"
E2E_WAIT=10 e2e_expect 14 51 "063089"
e2e_expect 18 46 "    9500.50"
e2e_keys Escape

e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_keys 4
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop

# The depreciation run afterwards: the asset marked and counted as disposed.
report="$(dirname "$inst")/report.txt"
"$VELDAR_BINARY" depreciate "$inst/data" --book 1 --as-of 12/89 --report "$report" >/dev/null
grep -q "^00104\*PUNCH PRE 04/01/88" "$report" || e2e_fail "the run does not mark asset 104 as disposed"
grep -q "^LESS DISP:          2 " "$report" || e2e_fail "the run does not count two disposals"
json="$("$VELDAR_BINARY" dispose "$inst/data" --asset 104 --date 063089 --dry-run)"
[[ "$json" == *'"disposal_method":"S","sales_price":9500.5'* && "$json" == *'"already_disposed":true'* ]] ||
  e2e_fail "veldar dispose does not find the disposal: $json"
echo "disposal: passed"
