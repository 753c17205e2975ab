/*
 * Builds what the error display shows for a program and an error number. error_message() first
 * asks table_entry(), which either fills the result or reports that the program has no entry;
 * unrecognized() then supplies the fallback. The column rules of the quarterly report and the
 * disposal come last, so they also move a fallback message. Nothing is kept between calls.
 */
#include "common/errors/error_messages.h"

#include "common/errors/error_texts.h"
#include "common/platform/dos_error.h"

namespace veldar::errors {
namespace {

using ui::ProgramId;
namespace e = platform::dos_errors;

bool is_run(ProgramId p) { return p == ProgramId::kVlprec || p == ProgramId::kVldeprec; }

// The number goes in as written and only the words are spaced: "906 - " with "DISK FULL" gives
// "906 - D I S K   F U L L ", trailing blank included.
std::string numbered_spaced(std::string_view number, std::string_view words) {
  return std::string(number) + letter_spaced(words);
}

// The default covers the selection, projection, utilities and quarterly report; the quarterly
// report's column 22 becomes 28 in error_message().
ErrorMessage unrecognized(ProgramId p) {
  switch (p) {
    case ProgramId::kVldeprec:
      return {{9, 30, std::string(texts::kRunUnrecognized)}, {}, Ending::kAbort};
    case ProgramId::kVldisp:
      return {{9, 21, std::string(texts::kDisposalUnrecognized)}, {}, Ending::kAbort};
    default:
      return {{9, 22, std::string(texts::kUnrecognized)}, {}, Ending::kAbort};
  }
}

// The entry of the table as written, before the quarterly report's and the
// disposal's column rules; false when the program has no entry.
bool table_entry(ProgramId p, int number, std::string_view drive, int error_line,
                 ErrorMessage& out) {
  // run takes in the selection as well as the depreciation run, deprec does not. Entries that test
  // deprec for their text therefore give the selection the text already written spaced, without a
  // trailing blank.
  const bool run = is_run(p);
  const bool deprec = p == ProgramId::kVldeprec;
  const bool disposal = p == ProgramId::kVldisp;
  // Replaces the whole result, further lines included, so it must be called before further().
  // Cases without an entry return false ahead of it and leave out untouched.
  auto msg = [&](int column, std::string text, Ending ending) {
    out = ErrorMessage{{9, column, std::move(text)}, {}, ending};
  };
  auto further = [&](int row, int column, std::string_view text) {
    out.further.push_back({row, column, std::string(text)});
  };
  switch (number) {
    case e::kOutOfMemory:
    case e::kOutOfStringSpace:
      if (run) {
        msg(28, letter_spaced(texts::kOutOfMemoryWords), Ending::kExit);
      } else if (disposal) {
        msg(21, std::string(texts::kDisposalOutOfMemory), Ending::kExit);
      } else {
        msg(28, std::string(texts::kOutOfMemory), Ending::kExit);
      }
      return true;
    case e::kDeviceTimeout:
      // Without an entry here, the disposal shows its own unrecognised-error text at column 21.
      if (disposal) return false;
      // The selection shares the spaced text with the depreciation run but not its ending: it
      // aborts where the run offers READY.
      msg(23,
          run ? numbered_spaced("902 - ", texts::kDeviceTimeoutWords)
              : std::string(texts::kDeviceTimeout),
          deprec ? Ending::kReady : Ending::kAbort);
      return true;
    case e::kDeviceFault:
      if (disposal) return false;
      msg(21,
          run ? numbered_spaced("910 - ", texts::kDeviceFaultWords)
              : std::string(texts::kDeviceFault),
          deprec ? Ending::kReady : Ending::kExit);
      return true;
    case e::kOutOfPaper:
      if (p == ProgramId::kVlprec || disposal) return false;
      msg(22,
          deprec ? numbered_spaced("903 - ", texts::kCheckPrinterWords)
                 : std::string(texts::kCheckPrinter),
          Ending::kReady);
      // This hint stands at row 16, not 14; the quarterly report later changes its column but not
      // its row.
      further(16, 22, texts::kPaperHint);
      return true;
    case e::kInternalError:
      msg(20, std::string(texts::kInternalError), Ending::kAbort);
      return true;
    case e::kBadFileNumber:
    case e::kTooManyFiles: {
      if (p == ProgramId::kVlprec || p == ProgramId::kVlutily) return false;
      // The depreciation run knows just one of the two numbers; kBadFileNumber ends in its
      // unrecognised-error text.
      if (deprec && number != e::kTooManyFiles) return false;
      std::string text(texts::kInvalidDriveBefore);
      if (p == ProgramId::kVlprqtr) {
        // Takes the drive letter without its colon, "B:" giving "B". An empty drive is allowed and
        // adds nothing.
        text += std::string(drive.substr(0, 1)) + std::string(texts::kInvalidDriveAfter);
      } else if (deprec) {
        text += std::string(drive) + std::string(texts::kRunInvalidDriveAfter) +
                basic_number(error_line);
      } else {
        text += std::string(drive) + std::string(texts::kInvalidDriveAfter);
      }
      msg(21, std::move(text), Ending::kExit);
      return true;
    }
    case e::kDeviceIoError:
      msg(21,
          deprec ? numbered_spaced("905 - ", texts::kDeviceIoErrorWords)
                 : std::string(texts::kDeviceIoError),
          Ending::kAbort);
      return true;
    case e::kDiskFull:
      if (deprec) {
        msg(28, numbered_spaced("906 - ", texts::kDiskFullWords), Ending::kAbort);
      } else {
        // Column 31 is set again by error_message(), whose disposal rule would otherwise force 21;
        // change both places together.
        msg(disposal ? 31 : 28, std::string(texts::kDiskFull),
            disposal ? Ending::kExit : Ending::kAbort);
      }
      if (disposal) {
        further(14, 20, texts::kDisposalSetupHint);
        further(15, 29, texts::kDisposalReenterHint);
      } else {
        further(14, 14, texts::kRemoveFilesHint);
      }
      return true;
    case e::kBadFileName:
      if (p != ProgramId::kVlprqtr) return false;
      msg(28, std::string(texts::kReportManager), Ending::kReady);
      return true;
    case e::kDeviceUnavailable:
      if (deprec) {
        msg(28, numbered_spaced("910 - ", texts::kPrinterUnavailableWords), Ending::kReady);
      } else if (p == ProgramId::kVllife) {
        msg(17, std::string(texts::kProjectionPrinterUnavailable), Ending::kReady);
      } else if (p == ProgramId::kVlprqtr) {
        msg(28, std::string(texts::kQuarterlyPrinterUnavailable), Ending::kReady);
        further(14, 28, texts::kQuarterlyOutputDevicesHint);
        // Returns early so that the mixed-case hint below is not added after the capitals one.
        return true;
      } else {
        return false;
      }
      further(14, 28, texts::kOutputDevicesHint);
      return true;
    case e::kWriteProtected:
      // Column 17 holds for programs other than the disposal, which moves to 21, and the quarterly
      // report, which moves to 28.
      msg(17,
          deprec ? numbered_spaced("907 - ", texts::kWriteProtectedWords)
                 : std::string(texts::kWriteProtected),
          disposal ? Ending::kAbort : Ending::kReady);
      if (disposal) {
        further(14, 21, texts::kDisposalNoIoHint);
      } else {
        further(14, 18, texts::kUnprotectHint);
      }
      return true;
    case e::kDiskNotReady:
      msg(23,
          deprec ? numbered_spaced("908 - ", texts::kDiskNotReadyWords)
                 : std::string(texts::kDiskNotReady),
          Ending::kReady);
      if (disposal) {
        further(14, 24, texts::kDisposalDoorHint);
      } else {
        further(14, 26, texts::kDoorHint);
      }
      return true;
    case e::kDiskMediaError:
      msg(25,
          deprec ? numbered_spaced("909 - ", texts::kBadDisketteWords)
                 : std::string(texts::kBadDiskette),
          Ending::kReady);
      further(14, 28, texts::kCannotBeUsedHint);
      further(16, 28, texts::kBackupHint);
      return true;
    case e::kPathAccessError:
    case 77:
      if (p != ProgramId::kVlprec) return false;
      msg(28, numbered_spaced("??? - ", texts::kDataFileNotFoundWords), Ending::kReady);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The last character gets its blank too, so the result is twice as long as the input. A blank
// between words becomes three: its own, its follower and the one after the preceding letter.
std::string letter_spaced(std::string_view words) {
  std::string out;
  for (char c : words) {
    out += c;
    out += ' ';
  }
  return out;
}

// Zero also gets the blank; a negative number has its minus sign in that position.
std::string basic_number(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

ErrorMessage error_message(ProgramId program, int error_number, std::string_view data_drive,
                           int error_line) {
  ErrorMessage m;
  // unrecognized() overwrites the whole of m, so nothing from the table lookup can remain in the
  // fallback.
  if (!table_entry(program, error_number, data_drive, error_line, m)) m = unrecognized(program);
  if (program == ProgramId::kVlprqtr) {
    m.message.column = 28;
    for (Line& l : m.further) l.column = 28;
  } else if (program == ProgramId::kVldisp) {
    // Moves the message alone; the disposal's further lines keep their table columns, such as 20
    // and 29 after a full disk.
    m.message.column = error_number == platform::dos_errors::kDiskFull ? 31 : 21;
  }
  return m;
}

}  // namespace veldar::errors
