#!/usr/bin/env bash
# tests/package/deb_package_test.sh BUILD: `cpack -G DEB` of BUILD makes a
# Debian package that installs and runs on a clean machine. The package is
# unpacked into a scratch root (dpkg-deb -x: no maintainer script runs and
# nothing of this machine changes), and veldar is run from there as a user
# of the package would, without a terminal: --help, --version, `veldar demo
# --install DIR` and a PDF report, which needs the packaged render module.
# Every package the control file depends on must be one the distribution
# has, so that apt can bring it to a clean machine.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "deb_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/out/veldar_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no veldar_*.deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = veldar ] || fail "the package is not named veldar"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libcairo2 libncursesw6 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Each dependency: known to apt (a clean machine can fetch it), or at least
# installed here when apt's lists are empty.
IFS=',' read -ra wanted <<<"$depends"
for d in "${wanted[@]}"; do
  name=$(awk '{ print $1 }' <<<"$d")
  apt-cache show "$name" >/dev/null 2>&1 || dpkg-query -W "$name" >/dev/null 2>&1 ||
    fail "the dependency $name is in no package list"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/veldar usr/lib/veldar/libveldar_render.so usr/share/man/man1/veldar.1 \
         usr/share/doc/veldar/guide.md usr/share/veldar/sample_register.json; do
  [ -s "$root/$f" ] || fail "/$f is not in the package"
done
veldar=$root/usr/bin/veldar

cd "$scratch"
"$veldar" --help </dev/null | grep -q '^Usage: veldar' || fail "veldar --help"
"$veldar" --version </dev/null | grep -q '^veldar [0-9]' || fail "veldar --version"
"$veldar" demo --install "$scratch/demo" </dev/null >"$scratch/demo.log" 2>&1 ||
  { cat "$scratch/demo.log" >&2; fail "veldar demo --install"; }
grep -q "The main menu is not started" "$scratch/demo.log" || fail "veldar demo waited for a terminal"
for f in INSTALL.CFG programs/VLMENU.EXE data/MASTER1.VLD data-today/MASTER1.VLD; do
  [ -s "$scratch/demo/$f" ] || fail "the demo installation has no $f"
done
LD_DEBUG=files "$veldar" depreciate "$scratch/demo/data" --book 1 --as-of 12/89 \
  --report "$scratch/r.pdf" </dev/null 2>"$scratch/ld.log" || fail "a PDF report from the packaged veldar"
[ "$(head -c 5 "$scratch/r.pdf")" = "%PDF-" ] || fail "r.pdf is not a PDF"
grep -q "file=$root/usr/lib/veldar/libveldar_render.so .*dynamically loaded" "$scratch/ld.log" ||
  fail "the render module was not loaded from the package's /usr/lib/veldar"
echo "deb_package: $(basename "$deb") installs and runs"
