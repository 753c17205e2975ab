// VLMAINT, the maintenance menu: disposal of an asset (VLDISP), setting or
// clearing the depreciation adjustment range, the maintenance of the
// register (VLMAST: "A" adding or changing an asset, "R" removing one, "C"
// the company set-up, the letter handed over in shared variable 2), and back
// to the main menu.
//
// The adjustment range is kept in the company record as record numbers
// (`adjust_first_record`, `adjust_last_record`); the user gives asset
// numbers of the data diskette, and the record number of an asset is its
// number minus `low_asset_number` plus 1. A range of 1 or more makes the
// next depreciation run start with the adjustment pass, which clears it.
// Record 1 of COMPANY1.VLD is written back with only those four bytes
// changed. The flags that name the books to recompute are set per asset by
// the asset maintenance (VLMAST, each book's "Adjustment Pass"), not here.
//
// The menu stays until the user picks the disposal or the main menu; a
// failure of the PC while the company record is read or written shows the
// error screen and returns to the menu.
#pragma once

#include <optional>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/shared_variables.h"
#include "common/ui/colours.h"

namespace veldar::outside {

inline constexpr char kVlmaintName[] = "VLMAINT";

// The record numbers of an asset-number range on a diskette, or nothing
// when the range does not fit the diskette or the 16-bit record fields.
struct RecordRange {
  int first = 0;
  int last = 0;
};
std::optional<RecordRange> records_of(long first_asset, long last_asset,
                                      const records::CompanyRecord& company);

class Vlmaint : public platform::Program {
 public:
  Vlmaint(platform::Machine& pc, records::SharedVariables shared);
  platform::HandOver run() override;

 private:
  void set_range();
  void clear_range();
  void undo_last_change();
  // The asset number typed in a field, or nothing after ESC; `back` is set by Shift+Tab.
  std::optional<long> edit_asset_number(int row, long start, bool& back);
  void show_range_screen(const records::CompanyRecord& company);
  void refuse(const std::string& message);

  platform::Machine& pc_;
  records::SharedVariables shared_;
  records::HandOffBlock block_;
  ui::ColourRoles colours_;
};

}  // namespace veldar::outside
