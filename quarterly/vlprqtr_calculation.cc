// The year dialogue, the walk over MASTER1.VLD and the question for a
// further data diskette.
#include <array>
#include <cmath>
#include <string>

#include "common/diskette/company_file.h"
#include "common/errors/error_profiles.h"
#include "common/records/layout.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "quarterly/vlprqtr.h"
#include "quarterly/vlprqtr_texts.h"

namespace veldar::quarterly {

namespace steps = errors::vlprqtr_steps;

namespace {

constexpr ui::Box kWorkRows{4, 3, 19, 78};
constexpr int kMessageBlanks = 75;  // rows 23 and 24 from column 3

void blank_message_rows(platform::Screen& screen, const ui::ColourRoles& colours) {
  ui::blank(screen, colours, 23, 3, kMessageBlanks);
  ui::blank(screen, colours, 24, 3, kMessageBlanks);
}

// The century in front of the year field, as the window reads the year.
std::string century_of(int full_year) { return std::to_string(full_year / 100); }

}  // namespace

void Vlprqtr::show_titles() {
  auto& screen = pc_.screen();
  screen.print(2, 32, texts::kReporting, colours_.highlight_attribute());
  screen.print(3, 29, texts::kQuarterlyAcquisitions, colours_.normal_attribute());
}

void Vlprqtr::year_dialogue() {
  auto& screen = pc_.screen();
  show_titles();
  screen.print(10, 13, texts::kEnterTheYear, colours_.normal_attribute());
  const int shown = typed_fiscal_year(typed_year_, years_).value_or(years_.full_year(0));
  screen.print(13, 39, century_of(shown), colours_.normal_attribute());
  screen.clear_window(25, 1, 25, 80, colours_.window_attribute());
  ui::show_esc_hint(screen, colours_, ui::ProgramId::kVlprqtr);
  for (;;) {
    const ui::EditResult entry = editor_.edit(ui::Field{13, 41, 2, 0, typed_year_});
    if (entry.exit == ui::FieldExit::kEscape) {
      hand_over(texts::kMenuProgram, texts::kMenuDiskette);
      return;
    }
    typed_year_ = entry.value;
    const std::optional<int> year = typed_fiscal_year(typed_year_, years_);
    if (!year) {
      ui::sound(pc_.speaker(), texts::kRefused);
      screen.print(23, 25, texts::kMessage201, colours_.warning_attribute());
      continue;
    }
    // "19" stands before the field; a year the window reads in another
    // century shows that century, so the year confirmed is the year counted.
    screen.print(13, 39, century_of(*year), colours_.normal_attribute());
    const ui::Answer answer =
        ui::ask_yes_no(pc_, colours_, ui::kVlprqtrYesNo,
                       ui::YesNoQuestion{{23, 20, texts::kIsThisTheYear}, 24, 31, false, true});
    if (answer == ui::Answer::kEscape) {
      hand_over(texts::kMenuProgram, texts::kMenuDiskette);
      return;
    }
    if (answer == ui::Answer::kYes) {
      fiscal_year_ = *year;
      sums_ = QuarterSums{};
      percentages_ = QuarterPercentages{};
      step_ = Step::kCalculation;
      return;
    }
    blank_message_rows(screen, colours_);
  }
}

void Vlprqtr::calculation() {
  auto& screen = pc_.screen();
  blank_message_rows(screen, colours_);
  ui::clear_window(screen, colours_, kWorkRows);
  show_titles();
  screen.print(10, 30, texts::kCalculating, colours_.second_warning_attribute());
  screen.show_cursor(false);
  // The walk reads no key, so the terminal is told to draw the notice now.
  screen.refresh();

  set_step(steps::kOpenMaster, Step::kCalculation);
  ends_ = quarter_ends(fiscal_year_, year_end_month_);
  master_file_.reset();
  const std::string name = block_.data_drive() + std::string(texts::kMaster1File);
  master_file_ = pc_.files().open_records(name, records::layout::kMaster1Size);
  // The file's length over the record length, rounded to the nearest whole
  // number: a last record of at least half its length is read, padded.
  const double length = pc_.files().open_records(name, 1)->record_count();
  record_count_ = static_cast<std::uint32_t>(
      std::floor(length / static_cast<double>(records::layout::kMaster1Size) + 0.5));
  record_ = 1;
  step_ = Step::kReadAsset;
}

void Vlprqtr::read_assets() {
  set_step(steps::kReadAsset, Step::kReadAsset);
  std::array<std::uint8_t, records::layout::kMaster1Size> bytes{};
  while (record_ <= record_count_) {
    master_file_->read(record_, bytes);
    sums_.add(records::MasterRecord1(bytes), ends_, years_);
    ++record_;
  }
  master_file_.reset();
  step_ = Step::kEndOfDiskette;
}

void Vlprqtr::end_of_diskette() {
  ui::clear_window(pc_.screen(), colours_, kWorkRows);
  step_ = block_.fixed_disk_flag() == "Y" ? Step::kPercentages : Step::kFurtherDiskette;
}

void Vlprqtr::further_diskette() {
  auto& screen = pc_.screen();
  screen.print(5, 24, texts::kEndOfDataDiskette, colours_.normal_attribute());
  screen.print(7, 13, texts::kIncludeAnother, colours_.normal_attribute());
  screen.print(9, 25, company_name_, colours_.highlight_attribute());
  screen.print(11, 22, texts::kInThisReport, colours_.normal_attribute());
  screen.print(16, 31, ui::kVlprqtrYesNo.key_line, colours_.highlight_attribute());
  const ui::Answer answer = ui::wait_yes_no(pc_, colours_, ui::kVlprqtrYesNo, true, false);
  if (answer == ui::Answer::kYes) {
    step_ = Step::kFurtherDisketteYes;
    return;
  }
  ui::blank(screen, colours_, 23, 3, kMessageBlanks);
  step_ = Step::kPercentages;
}

void Vlprqtr::further_diskette_yes() {
  // The directory is left while this diskette is still in the drive; the
  // next one is asked for at the start, and its records add to the sums.
  set_step(steps::kAnotherDiskette, Step::kFurtherDisketteYes);
  continuation_ = true;
  close_files();
  directory_.leave();
  step_ = Step::kStart;
}

}  // namespace veldar::quarterly
