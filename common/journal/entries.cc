/*
 * Turns journal entries into framed bytes and back, and finds the byte ranges in which two states
 * of a record differ. A frame is a 4-byte length, the body starting with a type letter, the
 * checksum of the body and the length again, so it can be found from either end. encode() and
 * append_change() write frames; decode() reads them forwards and entry_ending_at() backwards, both
 * through entry_at(), which checks the frame before parse() reads the fields. The order and width
 * of the fields must stay the same on the writing and the reading side.
 */
#include "common/journal/entries.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/records/layout.h"

namespace veldar::journal {

namespace {

// These letters are the first byte of each body and select the layout in parse(), so changing one
// makes entries already written unreadable.
enum Type : std::uint8_t { kBegin = 'B', kChange = 'C', kSize = 'S', kEnd = 'E', kRollback = 'R' };

// Writes the lowest byte first by shifting, whatever the byte order of the machine: 0x1234 in 16
// bits gives 34 12. Negative values keep their two's complement bytes.
template <typename T>
void put_number(std::string& out, T v) {
  char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes[i] = static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i) & 0xFF);
  }
  out.append(bytes, sizeof(T));
}

// Overwrites bytes already in `out`, so T must have the width of the placeholder written at `at`.
template <typename T>
void patch_number(std::string& out, std::size_t at, T v) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out[at + i] = static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i) & 0xFF);
  }
}

