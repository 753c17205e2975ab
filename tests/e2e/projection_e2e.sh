#!/usr/bin/env bash
# The depreciation projection as a user makes it on the demo company: the
# main menu's reporting menu, the projection of one asset number (00103, the
# computer bought on 15 April 1989) to screen and printer, no mid-quarter
# convention, then VLLIFE: its screen with the three kept books, a key, no
# further data diskette, and back to the reporting menu; then to the main
# menu and out. The projection, worked by the rules:
#   IRS: modified cost recovery, 5 years, half-year convention, on the basis
#        12,500 - 5,000 Section 179 = 7,500: 20 %, 32 %, 19.2 %, 11.52 %,
#        11.52 %, 5.76 % (IRS Publication 946, Table A-1), cumulative
#        1,500.00, 3,900.00, 5,340.00, 6,204.00, 7,068.00, 7,500.00;
#   internal: sum of the years' digits with the half-year convention on
#        12,500: 5/15 of it is 4,166.67, half of that 2,083.335, whose exact
#        half cent rounds down: 2,083.33;
#   state: as IRS on 12,500: 2,500.00 in 1989.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_open_demo
e2e_keys 4
e2e_expect 3 27 "R E P O R T I N G   M E N U"
e2e_expect 7 22 "1 - Depreciation Projection"
e2e_keys 1

# The reporting menu's questions for the projection: one asset number, both outputs.
e2e_expect 3 18 "D E P R E C I A T I O N   P R O J E C T I O N"
e2e_keys 4
e2e_expect 15 14 "Enter The VELDAR Asset Number :"
e2e_expect_cursor 15 46
e2e_keys 103 Enter
e2e_expect 17 35 "Output To :"
e2e_keys B

# VLLIFE: the mid-quarter question, then the asset on the screen.
e2e_expect 12 11 "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?"
e2e_expect 23 7 "NOTE : Answer (Y)es if 40% of Your Total Asset Value Was Purchased"
e2e_keys N
e2e_expect 1 26 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 2 26 "DEPRECIATION PROJECTION REPORT"
e2e_expect 3 26 "FOR VELDAR ASSET NUMBER  00103"
e2e_expect 6 1 "00103   E   MAIN    COMPUTER SYS  ACCOUNTING              04/15/89   00/00/00"
e2e_expect 8 6 "     IRS         INTERNAL        STATE"
e2e_expect 10 6 "C/B     7500   C/B    12500   C/B    12500"
e2e_expect 11 6 "METHOD mACRS   METHOD X-SYD   METHOD mACRS"
e2e_expect 16 1 "YEAR    TOTAL DEP.     TOTAL DEP.     TOTAL DEP."
e2e_expect 17 1 "1989      1,500.00       2,083.33       2,500.00"
e2e_expect 18 1 "1990      3,900.00"
e2e_expect 22 1 "1994      7,500.00"
e2e_expect 25 1 "F1 -Pause     F10-Abort   Press Any Key to Continue"
e2e_keys Space

# The single asset is done: no further data diskette.
e2e_expect 10 15 "Do you wish to enter another VELDAR Data Diskette?"
e2e_expect 14 29 "Answer  Y  or  N  ==>"
e2e_keys N
e2e_expect 3 27 "R E P O R T I N G   M E N U"

report="$E2E_INST/printer.txt"
[[ -f "$report" ]] || e2e_fail "no printed report"
row=" 1989         $(printf '%14s' 1,500.00)          $(printf '%14s' 2,083.33)"
row+="          $(printf '%14s' 2,500.00)"
for line in "DEPRECIATION PROJECTION REPORT" "FOR VELDAR ASSET NUMBER  00103" \
            "00103        E        MAIN          COMPUTER SYSTEM" "$row"; do
  grep -qF -- "$line" "$report" || e2e_fail "the printed projection lacks \"$line\""
done
if grep -q "^ 1995 " "$report"; then e2e_fail "the printed projection goes on past 1994"; fi

e2e_keys 3
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "projection: passed"
