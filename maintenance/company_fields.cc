/*
 * Carries the company set-up between the record and the text on the screen, driven by one table of
 * fields. start_text gives the text a field opens with, and apply puts the typed text back; both
 * pick the way by rule_field: a single byte for a book flag, one character for a switch, the named
 * record field for the rest. The caller must give apply the same start text that the field opened
 * with, as that is how an untouched field is known. new_company supplies the record for a company
 * not yet set up.
 */
#include "maintenance/company_fields.h"

namespace veldar::maintenance {

namespace {

namespace cf = records::company_fields;
using H = CompanyHint;

// Counted from 0 and for book 1; book 5 is at 219 + 5 - 1 = 223.
constexpr int kBookKeptOffset = 219;
constexpr int kFirstOptionalSwitch = 7;  // character 8 of the field switches, from 0

// The field of the record each text field of the screen edits; nullptr for
// the book flags and the switches.
const records::FieldDef* text_field(std::string_view name) {
  // Taken by reference because the address is returned: that of a copy would be dead after the
  // loop.
  for (const records::FieldDef& f : cf::fields) {
    if (f.name == name) return &f;
  }
  // Both callers use the result without a test, so a rule_field in the table has to be a record
  // field's exact name, or one of the two they handle before.
  return nullptr;
}

// The order of the rows is the order of entry, which is why books 4 and 5 are named just before
// they are kept or not. The last number counts from 1 and is given only for book flags and
// switches.
constexpr CompanyField kFields[] = {
    {texts::kCompanyName, 30, 0, false, H::kNone, "company_name"},
    {texts::kLowNumber, 5, 5, false, H::kNone, "low_asset_number"},
    {texts::kHighNumber, 5, 5, false, H::kNone, "high_asset_number"},
    {texts::kFiscalYearEnd, 2, 5, false, H::kNone, "fiscal_year_end_month"},
    {texts::kKeepIrs, 1, 0, true, H::kKept, "book_kept", 1},
    {texts::kKeepInternal, 1, 0, true, H::kKept, "book_kept", 2},
    {texts::kKeepState, 1, 0, true, H::kKept, "book_kept", 3},
    {texts::kBook4Name, 7, 0, false, H::kNone, "book_4_name"},
    {texts::kKeepBook4, 1, 0, true, H::kKept, "book_kept", 4},
    {texts::kBook5Name, 7, 0, false, H::kNone, "book_5_name"},
    {texts::kKeepBook5, 1, 0, true, H::kKept, "book_kept", 5},
    {texts::kCaption1, 10, 0, false, H::kNone, "caption_custom_text_1"},
    {texts::kCaption2, 9, 0, false, H::kNone, "caption_custom_text_2"},
    {texts::kCaption3, 10, 0, false, H::kNone, "caption_custom_text_3"},
    {texts::kCaption4, 10, 0, false, H::kNone, "caption_custom_text_4"},
    {texts::kCaption5, 10, 0, false, H::kNone, "caption_custom_text_5"},
    {texts::kCaption6, 12, 0, false, H::kNone, "caption_custom_text_6"},
    {texts::kCaptionDate, 8, 0, false, H::kNone, "caption_custom_date"},
    {texts::kOptionalCaption[0], 5, 0, false, H::kNone, "caption_optional_field_1"},
    {texts::kOptionalUsed[0], 1, 0, true, H::kUsed, "field_switches", 1},
    {texts::kOptionalCaption[1], 7, 0, false, H::kNone, "caption_optional_field_2"},
    {texts::kOptionalUsed[1], 1, 0, true, H::kUsed, "field_switches", 2},
    {texts::kOptionalCaption[2], 9, 0, false, H::kNone, "caption_optional_field_3"},
    {texts::kOptionalUsed[2], 1, 0, true, H::kUsed, "field_switches", 3},
    {texts::kOptionalCaption[3], 5, 0, false, H::kNone, "caption_optional_field_4"},
    {texts::kOptionalUsed[3], 1, 0, true, H::kUsed, "field_switches", 4},
    {texts::kWholeDollars, 1, 0, true, H::kWholeDollars, "cents_flag"},
    {texts::kEndOfLife, 1, 0, true, H::kEndOfLife, "end_of_life_writeoff"},
};

}  // namespace

std::span<const CompanyField> company_fields() { return kFields; }

std::string start_text(const records::CompanyRecord& c, const CompanyField& field) {
  if (field.rule_field == "book_kept") {
    // Anything but "Y" shows as "N". If the user leaves that "N", apply writes nothing and the
    // byte keeps its old value.
    return c.bytes()[kBookKeptOffset + field.index - 1] == 'Y' ? "Y" : "N";
  }
  if (field.rule_field == "field_switches") {
    const std::string switches = c.field_switches();
    // The sense is reversed: "0" in the record is "Y" on the screen. Optional field 3 is at index
    // 7 + 3 - 1 = 9, character 10.
    return switches[static_cast<std::size_t>(kFirstOptionalSwitch + field.index - 1)] == '0' ? "Y"
                                                                                             : "N";
  }
  return c.text(*text_field(field.rule_field));
}

void apply(records::CompanyRecord& c, const CompanyField& field, const std::string& start,
           const std::string& typed) {
  // Must come before the writes: the text shown can differ from the bytes behind it, and writing
  // it back would change a record the user did not touch.
  if (typed == start) return;
  if (field.rule_field == "book_kept") {
    // Stored just as it comes, so the caller has to pass a capital "Y" or "N"; start_text compares
    // with the capital.
    c.bytes()[kBookKeptOffset + field.index - 1] = static_cast<std::uint8_t>(typed[0]);
    return;
  }
  if (field.rule_field == "field_switches") {
    // The whole string is read, changed in one character and put back, which keeps the first seven
    // characters and the other switches. "N" for optional field 2 puts "1" at index 8.
    std::string switches = c.field_switches();
    switches[static_cast<std::size_t>(kFirstOptionalSwitch + field.index - 1)] =
        typed == "Y" ? '0' : '1';
    c.set_text(cf::field_switches, switches);
    return;
  }
  c.set_text(*text_field(field.rule_field), typed);
}

records::CompanyRecord new_company() {
  // Starting from a blank record leaves what is not set below, such as the name and the captions,
  // as blank() has it.
  records::CompanyRecord c = records::CompanyRecord::blank();
  c.set_text(cf::low_asset_number, texts::kNewLowNumber);
  c.set_text(cf::high_asset_number, texts::kNewHighNumber);
  c.set_text(cf::fiscal_year_end_month, texts::kNewFiscalYearEnd);
  c.set_text(cf::converted_flag, "Y");
  c.set_text(cf::cents_flag, "N");
  c.set_text(cf::end_of_life_writeoff, "N");
  c.set_text(cf::field_switches, texts::kNewFieldSwitches);
  c.set_text(cf::book_kept, texts::kNewBooksKept);
  return c;
}

}  // namespace veldar::maintenance
