// The texts of the error display, as each program shows them.
//
// The depreciation run and its selection letter-space their messages when
// they show them (each character followed by one blank, see letter_spaced());
// the other programs carry the spaced text as written. The message line is
// row 9; further lines have their own rows and columns.
#pragma once

#include <string_view>

namespace veldar::errors::texts {

// Letter-spaced by the depreciation run and its selection.
inline constexpr std::string_view kOutOfMemoryWords = "OUT OF MEMORY";
inline constexpr std::string_view kDeviceTimeoutWords = "DEVICE TIMEOUT";
inline constexpr std::string_view kDeviceFaultWords = "DEVICE FAULT";
inline constexpr std::string_view kCheckPrinterWords = "CHECK PRINTER";
inline constexpr std::string_view kDeviceIoErrorWords = "DEVICE I/O ERROR";
inline constexpr std::string_view kDiskFullWords = "DISK FULL";
inline constexpr std::string_view kPrinterUnavailableWords = "PRINTER UNAVAILABLE";
inline constexpr std::string_view kWriteProtectedWords = "WRITE PROTECTED DISK";
inline constexpr std::string_view kDiskNotReadyWords = "DISK NOT READY";
inline constexpr std::string_view kBadDisketteWords = "BAD DISKETTE";
inline constexpr std::string_view kDataFileNotFoundWords = "DATA FILE NOT FOUND";

// As the projection, utilities, disposal and quarterly report show them.
inline constexpr std::string_view kOutOfMemory = "O U T   O F   M E M O R Y";
inline constexpr std::string_view kDisposalOutOfMemory = "901 - O U T   O F   M E M O R Y";
inline constexpr std::string_view kDeviceTimeout = "902 - D E V I C E   T I M E O U T";
inline constexpr std::string_view kDeviceFault = "910 - D E V I C E   F A U L T";
inline constexpr std::string_view kCheckPrinter = "903 - C H E C K   P R I N T E R";
inline constexpr std::string_view kInternalError = "904 - INTERNAL   B A S I C   MALFUNCTION";
inline constexpr std::string_view kDeviceIoError = "905 - D E V I C E   I / O   E R R O R";
inline constexpr std::string_view kDiskFull = "906 - D I S K   F U L L";
inline constexpr std::string_view kReportManager =
    "912 - C U S T O M  R E P O R T  M A N A G E R  N O T  A V A I L A B L E ";
inline constexpr std::string_view kProjectionPrinterUnavailable =
    "910 - P R I N T E R   U N A V A I L A B L E";
inline constexpr std::string_view kQuarterlyPrinterUnavailable =
    "910 - P R I N T E R  U N A V A I L A B L E ";
inline constexpr std::string_view kWriteProtected = "907 - W R I T E   P R O T E C T E D   D I S K";
inline constexpr std::string_view kDiskNotReady = "908 - D I S K   N O T   R E A D Y";
inline constexpr std::string_view kBadDiskette = "909 - B A D   D I S K E T T E";
inline constexpr std::string_view kUnrecognized = "U N R E C O G N I Z E D   E R R O R";
inline constexpr std::string_view kRunUnrecognized = "UNRECOGNIZED ERROR";
inline constexpr std::string_view kDisposalUnrecognized =
    "910 - U N R E C O G N I Z E D   E R R O R";
// "911 - DRIVE " + data drive + " IS NOT A VALID DRIVE"
inline constexpr std::string_view kInvalidDriveBefore = "911 - DRIVE ";
inline constexpr std::string_view kInvalidDriveAfter = " IS NOT A VALID DRIVE";
inline constexpr std::string_view kRunInvalidDriveAfter = " IS NOT A VALID DRIVE   ";

// Further lines.
inline constexpr std::string_view kPaperHint = "Make Sure Printer Is On And Has Paper";
inline constexpr std::string_view kRemoveFilesHint =
    "Remove All Non-VELDAR Files From The Program Diskette";
inline constexpr std::string_view kDisposalSetupHint = "Perform (F1) VELDAR Data Diskette Setup";
inline constexpr std::string_view kDisposalReenterHint = "And Reenter This Data";
inline constexpr std::string_view kOutputDevicesHint = "Check Output Devices";
inline constexpr std::string_view kQuarterlyOutputDevicesHint = "CHECK OUTPUT DEVICES";
inline constexpr std::string_view kUnprotectHint = "VELDAR Program Diskette Must Be Unprotected";
inline constexpr std::string_view kDisposalNoIoHint = "NO I/O ATTEMPTED: NOTIFY YOUR DEALER";
inline constexpr std::string_view kDoorHint = "Make Sure Disk Door Is Shut";
inline constexpr std::string_view kDisposalDoorHint = "Make Sure Disk Drive Door Is Shut";
inline constexpr std::string_view kCannotBeUsedHint = "Diskette Cannot Be Used";
inline constexpr std::string_view kBackupHint = "Insert Backup Diskette";

// Endings.
inline constexpr std::string_view kPressKeyToExit = "PRESS ANY KEY TO EXIT";
inline constexpr std::string_view kAppendixHint = "Check Appendix A Of IBM BASIC Manual";
inline constexpr std::string_view kErrorCode = "Error Code=";
inline constexpr std::string_view kLine = "  Line=";
inline constexpr std::string_view kQuarterlyLine = "  LINE=";

// The quarterly report's file-not-found prompt.
inline constexpr std::string_view kQuarterlyLoadDiskette1 =
    "120 - PLEASE LOAD VELDAR PROGRAM DISKETTE #1";
inline constexpr std::string_view kPressKeyWhenReadyMixed = "Press Any Key When Ready";

}  // namespace veldar::errors::texts
