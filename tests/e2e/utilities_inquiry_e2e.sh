#!/usr/bin/env bash
# The utilities as a user reaches them on the demo company: the main menu's
# utilities, the asset inquiry of the computer bought in April 1989 (its IRS
# books, then its internal books with ENTER), F10 to the next asset, an
# inactive asset refused, back to the utilities menu, one blank owned-asset
# form printed to the demo's printer file, and back to the main menu.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_open_demo
e2e_keys 2

# The utilities menu: no company name before the data diskette is opened.
e2e_expect 4 26 "U T I L I T I E S   M E N U"
e2e_expect 8 29 "F1   Asset Inquiry"
e2e_expect 24 25 "Press ESC to Return to Main Menu"
[[ "$(e2e_row 2)" != *DEMONSTRATION* ]] || e2e_fail "the company name shows before the diskette is open"
e2e_keys F1

e2e_expect 2 24 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 6 29 "ASSET INQUIRY SCREEN"
e2e_expect 9 21 "Enter the Number of the Asset to Query"
# The cursor where the number is typed, through the editor's row-24 indicators.
e2e_expect_cursor 13 37
e2e_keys 103 Enter

# The computer: IRS books first, Section 179 expense 5,000.
e2e_expect 3 29 "ASSET INQUIRY SCREEN"
e2e_expect 5 3 "VELDAR No. :  00103      Class :  E  Description : COMPUTER SYSTEM"
e2e_expect 9 3 "Acquisition Date : 041589  Property : P"
e2e_expect 10 47 "       I R S    B O O K S"
e2e_expect 12 3 "Acquisition Value : \$    12500.00    Depreciation Method : Z"
e2e_expect 14 58 "Sect 179 : \$  5000.00"
e2e_expect 21 33 "WARRANTY Date  : 041591"
e2e_expect 25 1 "F8 - Inquiry Scrn   F9 - Prev Asset   F10 - Next Asset  RETURN - Next Dep Books"
e2e_keys Enter
e2e_expect 10 49 " I N T E R N A L   B O O K S"
e2e_expect 12 3 "Acquired Value : \$       12500.00    Depreciation Method : X"

# The next asset, then the inactive typewriter typed at the prompt.
e2e_keys F10
e2e_expect 5 3 "VELDAR No. :  00104      Class :  M  Description : PUNCH PRESS"
e2e_keys F8
e2e_expect 9 21 "Enter the Number of the Asset to Query"
e2e_keys 110 Enter
e2e_expect 15 12 "* * *   103 - ASSET HAS ALREADY BEEN INACTIVATED   * * *"
e2e_keys Escape

# One blank owned-asset form.
e2e_expect 4 26 "U T I L I T I E S   M E N U"
e2e_expect 2 24 "VELDAR DEMONSTRATION COMPANY"
e2e_keys F4
e2e_expect 5 29 "PRINT BLANK INPUT FORM"
e2e_expect 12 38 "0001"
e2e_keys Enter
e2e_expect 15 10 "Enter  L  for Lease Asset Form  or  O  for Owned Asset Form"
e2e_keys Enter
e2e_expect 4 26 "U T I L I T I E S   M E N U"
report="$E2E_INST/printer.txt"
[[ -f "$report" ]] || e2e_fail "no printed form"
for line in "VELDAR Input Form for Owned Assets" "I R S   B O O K S" \
            "Location :  ______       DEPARTMENT : __________" "S H O R T  Y E A R S"; do
  grep -qF -- "$line" "$report" || e2e_fail "the printed form lacks \"$line\""
done

e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "utilities inquiry: passed"
