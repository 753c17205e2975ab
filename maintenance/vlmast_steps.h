// VLMAST's `current_step` values, as its error handler knows them. The
// program sets the step before every operation that can fail; after the
// READY key that operation is carried out again from its beginning (a write
// of an asset writes both records again, an extension of the master files
// goes on from the first pair not yet stored).
#pragma once

namespace veldar::maintenance::steps {

inline constexpr int kEnterDirectory = 1;
inline constexpr int kOpenCompany = 2;
inline constexpr int kReadCompany = 3;
inline constexpr int kDeleteEmptyCompany = 4;
inline constexpr int kOpenMaster1 = 5;
inline constexpr int kOpenMaster2 = 6;
inline constexpr int kReadAsset = 7;
inline constexpr int kWriteAsset = 8;
inline constexpr int kWriteCompany = 9;
inline constexpr int kMakeDirectory = 10;
inline constexpr int kClosing = 11;
inline constexpr int kLeavingForMenu = 12;

}  // namespace veldar::maintenance::steps
