#!/usr/bin/env bash
# Compares what two builds of `veldar` write for the same runs, byte for byte:
# the trial and final reports, both master files after final runs, the
# JSON lines of `veldar project` and its printed report (--report), the
# register's dump (JSON and CSV) and the files `data create` makes from the
# reference's dump, on the generated 99,999-asset register (and its
# three-book form, which the projection's report benchmark uses) and on
# data/sample_register.json (as it is, and with whole-unit amounts).
#
#   bench/compare_outputs.sh REFERENCE_VELDAR NEW_VELDAR [WHOLE_COMMAND_BENCH]
#
# WHOLE_COMMAND_BENCH writes the generated register (default: the one built
# beside NEW_VELDAR), projection_report_bench beside it the three-book one.
# Prints one line per comparison; exits 1 when any differ. The printed
# reports carry today's date: do not run it across midnight.
set -euo pipefail
ref=$(realpath "$1")
new=$(realpath "$2")
bench=${3:-$(dirname "$new")/../bench/whole_command_bench}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=0

same() {  # same LABEL FILE_A FILE_B
  if cmp -s "$2" "$3"; then
    echo "same       $1"
  else
    echo "DIFFERENT  $1"
    differ=1
  fi
}

# A fresh copy of register $1 for build $2 ("ref" or "new"), in $work/$2/data.
fresh() {
  rm -rf "$work/$2/data"
  mkdir -p "$work/$2"
  cp -r "$1" "$work/$2/data"
}

# run_reported BUILD REPORT OUT ARGS...: build BUILD ("ref" or "new") runs
# `veldar ARGS... --report $work/BUILD/REPORT`, its messages and, when it
# fails, its exit status in $work/BUILD/OUT, so that both are compared.
run_reported() {
  local build=$1 report=$2 out=$3
  shift 3
  local veldar=$ref
  [ "$build" = new ] && veldar=$new
  "$veldar" "$@" --report "$work/$build/$report" \
    >"$work/$build/$out" 2>&1 || echo "exit $?" >>"$work/$build/$out"
}

# compare_depreciate LABEL REGISTER ARGS...: one run by each build on its own
# copy; the report and, for --final, both master files compared.
compare_depreciate() {
  local label=$1 register=$2
  shift 2
  for build in ref new; do
    fresh "$register" "$build"
    run_reported "$build" report.txt out.txt depreciate "$work/$build/data" "$@"
  done
  same "$label: report" "$work/ref/report.txt" "$work/new/report.txt"
  same "$label: messages" "$work/ref/out.txt" "$work/new/out.txt"
  for f in MASTER1.VLD MASTER2.VLD COMPANY1.VLD; do
    same "$label: $f" "$work/ref/data/$f" "$work/new/data/$f"
  done
}

compare_project() {
  local label=$1 register=$2
  shift 2
  "$ref" project "$register" "$@" >"$work/ref-project.jsonl" 2>&1 || true
  "$new" project "$register" "$@" >"$work/new-project.jsonl" 2>&1 || true
  same "$label: project" "$work/ref-project.jsonl" "$work/new-project.jsonl"
}

# compare_project_report LABEL REGISTER ARGS...: the printed projection.
compare_project_report() {
  local label=$1 register=$2
  shift 2
  for build in ref new; do
    run_reported "$build" projection.txt project-out.txt project "$register" "$@"
  done
  same "$label: project report" "$work/ref/projection.txt" "$work/new/projection.txt"
  same "$label: project report messages" "$work/ref/project-out.txt" "$work/new/project-out.txt"
}

