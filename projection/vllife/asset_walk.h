// Which assets of a data diskette the projection lists: the selection of
// SEQUENCE.VLD, its title for the report headings, and the walk over the
// record pairs that applies it.
//
// Selection kinds: 1 every asset; 2 `custom_text_1`, 3 `location_code`,
// 4 `asset_number`, 5 `class_code`, 6 `custom_text_3` equal to the value,
// compared over the field's full stored width. Kind 4 lists one asset: when
// the record read is not it, the record pair value - `low_asset_number` + 1
// is read directly and taken as the asset; a value outside the diskette's
// range ends the walk at once, without a message. Once kind 4 has found its
// asset the walk of the diskette (and of any later one) ends after it,
// whether or not the asset is listed. Selected assets that are inactive
// (status "I"), leased ("L") or of property type "T" are passed over.
//
// The walk is the program's and the batch command's alike. It reads through
// records::MasterFiles one record pair per step; a read that fails (DosError)
// leaves the walk where it was, so the step can be taken again. A walk in
// record order (every kind but 4) can also be given its pairs read
// elsewhere, ahead of it, one step each.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"

namespace veldar::projection::vllife {

struct Selection {
  int kind = 1;       // 1-6; any other kind selects nothing
  std::string value;  // as SEQUENCE.VLD holds it
};

// Whether the asset's field equals the value (kind 1: always).
bool matches(const Selection& selection, const records::MasterRecord1& asset);

// The title the headings show once `asset` has been selected.
std::string selection_title(int kind, const records::MasterRecord1& asset,
                            const records::CompanyRecord& company);

class AssetWalk {
 public:
  enum class Next {
    kAsset,   // asset() is selected and to be projected
    kPassed,  // the record was read and is not listed; take the next step
    kEnd,     // the walk of this diskette is over
  };

  AssetWalk(Selection selection, const records::CompanyRecord& company);

  // A new data diskette: its company record and the number of record pairs
  // both master files hold. The walk starts again at record 1; a single
  // asset already found stays found.
  void start_diskette(const records::CompanyRecord& company, std::uint32_t record_pairs);

  // One step: reads the next record pair (or the one kind 4 names).
  Next step(records::MasterFiles& masters);

  // Every kind but 4 walks the pairs in record order.
  bool in_record_order() const { return selection_.kind != 4; }
  // For a walk in record order: the record the next step reads, 0 when the
  // walk of this diskette is over; and the step with that record's pair
  // read elsewhere.
  std::uint32_t next_in_order() const { return record_ < record_pairs_ ? record_ + 1 : 0; }
  Next step(const records::AssetRecords& next_pair);

  const records::AssetRecords& asset() const { return asset_; }
  // The record number of the last pair read.
  std::uint32_t record() const { return record_; }
  // The title of the last asset selected; empty before the first.
  const std::string& title() const { return title_; }
  const Selection& selection() const { return selection_; }

 private:
  Next selected();
  // The pair just read, record_ counted: selected or passed.
  Next judge_read();

  Selection selection_;
  records::CompanyRecord company_;
  std::uint32_t record_pairs_ = 0;
  std::uint32_t record_ = 0;
  std::uint32_t direct_record_ = 0;  // kind 4: the pair to read next, 0 = none
  bool single_asset_found_ = false;
  records::AssetRecords asset_ = records::AssetRecords::blank();
  std::string title_;
};

}  // namespace veldar::projection::vllife
