/*
 * Turns a register finding into the one line a maintenance screen shows for it. Callers with a
 * finding use message_text(), which works out the rule, takes that rule's number and text from
 * message_of() and frames them. The amount rule leaves this path early, since its text is stored
 * with the frame already round it.
 */
#include "maintenance/field_messages.h"

#include "maintenance/session.h"

namespace veldar::maintenance {

using register_rules::Rule;

// The switch has no default, so a compiler that warns of unhandled enumerators points to a rule
// added to the enum without a case here; until it gets one, such a rule shares message 349 with
// kOther.
texts::Message message_of(Rule rule) {
  switch (rule) {
    case Rule::kAssetNumberDigits:
      return texts::messages::kAssetNumberDigits;
    case Rule::kAssetNumberOutsideRange:
      // CompanySetup::refusal() shows kAssetAboveRange in place of this message, because there the
      // range has changed and not the asset's number.
      return texts::messages::kAssetOutsideRange;
    case Rule::kStatus:
      return texts::messages::kStatus;
    case Rule::kPropertyTypeRefused:
      return texts::messages::kPropertyTypeRefused;
    case Rule::kPropertyTypeUnknown:
      return texts::messages::kPropertyTypeUnknown;
    case Rule::kItcOptionRefused:
      return texts::messages::kItcOptionRefused;
    case Rule::kItcOptionUnknown:
      return texts::messages::kItcOptionUnknown;
    case Rule::kDisposalMethod:
      return texts::messages::kDisposalMethod;
    case Rule::kNotACalendarDate:
      return texts::messages::kNotACalendarDate;
    case Rule::kDisposalBeforeAcquisition:
      return texts::messages::kAcquiredAfterDisposal;
    case Rule::kDisposalBeforeFinalDepreciation:
      return texts::messages::kDeprecAfterDisposal;
    // Framing this result directly would show the number with no words, so the text has to come
    // from message_text().
    case Rule::kAmountTooLarge:
      return {159, ""};  // the disposal's text, framed as it is (message_text)
    case Rule::kNegativeAmount:
      return texts::messages::kNegativeAmount;
    case Rule::kNegativeLeaseTerm:
      return texts::messages::kNegativeLeaseTerm;
    case Rule::kBookDigits:
      return texts::messages::kBookDigits;
    case Rule::kAdjustmentFlags:
      return texts::messages::kAdjustmentFlags;
    case Rule::kMidQuarterFlag:
      return texts::messages::kMidQuarterFlag;
    case Rule::kDisposalFlag:
      return texts::messages::kDisposalFlag;
    case Rule::kTwoDigitMonth:
      return texts::messages::kTwoDigitMonth;
    case Rule::kNegativeCount:
      return texts::messages::kNegativeCount;
    case Rule::kItcPercent:
      return texts::messages::kItcPercent;
    case Rule::kMonth:
      return texts::messages::kMonth;
    case Rule::kLifeYearsDigits:
      return texts::messages::kLifeYearsDigits;
    case Rule::kLifeMonths:
      return texts::messages::kLifeMonths;
    case Rule::kBookFlag:
      return texts::messages::kBookFlag;
    case Rule::kMethodCode:
      return texts::messages::kMethodCode;
    case Rule::kDecliningBalancePercent:
      return texts::messages::kDecliningBalancePercent;
    case Rule::kTaxPreferenceProperty:
      return texts::messages::kTaxPreferenceProperty;
    case Rule::kCostRecoveryPersonalLife:
      return texts::messages::kCostRecoveryLife;
    case Rule::kAutomobileLife:
      return texts::messages::kAutomobileLife;
    case Rule::kModifiedCostRecoveryLife:
      return texts::messages::kModifiedCostRecoveryLife;
    case Rule::kLifeNeeded:
      return texts::messages::kLifeNeeded;
    case Rule::kAutomobileCapsMethod:
      return texts::messages::kAutomobileCapsMethod;
    case Rule::kBonusMethod:
      return texts::messages::kBonusMethod;
    case Rule::kDeductionAboveCost:
      return texts::messages::kDeductionAboveCost;
    case Rule::kFiscalYearEndMonth:
      return texts::messages::kFiscalYearEndMonth;
    case Rule::kLowAboveHigh:
      return texts::messages::kLowAboveHigh;
    case Rule::kConvertedBlank:
      return texts::messages::kConvertedBlank;
    case Rule::kConvertedFlag:
      return texts::messages::kConvertedFlag;
    case Rule::kEndOfLifeWriteoff:
      return texts::messages::kEndOfLifeWriteoff;
    case Rule::kNoBookKept:
      return texts::messages::kNoBookKept;
    case Rule::kAdjustmentRange:
      return texts::messages::kAdjustmentRange;
    case Rule::kOther:
      break;
  }
  return texts::messages::kRefusedByRules;
}

// For a method_code finding with the value Q, rule_of() gives kMethodCode, message_of() gives 324
// with its text, and framed() makes "* * *   324 - INVALID DEPRECIATION METHOD   * * *" of the
// two.
std::string message_text(const register_rules::Finding& finding) {
  const Rule rule = register_rules::rule_of(finding);
  // kTooLarge is complete, number and frame included, so it must not go through framed() again.
  if (rule == Rule::kAmountTooLarge) return std::string(texts::kTooLarge);
  const texts::Message m = message_of(rule);
  return framed(m.number, m.text);
}

}  // namespace veldar::maintenance
