// Which rule of the register a finding reports, as a code: for a screen that
// answers each rule with a numbered message of its own, and for the ties
// between fields (a method and its life are judged together once both are
// entered). Pure.
//
// The code follows from the finding's field and its rule text, which the
// rules write; a finding this table does not know is kOther, so a rule added
// later still reaches the user, under a general message, until it gets a
// code of its own.
#pragma once

#include "common/records/master_records.h"
#include "common/register/findings.h"

namespace veldar::register_rules {

enum class Rule {
  kOther,
  // An asset's own fields.
  kAssetNumberDigits,
  kAssetNumberOutsideRange,
  kStatus,
  kPropertyTypeRefused,
  kPropertyTypeUnknown,  // a warning
  kItcOptionRefused,
  kItcOptionUnknown,  // a warning
  kDisposalMethod,
  kNotACalendarDate,
  kDisposalBeforeAcquisition,
  kDisposalBeforeFinalDepreciation,
  kAmountTooLarge,
  kNegativeAmount,  // a warning
  kNegativeLeaseTerm,
  kBookDigits,
  kAdjustmentFlags,
  kMidQuarterFlag,
  kDisposalFlag,  // a warning
  kTwoDigitMonth,
  kNegativeCount,
  kItcPercent,
  // A book's fields.
  kMonth,
  kLifeYearsDigits,
  kLifeMonths,
  kBookFlag,
  kMethodCode,
  kDecliningBalancePercent,
  kTaxPreferenceProperty,
  kCostRecoveryPersonalLife,
  kAutomobileLife,
  kModifiedCostRecoveryLife,
  kLifeNeeded,
  kAutomobileCapsMethod,  // a warning
  kBonusMethod,           // a warning
  kDeductionAboveCost,    // a warning
  // The company record.
  kFiscalYearEndMonth,
  kLowAboveHigh,
  kConvertedBlank,  // a warning
  kConvertedFlag,
  kEndOfLifeWriteoff,
  kNoBookKept,  // a warning
  kAdjustmentRange,
};

Rule rule_of(const Finding& finding);

// The rules that judge a book's method and life together (the life that
// the method computes).
bool is_life_rule(Rule rule);

// A record pair whose asset number is blank (or all zero bytes): a number of
// the range that holds no asset, as AssetRecords::blank() reads.
bool never_used(const records::AssetRecords& asset);

// Whether any book of the asset holds depreciation: a total or year-to-date
// amount, or a month of a last depreciation run.
bool has_depreciation_stored(const records::AssetRecords& asset);

}  // namespace veldar::register_rules
