/*
 * Decides, one record pair per step, which assets of a data diskette the projection lists. Both
 * step functions put the pair in asset_ and hand it to judge_read, except that a pair kind 4 reads
 * directly goes straight to selected. start_diskette has to come before the first step:
 * record_pairs_ is 0 until then, so the walk would end at once. It resets the position but not
 * single_asset_found_.
 */
#include "projection/vllife/asset_walk.h"

#include <utility>

#include "common/records/fields.h"
#include "projection/compute/record_adapter.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

bool matches(const Selection& s, const records::MasterRecord1& asset) {
  switch (s.kind) {
    case 1:
      return true;
    case 2:
      return asset.custom_text_1() == s.value;
    case 3:
      return asset.location_code() == s.value;
    case 4:
      return asset.asset_number() == s.value;
    case 5:
      return asset.class_code() == s.value;
    case 6:
      return asset.custom_text_3() == s.value;
    default:
      return false;
  }
}

std::string selection_title(int kind, const records::MasterRecord1& asset,
                            const records::CompanyRecord& company) {
  switch (kind) {
    case 1:
      return std::string(texts::kTitleAll);
    case 2:
      return std::string(texts::kTitleFor) + company.caption_custom_text_1() + " " +
             asset.custom_text_1() + "  ";
    case 3:
      return std::string(texts::kTitleLocation) + asset.location_code() + "     ";
    case 4:
      return std::string(texts::kTitleAsset) + asset.asset_number();
    case 5:
      return std::string(texts::kTitleClass) + asset.class_code() + "  ";
    case 6:
      return std::string(texts::kTitleFor) + company.caption_custom_text_3() + " " +
             asset.custom_text_3() + "  ";
    default:
      return std::string();
  }
}

AssetWalk::AssetWalk(Selection selection, const records::CompanyRecord& company)
    : selection_(std::move(selection)), company_(company) {}

void AssetWalk::start_diskette(const records::CompanyRecord& company, std::uint32_t record_pairs) {
  company_ = company;
  record_pairs_ = record_pairs;
  record_ = 0;
  direct_record_ = 0;
}

AssetWalk::Next AssetWalk::selected() {
  // Set before the skip test, so the title also changes for a selected asset that is then passed
  // over.
  title_ = selection_title(selection_.kind, asset_.first, company_);
  if (compute::walk_skips(asset_.first)) return Next::kPassed;
  return Next::kAsset;
}

AssetWalk::Next AssetWalk::step(records::MasterFiles& masters) {
  if (direct_record_ != 0) {
    // Kind 4's asset, taken without comparing again.
    asset_ = masters.read(direct_record_);
    // The state changes only after the read has returned; had it thrown, direct_record_ would
    // still name the pair to try again.
    record_ = direct_record_;
    direct_record_ = 0;
    single_asset_found_ = true;
    return selected();
  }
  if (single_asset_found_) return Next::kEnd;
  if (record_ >= record_pairs_) return Next::kEnd;
  asset_ = masters.read(record_ + 1);
  ++record_;
  return judge_read();
}

AssetWalk::Next AssetWalk::step(const records::AssetRecords& next_pair) {
  // Kind 4 is refused because its next pair may be direct_record_ instead of the one after
  // record_.
  if (!in_record_order() || record_ >= record_pairs_) return Next::kEnd;
  asset_ = next_pair;
  ++record_;
  return judge_read();
}

AssetWalk::Next AssetWalk::judge_read() {
  if (matches(selection_, asset_.first)) {
    if (selection_.kind == 4) single_asset_found_ = true;
    return selected();
  }
  if (selection_.kind != 4) return Next::kPassed;
  // With a range of 00001 to 00999 and 4 pairs on the diskette, the value 00003 gives record 3,
  // which the next step reads, while 00500 gives record 500 and ends the walk.
  const records::RecordNumberResult found =
      records::record_number_for(records::basic_val(selection_.value), company_);
  // A number of another diskette ends the walk. So does one the master
  // files do not reach: reading past their end would list a blank asset.
  if (found.check != records::AssetNumberCheck::kInRange || found.record_number > record_pairs_ ||
      found.record_number == 0) {
    return Next::kEnd;
  }
  direct_record_ = found.record_number;
  return Next::kPassed;
}

}  // namespace veldar::projection::vllife
