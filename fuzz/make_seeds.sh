#!/usr/bin/env bash
# Writes the starting inputs of each fuzz target (fuzz/corpus/TARGET) from
# the sample register and a few hand-made inputs. Run it again when the
# sample register changes:
#   fuzz/make_seeds.sh build/tools/veldar
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
veldar=${1:?the built veldar executable}
corpus="$here/corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$corpus"
mkdir -p "$corpus"/{computation_fuzz,projection_fuzz,mbf_fuzz,register_json_fuzz,installation_fuzz,terminal_keys_fuzz,sequence_fuzz,table_csv_fuzz}

"$veldar" data create "$work/reg" --from "$here/../data/sample_register.json" 2>/dev/null
records=$(( $(stat -c %s "$work/reg/MASTER1.VLD") / 320 ))
for n in $(seq 1 "$records"); do
  # company, the record pair, then the run: as-of month byte, year byte, flags,
  # short-year beginning (12/89 by default; the last asset mid-quarter in 06/90).
  for params in '\x0b\x59\x00\x00\x00' '\x05\x5a\x03\x34\x03'; do
    out="$corpus/computation_fuzz/asset$n-$(printf '%s' "$params" | md5sum | cut -c1-6)"
    { cat "$work/reg/COMPANY1.VLD"
      dd if="$work/reg/MASTER1.VLD" bs=320 skip=$((n - 1)) count=1 status=none
      dd if="$work/reg/MASTER2.VLD" bs=400 skip=$((n - 1)) count=1 status=none
      printf "$params"; } > "$out"
  done
  cp "$corpus/computation_fuzz/asset$n-"* "$corpus/projection_fuzz/"
  # The IRS cost (a double at 61) and the first book's Section 179 (a single at 81).
  { dd if="$work/reg/MASTER1.VLD" bs=1 skip=$(( (n - 1) * 320 + 81 )) count=4 status=none
    dd if="$work/reg/MASTER1.VLD" bs=1 skip=$(( (n - 1) * 320 + 61 )) count=8 status=none
    printf '\x00\x00\x00\x00\x00\x40\x8f\x40'; } > "$corpus/mbf_fuzz/asset$n"
done

cp "$here/../data/sample_register.json" "$corpus/register_json_fuzz/sample_register.json"
"$veldar" data dump "$work/reg" > "$corpus/register_json_fuzz/sample_dump.json"
printf '%s' '{"company": {"low_asset_number": 1, "high_asset_number": 9, "converted_flag": "Y"}, "assets": [{"asset_number": "00002", "property_type": "L", "lease_fee": 100, "lease_term_months": 36, "books": {"1": {"method_code": "S"}}}]}' \
  > "$corpus/register_json_fuzz/leased.json"

cat > "$corpus/installation_fuzz/demo.cfg" <<'CFG'
# VELDAR demo installation: a PC with two diskette drives.
dos_major_version = 3
current_drive = A
drive.A = programs
drive.B = data
printer.LPT1 = file printer.txt
printer_device = LPT1:
printer_kind =
condensed_print = Y
page_eject_sequence = 12
condensed_on_sequence = 15
condensed_off_long_sequence = 18
condensed_on_long_sequence = 27 15
data_drive = B:
fixed_disk_flag = Y
normal_colour = 7
background_colour = 1
highlight_colour = 15
warning_colour = 12
spare_colour = 0
second_warning_colour = 14
cursor_start_line = 6
cursor_stop_line = 7
rate_table.1 = 4
rate_table.2 = 5
short_years_enabled = Y
century_pivot = 50
CFG
printf 'drive.C = disk\ndata_drive = C:\ndata_directory = acme\nprinter.PRN = command lpr -l\ntone_log = tones.log\n' \
  > "$corpus/installation_fuzz/fixed_disk.cfg"

printf '\x1b[A\x1b[B\x1b[C\x1b[D' > "$corpus/terminal_keys_fuzz/arrows"
printf '\x1bOP\x1bOQ\x1b[15~\x1b[21~\x1b[Z' > "$corpus/terminal_keys_fuzz/function_keys"
printf 'caf\xc3\xa9 \xe2\x95\x90\r\x7f\x1b1\x1b5\x1b' > "$corpus/terminal_keys_fuzz/characters"
printf '\x1b[1;5A\x1b[2~\x1b[3~\x1b[H\x1b[F\x1b[I' > "$corpus/terminal_keys_fuzz/modified"

printf '1,3,"PLANT ","D"\r\n' > "$corpus/sequence_fuzz/location"
printf '1,4,"00103","B"\r\n' > "$corpus/sequence_fuzz/asset"
printf '1,1,"","P"\r\n' > "$corpus/sequence_fuzz/all"
"$veldar" data dump "$work/reg" --csv "$corpus/table_csv_fuzz/sample_register.csv"
printf '\xef\xbb\xbfa,"b ""q"", c",\r\n"two\r\nlines","lf\nonly"\n\n,,\rx,"",y' \
  > "$corpus/table_csv_fuzz/quotes_and_line_ends.csv"
printf 'a,"not closed\r\nb\r\n' > "$corpus/table_csv_fuzz/unclosed.csv"
echo "seeds written to $corpus"
