// What a workbook is made of: a zip archive (libzip) whose XML members are
// parsed with expat as they are unpacked, a block at a time, so that a
// worksheet of any length is read in the memory of one block. Only the
// workbook reader of the render module includes this.
//
// Failures raise Unreadable with a reason that names the part, never the
// archive's file (the program adds that). Nothing is thrown through expat:
// a handler's exception is kept, the parser stopped, and the exception
// raised again once expat has returned.
#pragma once

#include <zip.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veldar::outputs::render {

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Raised by a handler for what is wrong with the XML where it stands (an
// element or attribute no workbook writes): parse_part adds the part's name
// and the line. A handler's other reasons (a cell's value) go on as they are.
struct Malformed : Unreadable {
  using Unreadable::Unreadable;
};

// No part of a workbook unpacks to more than this: a larger one is broken
// or made to fill the disk or the memory.
inline constexpr std::uint64_t kMaxPartBytes = std::uint64_t{4} << 30;

class ZipArchive {
 public:
  // Raises Unreadable when `path` cannot be opened or is not a zip archive.
  explicit ZipArchive(const std::string& path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // The member named `name` (letter case aside, as a workbook names them).
  std::optional<zip_uint64_t> find(const std::string& name) const;
  zip_t* get() const { return zip_; }

 private:
  zip_t* zip_ = nullptr;
};

// What a part's elements and text go to. Names are local names (a prefix
// taken off: workbooks are written with and without prefixes);
// attributes are expat's pairs, looked up with attribute().
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void start(std::string_view name, const char** attributes) = 0;
  virtual void end(std::string_view name) = 0;
  virtual void text(std::string_view) {}

  // The value of the attribute whose local name is `name`, or nullptr.
  static const char* attribute(const char** attributes, std::string_view name);
  static std::string_view local_name(const char* name);

  // Called from a handler: ends the parse there, no failure.
  void stop() { stop_requested_ = true; }
  bool stop_requested() const { return stop_requested_; }

 private:
  bool stop_requested_ = false;
};

// Parses member `index` (named `name` for the messages) through `handler`.
// Refuses a document type declaration (a workbook has none, and its entities
// are how XML is made to grow without bound) and a part that unpacks to more
// than kMaxPartBytes.
void parse_part(const ZipArchive& zip, zip_uint64_t index, const std::string& name,
                XmlHandler& handler);

}  // namespace veldar::outputs::render
