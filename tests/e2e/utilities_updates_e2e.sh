#!/usr/bin/env bash
# The utilities that write the register, as a user makes them on a copy of
# the demo company, each checked with `veldar data dump`: a global change of
# the location MAIN to HQ (four active assets change, the inactive
# typewriter keeps MAIN, nothing else changes), the inactivation of the
# office furniture and its reactivation with F7, and the IRS amounts of the
# punch press set to zero.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tmux_harness.sh"

e2e_begin
work="$E2E_WORK"

dump() { "$VELDAR_BINARY" data dump "$E2E_INST/data" > "$1"; }
# field ASSET NAME FILE: a top-level field of one asset in a dump.
field() {
  python3 -c 'import json,sys
d = json.load(open(sys.argv[3]))
a = [x for x in d["assets"] if x["asset_number"] == sys.argv[1]][0]
print(a[sys.argv[2]])' "$1" "$2" "$3"
}

e2e_open_demo
dump "$work/before.json"
e2e_keys 2
e2e_expect 4 26 "U T I L I T I E S   M E N U"

# Global field change: location MAIN to HQ.
e2e_keys F3
e2e_expect 6 30 "GLOBAL FIELD CHANGE"
e2e_expect 8 25 "Select Which Data Field To Change"
e2e_keys 2
e2e_expect 8 32 "CHANGE Location"
e2e_keys MAIN Enter
e2e_keys HQ Enter
e2e_expect 18 30 " 4  RECORDS CHANGED"
e2e_keys Enter
e2e_expect 8 25 "Select Which Data Field To Change"
e2e_keys Escape
e2e_expect 4 26 "U T I L I T I E S   M E N U"
dump "$work/changed.json"
python3 - "$work/before.json" "$work/changed.json" <<'EOF' || e2e_fail "the global change wrote the wrong fields"
import json, sys
before = {a["asset_number"]: a for a in json.load(open(sys.argv[1]))["assets"]}
after = {a["asset_number"]: a for a in json.load(open(sys.argv[2]))["assets"]}
changed = sorted(n for n in before if before[n] != after[n])
assert changed == ["00101", "00103", "00105", "00109"], changed
for n in changed:
    b, a = dict(before[n]), dict(after[n])
    assert b.pop("location_code") == "MAIN" and a.pop("location_code") == "HQ", n
    assert a == b, n
assert after["00110"]["location_code"] == "MAIN"
EOF

# Inactivate the office furniture, then reactivate it with F7.
e2e_keys F2
e2e_expect 6 32 "INACTIVATE ASSET"
e2e_keys 105 Enter
e2e_expect 5 3 "VELDAR No. :  00105      Class :  F  Description : OFFICE FURNITURE"
e2e_expect 25 16 "Is this the Asset you wish to Inactivate (Y/N)?"
e2e_keys y
e2e_expect 15 23 "ASSET 00105 HAS BEEN INACTIVATED"
dump "$work/inactive.json"
[[ "$(field 00105 status "$work/inactive.json")" == I ]] || e2e_fail "asset 105 is not inactive"
e2e_keys 105 Enter
e2e_expect 15 12 "* * *   103 - ASSET HAS ALREADY BEEN INACTIVATED   * * *"
e2e_expect 16 20 "Press the  F7  Key to Reactivate Asset"
e2e_keys F7
e2e_expect 15 23 "ASSET 00105 HAS BEEN REACTIVATED"
dump "$work/active.json"
cmp -s "$work/changed.json" "$work/active.json" || e2e_fail "reactivation did not restore the register"
e2e_keys Escape

# Zero the IRS amounts of the punch press.
e2e_expect 4 26 "U T I L I T I E S   M E N U"
e2e_keys F5
e2e_expect 3 27 "ZERO DEPRECIATION AMOUNTS"
e2e_keys Y N N
e2e_expect 20 23 "ARE THE BOOKS SELECTED CORRECT (Y/N) ?"
e2e_keys Y
e2e_expect 9 35 "IRS"
e2e_keys 4
e2e_expect 12 22 "Enter a Five Position VELDAR Asset Number"
e2e_keys 104 Enter
e2e_expect 24 20 "Was the information entered correctly ?"
e2e_keys Y
e2e_expect 10 24 "Number of Assets Processed is  1"
e2e_keys Space
e2e_expect 8 18 "Select the Depreciation Books to Set to Zero"
e2e_keys Escape
e2e_expect 4 26 "U T I L I T I E S   M E N U"
dump "$work/zeroed.json"
python3 - "$work/active.json" "$work/zeroed.json" <<'EOF' || e2e_fail "zeroing wrote the wrong fields"
import json, sys
before = {a["asset_number"]: a for a in json.load(open(sys.argv[1]))["assets"]}
after = {a["asset_number"]: a for a in json.load(open(sys.argv[2]))["assets"]}
assert sorted(n for n in before if before[n] != after[n]) == ["00104"]
irs = after["00104"]["books"]["1"]
for f in ("ytd_depreciation", "total_depreciation", "adjustment_amount", "last_dep_date",
          "adjustment_date", "run_depreciation", "prior_total_depreciation"):
    assert irs[f] == 0, f
assert irs["book_cost"] == 85000
assert after["00104"]["books"]["2"] == before["00104"]["books"]["2"]
assert after["00104"]["mid_quarter_flag"] == "N"
EOF

e2e_keys Escape
e2e_expect 3 25 "V E L D A R   M A I N   M E N U"
e2e_keys 5
e2e_expect_exit 0
e2e_stop
echo "utilities updates: passed"