// The first position from `i` where the records differ, or `n`: equal
// bytes are passed over eight at a time.
std::size_t next_difference(const std::uint8_t* a, const std::uint8_t* b, std::size_t i,
                            std::size_t n) {
  while (i + 8 <= n) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    // The differing byte is somewhere in these eight; the byte loop below finds it. With the first
    // difference at 13, the block at 0 is passed, the block at 8 stops here and the loop goes on
    // to 13.
    if (x != y) break;
    i += 8;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Equal runs shorter than this are kept inside one range: a range costs
// four bytes of its own.
constexpr std::size_t kJoin = 4;

// The end of the range of changes that starts at `start`: where the next
// run of kJoin equal bytes (or the record) begins.
std::size_t range_end(const std::uint8_t* a, const std::uint8_t* b, std::size_t start,
                      std::size_t n) {
  // `start` must be a differing byte, as next_difference() returns it. `end` stays one past the
  // last differing byte seen, so equal bytes at the tail never enter the range.
  std::size_t end = start + 1;
  std::size_t i = end;
  while (i < n) {
    if (a[i] != b[i]) {
      end = ++i;
      continue;
    }
    std::size_t same = i;
    while (same < n && a[same] == b[same] && same - i < kJoin) ++same;
    // Differences at 10 and 13 have two equal bytes between them and give one range, 10 to 14
    // exclusive. With differences at 10 and 15 the four equal bytes end the first range at 11.
    if (same == n || same - i >= kJoin) break;
    i = same;
  }
  return end;
}

// Appends little-endian numbers and counted texts.
class Writer {
 public:
  template <typename T>
  void number(T v) { put_number(out_, v); }
  // The count has 16 bits, so a text here may have at most 65535 bytes.
  void text16(std::string_view s) {
    number<std::uint16_t>(static_cast<std::uint16_t>(s.size()));
    out_ += s;
  }
  void text32(std::string_view s) {
    number<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  void bytes(std::string_view s) { out_ += s; }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote; `ok` turns false at the first read past the end.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  template <typename T>
  T number() {
    // A failed read returns zero and leaves the position alone. Later reads may still succeed, but
    // `ok_` stays false, so a caller can read all fields and check once at the end.
    if (in_.size() - at_ < sizeof(T) || at_ > in_.size()) {
      ok_ = false;
      return T{};
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
    }
    at_ += sizeof(T);
    return static_cast<T>(v);
  }
  std::string bytes(std::size_t n) {
    if (in_.size() - at_ < n) {
      ok_ = false;
      return {};
    }
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }
  std::string text16() { return bytes(number<std::uint16_t>()); }
  std::string text32() { return bytes(number<std::uint32_t>()); }
  // Also requires that every byte was used, so a body with bytes left over is refused. good() is
  // for checks midway, while input is still unread.
  bool ok() const { return ok_ && at_ == in_.size(); }
  bool good() const { return ok_; }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::optional<Entry> parse(std::string_view body) {
  if (body.empty()) return std::nullopt;
  Reader r(body.substr(1));
  Entry entry;
  switch (static_cast<std::uint8_t>(body[0])) {
    case kBegin: {
      Begin b;
      b.id = r.number<std::uint64_t>();
      b.time = r.number<std::int64_t>();
      b.operation = r.text16();
      b.parameters = r.text32();
      entry = std::move(b);
      break;
    }
    case kChange: {
      Change c;
      c.id = r.number<std::uint64_t>();
      c.file = static_cast<RegisterFile>(r.number<std::uint8_t>());
      c.record = r.number<std::uint32_t>();
      const auto n = r.number<std::uint16_t>();
      // Stopping at the first failed read keeps a wrong count from adding up to 65535 empty
      // ranges.
      for (std::uint16_t i = 0; i < n && r.good(); ++i) {
        Range range;
        range.offset = r.number<std::uint16_t>();
        // One length serves both texts, as a range replaces bytes by equally many.
        const auto len = r.number<std::uint16_t>();
        range.before = r.bytes(len);
        range.after = r.bytes(len);
        c.ranges.push_back(std::move(range));
      }
      entry = std::move(c);
      break;
    }
    case kSize: {
      Size s;
      s.id = r.number<std::uint64_t>();
      s.file = static_cast<RegisterFile>(r.number<std::uint8_t>());
      s.before = r.number<std::uint32_t>();
      s.after = r.number<std::uint32_t>();
      entry = s;
      break;
    }
    case kEnd: {
      End e;
      e.id = r.number<std::uint64_t>();
      // The number of file states is not stored in the entry; it is the size of End::files on both
      // sides.
      for (FileState& f : e.files) {
        f.size = r.number<std::uint64_t>();
        f.mtime_ns = r.number<std::int64_t>();
      }
      entry = e;
      break;
    }
    case kRollback: {
      Rollback b;
      b.id = r.number<std::uint64_t>();
      entry = b;
      break;
    }
    default:
      return std::nullopt;
  }
  if (!r.ok()) return std::nullopt;
  return entry;
}

std::uint32_t read32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return v;
}

// The entry whose frame starts at `start`, and where it ends.
std::optional<Entry> entry_at(std::string_view bytes, std::size_t start, std::size_t* end) {
  // The subtraction wraps when `start` is past the end; the second test catches that case.
  if (bytes.size() - start < 4 || start > bytes.size()) return std::nullopt;
  const std::uint32_t length = read32(bytes, start);
  // A body has at least its type letter, so length 0 is refused. The 8 are the checksum and the
  // second length; the sum is made in std::size_t before it is compared.
  if (length == 0 || bytes.size() - start - 4 < static_cast<std::size_t>(length) + 8) {
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(start + 4, length);
  if (read32(bytes, start + 4 + length) != crc32(body) ||
      read32(bytes, start + 8 + length) != length) {
    return std::nullopt;
  }
  *end = start + 12 + length;
  // The end is already set even if parse() refuses the body, so callers must test the entry first.
  return parse(body);
}

}  // namespace

const char* file_name(RegisterFile f) {
  switch (f) {
    case RegisterFile::kCompany:
      return "COMPANY1.VLD";
    case RegisterFile::kMaster1:
      return "MASTER1.VLD";
    case RegisterFile::kMaster2:
      return "MASTER2.VLD";
  }
  // Reached by a value without an enumerator, which parse() can produce because it casts the byte
  // unchecked.
  return "?";
}

std::size_t record_length(RegisterFile f) {
  switch (f) {
    case RegisterFile::kCompany:
      return records::layout::kCompanySize;
    case RegisterFile::kMaster1:
      return records::layout::kMaster1Size;
    case RegisterFile::kMaster2:
      return records::layout::kMaster2Size;
  }
  return 0;
}

std::uint32_t crc32(std::string_view bytes) {
  // Eight bytes a step through eight tables (slicing by eight).
  static constexpr auto kTables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    // Table k holds the effect of a byte that is followed by k zero bytes, derived from table k -
    // 1 by one more byte step.
    for (std::size_t k = 1; k < 8; ++k) {
      for (std::uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  while (n >= 8) {
    const std::uint32_t lo = c ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                  static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    // The first of the eight bytes has seven after it and so uses table 7, the last uses table 0.
    // The running value only overlaps the first four bytes, which is why it is mixed into `lo`.
    c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
        kTables[4][lo >> 24] ^ kTables[3][p[4]] ^ kTables[2][p[5]] ^ kTables[1][p[6]] ^
        kTables[0][p[7]];
    p += 8;
    n -= 8;
  }
  while (n-- > 0) c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Writes a change frame straight to the end of `out`, without building an Entry. Only the length
// common to both records is compared; if nothing differs there, `out` is left untouched and the
// result is false.
bool append_change(std::string& out, std::uint64_t id, RegisterFile file, std::uint32_t record,
                   std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
  const std::size_t n = std::min(before.size(), after.size());
  std::size_t i = next_difference(before.data(), after.data(), 0, n);
  if (i == n) return false;
  const std::size_t frame = out.size();
  put_number<std::uint32_t>(out, 0);  // the length, once known
  put_number<std::uint8_t>(out, kChange);
  put_number(out, id);
  put_number(out, static_cast<std::uint8_t>(file));
  put_number(out, record);
  const std::size_t count_at = out.size();
  put_number<std::uint16_t>(out, 0);
  std::uint16_t count = 0;
  while (i < n) {
    const std::size_t end = range_end(before.data(), after.data(), i, n);
    put_number(out, static_cast<std::uint16_t>(i));
    put_number(out, static_cast<std::uint16_t>(end - i));
    out.append(reinterpret_cast<const char*>(before.data()) + i, end - i);
    out.append(reinterpret_cast<const char*>(after.data()) + i, end - i);
    ++count;
    i = next_difference(before.data(), after.data(), end, n);
  }
  // The count belongs to the body, so it must be filled in before the checksum is taken.
  patch_number(out, count_at, count);
  // Leaves out the length field itself. One changed byte gives a body of 16 bytes of header and 6
  // of range, so 22 here and a frame of 34.
  const std::size_t length = out.size() - frame - 4;
  patch_number(out, frame, static_cast<std::uint32_t>(length));
  put_number(out, crc32(std::string_view(out).substr(frame + 4, length)));
  put_number(out, static_cast<std::uint32_t>(length));
  return true;
}

std::string encode(const Entry& entry) {
  Writer w;
  std::visit(
      [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, Begin>) {
          w.number<std::uint8_t>(kBegin);
          w.number(e.id);
          w.number(e.time);
          w.text16(e.operation);
          w.text32(e.parameters);
        } else if constexpr (std::is_same_v<T, Change>) {
          w.number<std::uint8_t>(kChange);
          w.number(e.id);
          w.number(static_cast<std::uint8_t>(e.file));
          w.number(e.record);
          w.number(static_cast<std::uint16_t>(e.ranges.size()));
          for (const Range& r : e.ranges) {
            w.number(r.offset);
            // Only the size of `before` is stored, so `after` must have the same size or parse()
            // would read the following fields from the wrong place.
            w.number(static_cast<std::uint16_t>(r.before.size()));
            w.bytes(r.before);
            w.bytes(r.after);
          }
        } else if constexpr (std::is_same_v<T, Size>) {
          w.number<std::uint8_t>(kSize);
          w.number(e.id);
          w.number(static_cast<std::uint8_t>(e.file));
          w.number(e.before);
          w.number(e.after);
        } else if constexpr (std::is_same_v<T, End>) {
          w.number<std::uint8_t>(kEnd);
          w.number(e.id);
          for (const FileState& f : e.files) {
            w.number(f.size);
            w.number(f.mtime_ns);
          }
        } else {
          w.number<std::uint8_t>(kRollback);
          w.number(e.id);
        }
      },
      entry);
  const std::string body = std::move(w.out());
  Writer frame;
  frame.number(static_cast<std::uint32_t>(body.size()));
  frame.bytes(body);
  frame.number(crc32(body));
  frame.number(static_cast<std::uint32_t>(body.size()));
  return std::move(frame.out());
}

// Stops at the first frame that fails its checks and does not search for a later one.
// `valid_bytes` is then the end of the last good entry: 100 bytes of whole frames and 5 of a
// broken one give 100.
Decoded decode(std::string_view bytes) {
  Decoded out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = 0;
    std::optional<Entry> e = entry_at(bytes, at, &end);
    if (!e) break;
    out.entries.push_back(std::move(*e));
    at = end;
  }
  out.valid_bytes = at;
  return out;
}

std::optional<Entry> entry_ending_at(std::string_view bytes, std::size_t end, std::size_t* start) {
  if (end < 12 || end > bytes.size()) return std::nullopt;
  const std::uint32_t length = read32(bytes, end - 4);
  if (static_cast<std::size_t>(length) + 12 > end) return std::nullopt;
  // With `end` at 134 and a stored length of 22, the frame begins at 134 - 12 - 22 = 100.
  const std::size_t begin = end - 12 - length;
  std::size_t found_end = 0;
  std::optional<Entry> e = entry_at(bytes.substr(0, end), begin, &found_end);
  // The length at the end was only a hint; the frame read from its front must pass every check and
  // stop exactly at `end`.
  if (!e || found_end != end) return std::nullopt;
  // `start` may be null and is set only on success. It can serve as the next `end` to step back
  // one more entry.
  if (start) *start = begin;
  return e;
}

// Finds the same ranges as append_change(), but as copies the caller owns. Equal records give an
// empty list, and offsets must fit in 16 bits.
std::vector<Range> changed_ranges(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after) {
  std::vector<Range> out;
  const std::size_t n = std::min(before.size(), after.size());
  for (std::size_t i = next_difference(before.data(), after.data(), 0, n); i < n;) {
    const std::size_t end = range_end(before.data(), after.data(), i, n);
    Range r;
    r.offset = static_cast<std::uint16_t>(i);
    r.before.assign(before.begin() + i, before.begin() + end);
    r.after.assign(after.begin() + i, after.begin() + end);
    out.push_back(std::move(r));
    i = next_difference(before.data(), after.data(), end, n);
  }
  return out;
}

}  // namespace veldar::journal
