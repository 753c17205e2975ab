#!/usr/bin/env bash
# A newcomer's first run: `veldar demo` creates the demo installation, shows
# the main menu in its frame and colours, goes to the reporting menu and
# back, and leaves the suite, which then names the folder; a second start
# leaves the installation as it is.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_open_demo
inst="$E2E_INST"
e2e_expect 1 1 "╔══════════"
e2e_expect 1 80 "╗"
e2e_expect 12 1 "║"
e2e_expect 22 1 "╚"
e2e_expect 22 80 "╝"
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_expect 5 27 "VELDAR DEMONSTRATION COMPANY"
e2e_expect 7 24 "1 - Depreciation Run"
e2e_expect 13 24 "4 - Reporting Menu"
e2e_expect 15 24 "5 - Leave VELDAR"
e2e_expect 25 27 "ESC to Leave VELDAR"

# A key the menu does not offer is refused on row 23.
e2e_keys 9
e2e_expect 23 19 "* * *   Please Press 1, 2, 3, 4 or 5   * * *"

# To the reporting menu and back.
e2e_keys 4
e2e_expect 3 27 "R E P O R T I N G   M E N U"
e2e_expect 7 22 "1 - Depreciation Projection"
e2e_expect 9 22 "2 - Quarterly Acquisitions Report"
e2e_expect 22 1 "╚══════"
e2e_keys 1
e2e_expect 3 18 "D E P R E C I A T I O N   P R O J E C T I O N"
e2e_expect 8 22 "2 - One DEPARTMENT"
e2e_keys Escape
e2e_expect 3 27 "R E P O R T I N G   M E N U"
e2e_keys 3
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"

# The maintenance menu shows the adjustment range of the sample company.
e2e_keys 3
e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_keys 2
e2e_expect 8 10 "Asset Numbers On This Data Diskette :"
e2e_expect 8 49 "00101  To  00250"
e2e_expect 10 49 "None"
e2e_keys Escape
e2e_expect 3 25 "M A I N T E N A N C E   M E N U"
e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"

e2e_keys 5
e2e_expect_exit 0
# Told when the menus have ended, on the terminal's first lines: nothing was
# printed before the menus, where they would have covered it at once.
e2e_expect 1 1 "The demo installation is in $inst, created now"
e2e_expect 2 1 "(settings in INSTALL.CFG, printed reports in printer.txt;"
e2e_stop

for f in INSTALL.CFG programs/VLMENU.EXE programs/VLLIFE.EXE programs/VLDRIVE1.VLD \
         data/COMPANY1.VLD data/MASTER1.VLD data/MASTER2.VLD; do
  [[ -s "$inst/$f" ]] || { echo "e2e: $f missing from the demo installation" >&2; exit 1; }
done

# A second start changes nothing that is there.
echo "# my own note" >> "$inst/INSTALL.CFG"
before="$(cat "$inst/INSTALL.CFG"; md5sum < "$inst/data/MASTER1.VLD")"
e2e_start "$VELDAR_BINARY" demo --install "$inst"
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys Escape
e2e_expect_exit 0
e2e_stop
after="$(cat "$inst/INSTALL.CFG"; md5sum < "$inst/data/MASTER1.VLD")"
[[ "$before" == "$after" ]] || { echo "e2e: a second demo start changed the installation" >&2; exit 1; }

# Today's company: the second data diskette in drive B.
for f in data-today/COMPANY1.VLD data-today/MASTER1.VLD data-today/MASTER2.VLD; do
  [[ -s "$inst/$f" ]] || { echo "e2e: $f missing from the demo installation" >&2; exit 1; }
done
e2e_start "$VELDAR_BINARY" demo --install "$inst" --today
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_expect 5 29 "HARBOR LIGHT SUPPLY CO."
e2e_keys Escape
e2e_expect_exit 0
e2e_stop
echo "demo: passed"
