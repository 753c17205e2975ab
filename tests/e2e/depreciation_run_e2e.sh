#!/usr/bin/env bash
# A trial depreciation run as a user makes it on the demo company: the main
# menu's depreciation run, VLPREC (trial, IRS books, no mid-quarter, ending
# 12/89, all classifications, output to screen and printer), then VLDEPREC:
# the screen page of asset lines, END OF DATA DISKETTE, no further diskette,
# the screen subtotals, the totals screen, and back to VLPREC, where a
# classification typed with Shift under the Caps Lock VLDEPREC left on stays
# a capital; ESC to the main menu and out. The printed report is checked for
# its heading and for the computer bought in April 1989 (cost 12,500, 5,000
# of it expensed under Section 179, basis 7,500, 5-year modified cost
# recovery with the half-year convention: 20 % of 7,500 = 1,500 in its first
# year).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

title="V E L D A R    -    D e p r e c i a t i o n    E x p e n s e"

e2e_open_demo
e2e_keys 1

# VLPREC, screen 1: trial run, IRS books, no mid-quarter convention.
e2e_expect 4 10 "$title"
e2e_keys T 1
e2e_expect 18 11 "Do You Wish to Use the Modified ACRS Mid-Quarter Convention?"
e2e_keys N
e2e_expect 24 20 "Was The Information Entered Correctly?"
e2e_keys Y

# Screen 2: ending 12/89, all classifications, output to both.
e2e_expect 4 20 "Trial Depreciation Run Using IRS Figures"
e2e_keys 1289
e2e_expect 11 38 "1289"
e2e_keys 1
e2e_expect 15 22 "Enter a One Position Classification Code"
e2e_keys Enter
e2e_expect 20 30 "ALL CLASSIFICATIONS"
e2e_keys B
e2e_expect 23 22 "OUTPUT TO BE DISPLAYED AND PRINTED"
e2e_keys Y

# VLDEPREC: one screen page of asset lines under its heading.
E2E_WAIT=20 e2e_expect 24 30 "END OF DATA DISKETTE"
e2e_expect 1 25 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 2 24 "TRIAL"
e2e_expect 2 30 "DEPRECIATION EXPENSE REPORT"
e2e_expect 3 31 "AS OF 12/89  FY=12"
e2e_expect 5 19 "FOR ALL CLASSIFICATIONS USING  I R S  FIGURES"
e2e_expect 8 1 "Ast # Cls Desc   Acq Dte     Basis  Meth  Life   Run Dep   YTD  Depr   Total Dep"
e2e_expect 9 1 "00101 B OFFICE B 030586"
e2e_expect 11 1 "00103 E COMPUTER 041589     7500.00 mACRS 5  00     1500        1500        1500"
e2e_expect 25 27 "Press Any Key To Continue"
e2e_keys Space

# DATADISK's question: no further data diskette.
e2e_expect 7 12 "Do you wish to include another VELDAR Data Diskette for"
e2e_expect 9 25 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 11 21 "in this Depreciation Expense Report ?"
e2e_expect 16 25 "   Y - Yes             N - No"
e2e_keys N

# The screen subtotals by classification.
e2e_expect 2 18 "EXPENSE REPORT SUBTOTALED BY CLASSIFICATION CODE"
e2e_expect 3 30 "AS OF  12/89  FY=12"
e2e_expect 8 1 "Class"
e2e_expect 10 1 "E          \$      7,500.00  \$      1,500.00   \$      1,500.00   \$      5,000.00"
e2e_expect 24 1 "Press Any Key To Continue"
e2e_keys Space

# The totals screen.
e2e_expect 2 27 "DEPRECIATION EXPENSE TOTALS"
e2e_expect 3 31 "AS OF 12/89  FY=12"
e2e_expect 5 33 "GRAND TOTALS       LESS DISP        NET TOTALS"
e2e_expect 6 3 "AQUISITION VALUE"
e2e_expect 16 52 "---------"
e2e_expect 23 28 "Press Any Key To Continue"
e2e_keys Space

# Back in VLPREC; the report went to the demo's printer file.
e2e_expect 4 10 "$title"
e2e_expect 11 30 "ENTER YOUR SELECTION  T"
report="$E2E_INST/printer.txt"
[[ -f "$report" ]] || e2e_fail "no printed report"
computer="00103 COMPUTER  04/15/89     12500.00 mACRS 5  00     5000.00      7500.00#00/00"
computer+="         0.00      1500.00      1500.00     1500.00"
for line in "TRIAL DEPRECIATION EXPENSE REPORT" "AS OF 12/89  FY=12" \
            "FOR ALL CLASSIFICATIONS USING  I R S  FIGURES" "SUBTOTALS" "$computer"; do
  grep -qF -- "$line" "$report" || e2e_fail "the printed report lacks \"$line\""
done
grep -q "^GRAND TOTALS:      11 " "$report" || e2e_fail "the printed totals do not count 11 assets"

# VLDEPREC left Caps Lock on: a classification typed with Shift is still a capital.
e2e_keys T 1 N Y
e2e_expect 4 20 "Trial Depreciation Run Using IRS Figures"
e2e_keys 1289 1
e2e_expect 15 22 "Enter a One Position Classification Code"
e2e_keys B
e2e_expect 24 9 "Select the Desired Output for the Depreciation Expense Report :"
e2e_expect 20 40 "B"

e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "depreciation run: passed"
