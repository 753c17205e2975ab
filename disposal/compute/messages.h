// The numbers of the disposal's own entry and record checks. The texts that
// go with them are the program's (disposal/vldisp_texts.h); the rules here
// answer with the number only.
#pragma once

namespace veldar::disposal::compute {

enum class Message {
  kNone = 0,
  kAssetTooLow = 101,            // below the diskette's lowest asset number, or no digit
  kAssetTooHigh = 102,           // above its highest
  kInactive = 103,               // status "I"
  kNotOnDiskette = 118,          // within the range, but MASTER1.VLD holds no such record
  kPleaseEnterYOrN = 112,        // the confirmation
  kBeforeAcquisition = 115,      // disposal date before the acquisition date
  kNotConverted = 152,           // the data diskette still in the old layout
  kTooLarge = 159,               // an amount of 100,000,000 or more
  kBeforeFinalDeprecDate = 176,  // disposal month before a book's last depreciation month
  kAlreadyDisposed = 182,        // not a refusal: the recorded disposal is offered
};

constexpr int number_of(Message m) { return static_cast<int>(m); }

}  // namespace veldar::disposal::compute
