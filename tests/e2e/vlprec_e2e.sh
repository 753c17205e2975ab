#!/usr/bin/env bash
# A depreciation run as a user starts it: `veldar demo`, the main menu's
# depreciation run, VLPREC's two screens (trial, IRS, no mid-quarter, ending
# 12/87 after a refused 13/87, all classifications, printed), VLDEPREC and
# back to VLPREC, then ESC to the main menu and out. When this build holds no
# VLDEPREC yet its stand-in screen is taken instead and the printed report
# is not checked.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

title="V E L D A R    -    D e p r e c i a t i o n    E x p e n s e"

e2e_open_demo
e2e_keys 1

# Screen 1: run type, books, mid-quarter question, confirmation.
e2e_expect 4 10 "$title"
e2e_expect 1 1 "╔═════"
e2e_expect 12 1 "╠═════"
e2e_expect 2 25 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 7 28 "T   -  Trial Depreciation Run"
e2e_expect 9 28 "F   -  Final Depreciation Run"
e2e_expect 11 30 "ENTER YOUR SELECTION  T"
e2e_expect 13 18 "C a l c u l a t i o n      S e l e c t i o n"
e2e_expect 15 28 "1    Calculate Using IRS Figures"
e2e_expect 16 28 "2    Calculate Using Internal Company Figures"
e2e_expect 17 28 "3    Calculate Using State Figures"
e2e_expect 21 30 "ENTER YOUR SELECTION  1"
e2e_expect 25 27 "ESC to Return to Main Menu"
e2e_keys x
e2e_expect 23 21 "* * * 208 - You Must Enter T or F * * *"
e2e_keys T 9
e2e_expect 23 24 "* * * 207 - Invalid Entry * * *"
e2e_keys 1
e2e_expect 15 28 "1    Calculate Using IRS Figures"
e2e_expect 18 11 "Do You Wish to Use the Modified ACRS Mid-Quarter Convention?"
e2e_expect 19 27 "Y - Yes             N - No"
e2e_expect 23 7 "WRN: Answer 'Yes' if 40% of Your Total Asset Value Was Purchased"
e2e_expect 24 16 "In The Last Quarter of the Current Fiscal Year."
e2e_keys N
e2e_expect 24 20 "Was The Information Entered Correctly?"
e2e_expect 25 27 "Y - Yes             N - No"
e2e_keys Y

# Screen 2: ending date, selection, output, confirmation.
e2e_expect 4 20 "Trial Depreciation Run Using IRS Figures"
e2e_expect 7 15 "Enter the ENDING Date for Calculating Depreciation"
e2e_expect 9 21 "As   MMYY   (MM is Month    YY is Year)"
e2e_expect 11 38 "0000"
e2e_expect 14 22 "Choose Depreciation Selection Method :"
e2e_expect 16 28 "1  -  By Classification Code"
e2e_expect 18 28 "3  -  By DEPARTMENT"
e2e_expect 20 28 "5  -  By SERIAL NO"
e2e_expect 23 19 "Press F1 for Short Year Depreciation Run"
e2e_keys 1387
e2e_expect 23 22 "* * *   122 - INVALID MONTH   * * *"
e2e_keys 1287
e2e_expect 11 38 "1287"
e2e_keys 1
e2e_expect 15 22 "Enter a One Position Classification Code"
e2e_expect 17 18 "or Press ENTER to Calculate ALL Classifications"
e2e_keys Enter
e2e_expect 20 30 "ALL CLASSIFICATIONS"
e2e_expect 24 9 "Select the Desired Output for the Depreciation Expense Report :"
e2e_expect 25 15 "D - Display on Screen      P - Print      B - Both"
e2e_keys P
e2e_expect 23 30 "OUTPUT TO BE PRINTED"
e2e_expect 24 20 "Was The Information Entered Correctly?"
e2e_keys Y

# VLDEPREC, or its stand-in in a build without it.
waited=0
report_checked=no
while :; do
  screen="$(e2e_screen)"
  if grep -qF "Is Not Part Of This Build Yet" <<<"$screen"; then
    echo "vlprec: VLDEPREC is not in this build; the printed report is not checked"
    e2e_keys Enter
    e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
    break
  fi
  if [[ "$(e2e_row 4)" == *"${title:0:20}"* ]]; then
    # Back in VLPREC after the run: the report went to the demo's printer file.
    for line in "TRIAL DEPRECIATION EXPENSE REPORT" "AS OF 12/87" \
                "FOR ALL CLASSIFICATIONS USING  I R S  FIGURES"; do
      grep -qF "$line" "$E2E_INST/printer.txt" || e2e_fail "the printed report lacks \"$line\""
    done
    report_checked=yes
    e2e_expect 11 30 "ENTER YOUR SELECTION  T"
    e2e_keys Escape
    e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
    break
  fi
  if [[ "$(e2e_row 16)" == *"Y - Yes             N - No"* ]]; then
    e2e_keys N  # no further data diskette
  elif grep -qF "Press Any Key To Continue" <<<"$screen"; then
    e2e_keys Space
  fi
  (( waited < 600 )) || e2e_fail "the depreciation run did not come back to VLPREC or the menu"
  sleep 0.1
  waited=$((waited + 1))
done

e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "vlprec: passed (report checked: $report_checked)"