# compare_register LABEL REGISTER: `data dump` as JSON and CSV, and `data
# create` (as stored) from the reference build's dump.
compare_register() {
  local label=$1 register=$2
  for build in ref new; do
    local veldar=$ref
    [ "$build" = new ] && veldar=$new
    mkdir -p "$work/$build"
    "$veldar" data dump "$register" >"$work/$build/dump.json" 2>&1 || echo "exit $?" >>"$work/$build/dump.json"
    "$veldar" data dump "$register" --csv "$work/$build/dump.csv" >/dev/null 2>&1 || echo "exit $?" >>"$work/$build/dump.csv"
  done
  same "$label: data dump" "$work/ref/dump.json" "$work/new/dump.json"
  same "$label: data dump --csv" "$work/ref/dump.csv" "$work/new/dump.csv"
  for build in ref new; do
    local veldar=$ref
    [ "$build" = new ] && veldar=$new
    rm -rf "$work/$build/created"
    # A build from before the register's rules takes every register as stored.
    local as_stored=()
    "$veldar" data create --help 2>/dev/null | grep -q -- --as-stored && as_stored=(--as-stored)
    "$veldar" data create "$work/$build/created" --from "$work/ref/dump.json" "${as_stored[@]}" \
      >/dev/null 2>&1 || true
  done
  for f in COMPANY1.VLD MASTER1.VLD MASTER2.VLD; do
    same "$label: data create $f" "$work/ref/created/$f" "$work/new/created/$f"
    same "$label: data create $f as dumped" "$register/$f" "$work/new/created/$f"
  done
}

# The generated register.
"$bench" --make-register "$work/generated"
compare_register "generated" "$work/generated"
compare_depreciate "generated, trial" "$work/generated" --book 1 --as-of 12/89
compare_depreciate "generated, final" "$work/generated" --book 1 --as-of 12/89 --final
compare_project "generated" "$work/generated"
mkdir -p "$work/ref" "$work/new"
compare_project_report "generated" "$work/generated"
"$(dirname "$bench")/projection_report_bench" --make-register "$work/three-books"
compare_project "generated, three books" "$work/three-books"
for select in all class=G location=LOC15; do
  compare_project_report "generated, three books, $select" "$work/three-books" --select "$select"
done
compare_project_report "generated, three books, mid-quarter" "$work/three-books" --mid-quarter

# The sample company, with cents and in whole units.
"$new" data create "$work/sample" --from "$here/data/sample_register.json" >/dev/null 2>&1
sed 's/"cents_flag": *"N"/"cents_flag": "Y"/' "$here/data/sample_register.json" >"$work/whole.json"
"$new" data create "$work/whole" --from "$work/whole.json" >/dev/null 2>&1
for register in sample whole; do
  compare_register "$register" "$work/$register"
  for book in 1 2 3; do
    for as_of in 12/89 06/90; do
      for kind in trial final; do
        args=(--book "$book" --as-of "$as_of")
        [ "$kind" = final ] && args+=(--final)
        compare_depreciate "$register, book $book, $as_of, $kind" "$work/$register" "${args[@]}"
      done
    done
    compare_depreciate "$register, book $book, mid-quarter, final" "$work/$register" \
      --book "$book" --as-of 12/89 --mid-quarter --final
    compare_depreciate "$register, book $book, by location" "$work/$register" \
      --book "$book" --as-of 12/89 --select location=MAIN
  done
  compare_project "$register" "$work/$register"
  compare_project "$register, mid-quarter" "$work/$register" --mid-quarter
  for select in all asset=00103 class=E location=MAIN; do
    compare_project_report "$register, $select" "$work/$register" --select "$select"
  done
  compare_project_report "$register, mid-quarter" "$work/$register" --mid-quarter
done

# Two final runs in a row: the second reads what the first wrote.
for build in ref new; do
  fresh "$work/sample" "$build"
  veldar=$ref
  [ "$build" = new ] && veldar=$new
  "$veldar" depreciate "$work/$build/data" --book 1 --as-of 12/89 --final \
    --report "$work/$build/first.txt" >/dev/null 2>&1 || true
  "$veldar" depreciate "$work/$build/data" --book 1 --as-of 12/90 --final \
    --report "$work/$build/second.txt" >/dev/null 2>&1 || true
done
same "sample, two final runs: report" "$work/ref/second.txt" "$work/new/second.txt"
for f in MASTER1.VLD MASTER2.VLD; do
  same "sample, two final runs: $f" "$work/ref/data/$f" "$work/new/data/$f"
done

if [ "$differ" -ne 0 ]; then
  echo "the two builds' outputs differ"
  exit 1
fi
echo "all outputs byte-identical"
