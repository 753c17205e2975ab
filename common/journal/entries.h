// The journal of a data diskette, entry by entry: how each is laid out in
// JOURNAL.VLJ and read back.
//
// The journal is a file of the suite's own beside COMPANY1.VLD (the old
// programs never read it). It opens with a 16-byte mark and then holds
// entries, each
//
//   u32 length | u8 type | payload | u32 CRC-32 of type and payload | u32 length
//
// little-endian, the length counting the type and the payload. The length
// at the end lets a reader find the last entry from the end of the file
// without reading the rest. An operation is a Begin, the Changes and Sizes
// of its writes in the order they were made, and an End; a Rollback follows
// an operation that was taken back half written. A torn last entry (a kill
// in the middle of an append) fails its length or CRC and is cut off.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veldar::journal {

inline constexpr std::string_view kMark = "VELDAR JOURNAL\x1a\x01";
static_assert(kMark.size() == 16);

// The three files of the register, as the journal names them.
enum class RegisterFile : std::uint8_t { kCompany = 1, kMaster1 = 2, kMaster2 = 3 };
const char* file_name(RegisterFile f);  // "COMPANY1.VLD", ...
std::size_t record_length(RegisterFile f);

// A run of bytes of one record that a write changed.
struct Range {
  std::uint16_t offset = 0;
  std::string before;
  std::string after;  // as long as `before`
  friend bool operator==(const Range&, const Range&) = default;
};

// The state of one file after an operation: what the next one expects to find.
struct FileState {
  std::uint64_t size = 0;
  std::int64_t mtime_ns = 0;
  friend bool operator==(const FileState&, const FileState&) = default;
};
using Fingerprint = std::array<FileState, 3>;

struct Begin {
  std::uint64_t id = 0;
  std::int64_t time = 0;  // seconds since 1970, UTC
  std::string operation;
  std::string parameters;  // a JSON object
};
struct Change {
  std::uint64_t id = 0;
  RegisterFile file = RegisterFile::kMaster1;
  std::uint32_t record = 0;
  std::vector<Range> ranges;
};
// A file grown (or, by an undo, cut back) to a number of records.
struct Size {
  std::uint64_t id = 0;
  RegisterFile file = RegisterFile::kMaster1;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
};
struct End {
  std::uint64_t id = 0;
  Fingerprint files{};
};
struct Rollback {
  std::uint64_t id = 0;
};
using Entry = std::variant<Begin, Change, Size, End, Rollback>;

// The bytes of an entry, ready to append.
std::string encode(const Entry& entry);

// Reads the entries of a journal's bytes after the mark. `valid_bytes` is
// where the last whole entry ends (a torn tail beyond it is to be cut).
struct Decoded {
  std::vector<Entry> entries;
  std::size_t valid_bytes = 0;
};
Decoded decode(std::string_view bytes);

// The entry that ends at `end` of `bytes`, read from its trailing length;
// nothing when the bytes there are not a whole entry.
std::optional<Entry> entry_ending_at(std::string_view bytes, std::size_t end,
                                     std::size_t* start = nullptr);

// The ranges where `after` differs from `before` (records of one length);
// runs closer than a few bytes are joined, so that a record's change is a
// handful of ranges.
std::vector<Range> changed_ranges(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after);

std::uint32_t crc32(std::string_view bytes);

// Appends to `out` the Change of one record's write, its ranges found on the
// way (as changed_ranges finds them), without building the entry first;
// false, and nothing appended, when the record does not change.
bool append_change(std::string& out, std::uint64_t id, RegisterFile file, std::uint32_t record,
                   std::span<const std::uint8_t> before, std::span<const std::uint8_t> after);

}  // namespace veldar::journal
