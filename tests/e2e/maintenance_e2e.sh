#!/usr/bin/env bash
# Asset maintenance as a new user makes it on the demo company: the main
# menu, the maintenance menu, "A"; asset 120, a workstation of class Z
# acquired 1 July 89, personal property, IRS book 10,000 under MACRS over 5
# years (the internal and state books left without a method); a refused
# method on the way; confirmed; ESC back to the maintenance menu and the
# main menu. Then a trial depreciation run as of 12/89 on the IRS books
# prints it with its first year: 10,000 x 2/5 x 1/2 = 2,000.00.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

# ENTER on `1` fields in turn.
enters() {
  local i
  for ((i = 0; i < $1; i++)); do e2e_keys Enter; done
}

e2e_open_demo
inst="$E2E_INST"
e2e_keys 3
e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_expect 11 20 "A - Add or Change an Asset"
e2e_keys a

# The asset-number entry.
e2e_expect 3 19 "A S S E T   E N T R Y   A N D   C H A N G E"
e2e_expect 14 17 "Asset Numbers On This Data Diskette : 00101 To 00250"
e2e_keys 99 Enter
e2e_expect 24 4 "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  100   * * *"
e2e_keys 120 Enter

# The asset's screen: the demo uses the four optional fields and the
# short-year contribution fields.
e2e_expect 3 32 "A D D   A S S E T"
e2e_expect 5 3 "VELDAR No. :  00120"
e2e_expect 10 3 "Books Kept : IRS  INTERNAL  STATE"
e2e_keys Z "E2E WORKSTATION" Enter
enters 7  # location, two captioned fields, four optional fields
e2e_expect 23 24 "Date is to be entered as MMDDYY"
e2e_keys 070189
e2e_expect 23 4 "P X Y Z - Personal"
e2e_keys P
enters 13  # the contribution fields, the credit, the user fields, the dates

# The IRS book: a method the catalogue does not know first.
e2e_expect 7 32 "I R S   B O O K S"
e2e_keys 10000 Enter Q
e2e_expect_text "324 - INVALID DEPRECIATION METHOD"
e2e_keys Z Enter 5 Enter
enters 9
# The internal and state books as they stand.
e2e_expect 7 27 "I N T E R N A L   B O O K S"
enters 13
e2e_expect 7 30 "S T A T E   B O O K S"
enters 13
e2e_expect 24 17 "Was the information entered correctly (Y/N) ? Y"
e2e_keys y

# Back at the entry; the asset is there for F9 from the next number.
e2e_expect 3 19 "A S S E T   E N T R Y   A N D   C H A N G E"
e2e_keys 121 Enter
e2e_expect 3 32 "A D D   A S S E T"
e2e_keys Escape
e2e_expect 3 19 "A S S E T   E N T R Y   A N D   C H A N G E"
e2e_keys F9
e2e_expect 5 3 "VELDAR No. :  00120"
e2e_expect 5 40 "Description : E2E WORKSTATION"
e2e_keys Escape Escape

e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_keys 4
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"

# The trial run on the IRS books as of 12/89, all classifications, printed.
e2e_keys 1
e2e_expect 11 30 "ENTER YOUR SELECTION  T"
e2e_keys T 1 N Y
e2e_expect 7 15 "Enter the ENDING Date for Calculating Depreciation"
e2e_keys 1289 1 Enter
e2e_expect 20 30 "ALL CLASSIFICATIONS"
e2e_keys P Y
waited=0
until [[ "$(e2e_row 11)" == *"ENTER YOUR SELECTION  T"* ]]; do
  if [[ "$(e2e_row 16)" == *"Y - Yes             N - No"* ]]; then
    e2e_keys N  # no further data diskette
  elif e2e_screen | grep -qF "Press Any Key To Continue"; then
    e2e_keys Space
  fi
  (( waited < 600 )) || e2e_fail "the depreciation run did not come back to VLPREC"
  sleep 0.1
  waited=$((waited + 1))
done
e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop

line="$(grep '^00120 ' "$inst/printer.txt" | tr -d '\r' || true)"
[[ "$line" == "00120 E2E WORKS 07/01/89     10000.00 mACRS 05 00 "* ]] ||
  { echo "e2e: the report's line of asset 120 is \"$line\"" >&2; exit 1; }
[[ "$line" == *"      2000.00      2000.00     2000.00" ]] ||
  { echo "e2e: asset 120 is not depreciated 2,000.00: \"$line\"" >&2; exit 1; }
echo "maintenance: passed"
