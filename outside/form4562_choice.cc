/*
 * Prints a depreciation summary for one fiscal year chosen by the user. form4562_summary() reads
 * the company, asks for the year, waits for the paper to be set, has year_summary() work through
 * the register and only then prints. ESC at the year or at the paper ends it without printing. A
 * platform::DosError from any of these steps is caught there and shown as a menu error.
 */
#include "outside/form4562_choice.h"

#include <cstdio>
#include <optional>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/dos_error.h"
#include "common/records/master_files.h"
#include "common/records/years.h"
#include "common/ui/field_editor.h"
#include "common/ui/frame.h"
#include "deprun/form4562/printed_page.h"
#include "deprun/form4562/year_run.h"
#include "outside/menu_screen.h"
#include "outside/menu_screen_texts.h"
#include "outside/vlpr1_texts.h"

namespace veldar::outside {

namespace {

namespace texts = vlpr1_texts;

// DOS's "file not found", for a register or rate-table file that is not there.
constexpr int kFileNotFound = 53;

void print(platform::Screen& s, const ui::PlacedText& t, platform::Attribute a) {
  s.print(t.row, t.column, t.text, a);
}

// Keeps the last two digits and a leading zero: 1987 gives "87", 6 gives "06".
std::string two_digits(int n) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

// The year of the last fiscal year that has ended by today: the field's
// first value.
int last_ended_year(platform::Machine& pc, int year_end_month) {
  // The closing month itself does not count as ended. With a June year end, June 1990 gives 1989
  // and July 1990 gives 1990; with a December year end it is the year before in every month.
  const platform::DateTime now = pc.clock().now();
  return now.month > year_end_month ? now.year : now.year - 1;
}

// The year the fiscal year ends in, or nothing after ESC.
std::optional<int> ask_year(platform::Machine& pc, const ui::ColourRoles& colours,
                            const records::HandOffBlock& block,
                            const records::CompanyRecord& company) {
  platform::Screen& s = pc.screen();
  ui::draw_frame(s, colours);
  print(s, texts::kForm4562Title, colours.highlight_attribute());
  print(s, texts::kForm4562Book, colours.normal_attribute());
  const int year_end = company.fiscal_year_end_month();
  // The month is part of the prompt, not of the field: for June the prompt ends in "06/", and the
  // field starts right behind it.
  const std::string prompt =
      std::string(texts::kFiscalYearEnding.text) + two_digits(year_end) + "/";
  s.print(texts::kFiscalYearEnding.row, texts::kFiscalYearEnding.column, prompt,
          colours.normal_attribute());
  print(s, menu_texts::kEscLabel, colours.highlight_attribute());
  print(s, texts::kProjectionEscLabel, colours.normal_attribute());
  const records::CenturyWindow years = records::CenturyWindow::of(pc);
  ui::FieldEditor editor(pc, colours, ui::kVlutilyEditor, ui::cursor_shape_of(block));
  std::string value = two_digits(last_ended_year(pc, year_end));
  for (;;) {
    const ui::EditResult r = editor.edit(
        ui::Field{texts::kFiscalYearEnding.row,
                  texts::kFiscalYearEnding.column + static_cast<int>(prompt.size()), 2, 1, value});
    s.show_cursor(false);
    ui::blank(s, colours, texts::kIndicatorRow, texts::kIndicatorColumn, texts::kIndicatorBlanks);
    if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
    // There is no earlier field to go back to, so editing starts again from `value` and what was
    // typed is dropped.
    if (r.exit == ui::FieldExit::kBack) continue;
    // A blank means the year is not complete. stoi() would read "8 " as 8, so this test has to
    // come first.
    if (r.value.find(' ') == std::string::npos) {
      return years.full_year(std::stoi(r.value));
    }
    ui::sound(pc.speaker(), texts::kRefusedTone);
    print(s, texts::kInvalidYear, colours.warning_attribute());
    value = std::string(2, ' ');
  }
}

// The summary of the year, from the register in the company directory.
deprun::form4562::Summary year_summary(platform::Machine& pc, const records::HandOffBlock& block,
                                       const records::CompanyRecord& company, int year) {
  methods::UserRateTables user(block.rate_table_slots());
  // With no user table defined the file is not opened at all, so it may be missing.
  if (user.any_defined()) {
    auto file = pc.files().open_records(texts::kVldrive1File, methods::kVldrive1RecordLength);
    if (user.read_rates(*file) == methods::UserRateTables::ReadResult::file_empty) {
      // Opening made it: an empty file is no rate table.
      file.reset();
      // The file is let go before it is removed. The company directory has not been entered yet,
      // so the error can go straight to the caller.
      pc.files().remove(texts::kVldrive1File);
      throw platform::DosError(kFileNotFound, std::string(texts::kVldrive1File));
    }
  }
  const methods::RateTables tables = methods::RateTables::for_depreciation_run();
  deprun::form4562::YearRunSettings settings;
  settings.fiscal_year = year;
  settings.years = records::CenturyWindow::of(pc);
  settings.short_years_enabled = block.short_years_enabled();
  deprun::form4562::YearRun run(company, settings, {tables, user});

  diskette::CompanyDirectory directory(pc.files(), block);
  try {
    directory.enter();
    const std::string master1 = block.data_drive() + std::string(texts::kMaster1File);
    const std::string master2 = block.data_drive() + std::string(texts::kMaster2File);
    // Opening makes a missing file, as with the rate tables, so this test must come before
    // open_records().
    if (!pc.files().exists(master1)) throw platform::DosError(kFileNotFound, master1);
    records::MasterFiles masters(pc.files().open_records(master1, records::MasterRecord1::kSize),
                                 pc.files().open_records(master2, records::MasterRecord2::kSize));
    run.add_all(masters);
    masters.close();
    directory.leave();
  } catch (const platform::DosError&) {
    try {
      // Done after a failure too, even one in enter(). A second error ends in the inner handler,
      // and the bare throw below then passes on the first.
      directory.leave();
    } catch (const platform::DosError&) {
      // The failure that brought us here is the one to show.
    }
    throw;
  }
  return run.finish();
}

}  // namespace

void form4562_summary(platform::Machine& pc, const ui::ColourRoles& colours,
                      const records::HandOffBlock& block) {
  try {
    const std::optional<records::CompanyRecord> company =
        read_company(pc, colours, block, texts::kReturnTo);
    if (!company) return;
    const std::optional<int> year = ask_year(pc, colours, block, *company);
    if (!year) return;

    platform::Screen& s = pc.screen();
    s.clear(colours.normal_attribute());
    s.show_cursor(false);
    print(s, texts::kSetPaperAlignment, colours.normal_attribute());
    // Brings the request onto the screen before the program stops for a key.
    s.refresh();
    if (pc.keyboard().wait_key() == platform::keys::kEscape) return;
    print(s, texts::kComputing, colours.warning_attribute());
    s.refresh();

    // The whole summary is worked out before the printer is used, so an error in reading the
    // register leaves no half-printed page.
    const deprun::form4562::Summary summary = year_summary(pc, block, *company, *year);
    // For a fiscal year ending in June 1987 this is "06/87".
    const std::string as_of = two_digits(company->fiscal_year_end_month()) + "/" +
                              two_digits(records::CenturyWindow::two_digit_year(*year));
    deprun::form4562::print_lines(
        pc.printer(), block.printer_device(),
        deprun::form4562::printed_summary(
            summary, deprun::form4562::page_settings(*company, block, pc.clock().now(), as_of)));
  } catch (const platform::DosError& e) {
    // The error may have come in the middle of printing, so an open printer is closed before the
    // error is shown.
    if (pc.printer().is_open()) pc.printer().close();
    show_menu_error(pc, colours, block, e.number(), texts::kReturnTo);
  }
}

}  // namespace veldar::outside
