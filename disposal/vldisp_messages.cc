/*
 * Turns a message number into the line a screen shows, and strips such a line of its frame for use
 * elsewhere. Most texts are fixed; the two range refusals are put together from the company record
 * at the time of the call.
 */
#include "disposal/vldisp_messages.h"

#include "common/diskette/diskette_prompts.h"
#include "common/errors/error_messages.h"
#include "disposal/vldisp_texts.h"

namespace veldar::disposal {

using compute::Message;

std::string message_text(Message message, const records::CompanyRecord& company) {
  switch (message) {
    case Message::kAssetTooLow:
      // The number as PRINT shows it: sign blank, digits, one blank after.
      return std::string(texts::kTooLow.text) +
             errors::basic_number(company.low_asset_number() - 1) + " " +
             std::string(texts::kTooLowEnd);
    case Message::kAssetTooHigh:
      return std::string(texts::kTooHigh.text) +
             company.text(records::company_fields::high_asset_number) +
             std::string(texts::kTooHighEnd);
    case Message::kInactive:
      return std::string(texts::kInactive.text);
    case Message::kNotOnDiskette:
      return std::string(texts::kNotOnDiskette.text);
    case Message::kPleaseEnterYOrN:
      return std::string(texts::kPleaseEnterYOrN.text);
    case Message::kBeforeAcquisition:
      return std::string(texts::kBeforeAcquisition.text);
    case Message::kNotConverted:
      return std::string(diskette::kVldispNotConverted.lines[0].text);
    case Message::kTooLarge:
      return std::string(texts::kTooLarge.text);
    case Message::kBeforeFinalDeprecDate:
      return std::string(texts::kBeforeFinalDeprecDate.text);
    case Message::kAlreadyDisposed:
      return std::string(texts::kAlreadyDisposed.text);
    case Message::kNone:
      break;
  }
  // Reached for kNone, which gives an empty string.
  return {};
}

// Trims both ends only, so asterisks and blanks inside the text stay: "* A * B *" becomes "A * B".
// A text of nothing but asterisks and blanks gives an empty string.
std::string unframed(const std::string& text) {
  const std::size_t first = text.find_first_not_of("* ");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of("* ");
  return text.substr(first, last - first + 1);
}

}  // namespace veldar::disposal
