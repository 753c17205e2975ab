#!/usr/bin/env bash
# tests/package/install_tree_test.sh BUILD: `cmake --install` of BUILD into a
# scratch prefix puts the suite where a Debian system keeps it, and the
# installed veldar works from there: its demo, a PDF through the render
# module of the prefix (not the build tree's), and a manual page that holds
# every command of its --help and reads without a warning.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/opt/veldar-test
fail() { echo "install_tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
for f in bin/veldar lib/veldar/libveldar_render.so share/man/man1/veldar.1 \
         share/doc/veldar/guide.md share/veldar/sample_register.json \
         share/veldar/current_register.json; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
veldar=$prefix/bin/veldar

cd "$scratch"
"$veldar" --version | grep -q '^veldar [0-9]' || fail "--version"
"$veldar" demo --install "$scratch/demo" </dev/null >/dev/null || fail "veldar demo --install"
[ -s "$scratch/demo/data/MASTER1.VLD" ] || fail "the demo has no data diskette"

# The PDF writer: the module the installed program loads is the prefix's.
LD_DEBUG=files "$veldar" depreciate "$scratch/demo/data" --book 1 --as-of 12/89 \
  --report "$scratch/r.pdf" 2>"$scratch/ld.log" || fail "depreciate --report r.pdf"
[ "$(head -c 5 "$scratch/r.pdf")" = "%PDF-" ] || fail "r.pdf is not a PDF"
grep -q "file=$prefix/lib/veldar/libveldar_render.so .*dynamically loaded" "$scratch/ld.log" ||
  fail "the render module was not loaded from $prefix/lib/veldar"

# A register of one's own from the installed sample.
"$veldar" data create "$scratch/own" --from "$prefix/share/veldar/sample_register.json" \
  >"$scratch/create.log" 2>&1 || fail "data create from the installed sample register"

# The manual page: every command of the help has its subsection.
page=$prefix/share/man/man1/veldar.1
commands() {
  local help sub
  help=$("$veldar" "$@" --help)
  local subs
  subs=$(awk '/^Subcommands:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  [^ ]/ { print $1 }' \
    <<<"$help")
  if [ $# -gt 0 ] && [ -z "$subs" ]; then echo "veldar $*"; fi
  for sub in $subs; do commands "$@" "$sub"; done
}
n=0
while read -r c; do
  grep -qF ".SS \"$c\"" "$page" || fail "the manual page has no section for $c"
  n=$((n + 1))
done < <(commands)
[ "$n" -ge 10 ] || fail "only $n commands found in the help"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot read the page"
  [ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
fi
echo "install_tree: the installed tree works"
