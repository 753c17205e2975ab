// VLUTILY's `current_step` values, as its error handler knows them. The
// program sets the step before every operation that can fail; after the
// READY key that operation is carried out again (see session.h for the two
// steps that resume elsewhere).
#pragma once

namespace veldar::utilities::steps {

inline constexpr int kEnterDirectory = 1;
inline constexpr int kOpenCompany = 2;
inline constexpr int kReadCompany = 3;
inline constexpr int kLeaveAfterNotConverted = 4;
inline constexpr int kMenuAfterNotConverted = 5;
inline constexpr int kOpenMaster1 = 6;
inline constexpr int kEscapeClosing = 7;
inline constexpr int kLeavingForMenu = 8;
// Reading an asset in the inquiry or the inactivation, and writing an
// inactivated asset.
inline constexpr int kAssetRead = 9;
inline constexpr int kReactivateWrite = 10;
inline constexpr int kZeroRead = 13;
inline constexpr int kZeroWrite = 14;
inline constexpr int kDeleteEmptyCompany = 15;
inline constexpr int kPrintingOwned = 16;
inline constexpr int kPrintingLeased = 17;
inline constexpr int kClosingAfterExit = 18;
inline constexpr int kOpenMaster2 = 28;
inline constexpr int kOpenPrinter = 29;

// The global field change's read and write of choices 1 to 5.
inline constexpr int kGlobalRead[5] = {11, 20, 22, 24, 26};
inline constexpr int kGlobalWrite[5] = {12, 21, 23, 25, 27};

}  // namespace veldar::utilities::steps
