/*
 * Opens a zip archive and streams one of its parts through expat into an XmlHandler, block by
 * block, so that a large worksheet is not held whole in memory. expat's C callbacks reach the
 * handler through a Session, which also carries an exception or a stop request back to the read
 * loop. The loop looks at that state after each block, then turns failures of libzip, of expat and
 * Malformed from the handler into Unreadable naming the part.
 */
#include "outputs/render/zip_xml.h"

#include <expat.h>

#include <cstring>
#include <memory>

namespace veldar::outputs::render {

namespace {

constexpr int kBlockBytes = 1 << 16;

struct Session {
  XmlHandler& handler;
  XML_Parser parser;
  std::exception_ptr thrown;

  // After a stop expat may still call a handler or two: they are ignored.
  bool done() const { return thrown != nullptr || handler.stop_requested(); }
  // XML_FALSE makes the stop final, not a pause that can be resumed. The running parse call then
  // returns an error status even when the handler merely had enough.
  void after_call() {
    if (done()) XML_StopParser(parser, XML_FALSE);
  }
};

template <typename F>
void call(void* data, F&& f) {
  Session& s = *static_cast<Session*>(data);
  if (s.done()) return;
  try {
    f(s.handler);
  } catch (...) {
    // A C++ exception must not unwind through expat's C frames, so it is parked here and
    // parse_part rethrows it. As done() is then true, later callbacks return early and the first
    // exception is kept.
    s.thrown = std::current_exception();
  }
  s.after_call();
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  call(data, [&](XmlHandler& h) { h.start(XmlHandler::local_name(name), attributes); });
}

void XMLCALL on_end(void* data, const XML_Char* name) {
  call(data, [&](XmlHandler& h) { h.end(XmlHandler::local_name(name)); });
}

void XMLCALL on_text(void* data, const XML_Char* text, int length) {
  call(data,
       [&](XmlHandler& h) { h.text(std::string_view(text, static_cast<std::size_t>(length))); });
}

void XMLCALL on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  // Entities are declared inside a document type declaration, so raising at its start ends the
  // parse before one can be expanded.
  call(data, [](XmlHandler&) {
    throw Malformed("a document type declaration, which no workbook holds");
  });
}

struct ParserFree {
  void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};
struct FileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string zip_reason(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string because the message belongs to `error`, which is released next.
  std::string why = zip_error_strerror(&error);
  zip_error_fini(&error);
  return why;
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path) {
  int code = ZIP_ER_OK;
  zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (zip_ != nullptr) return;
  switch (code) {
    case ZIP_ER_NOENT:
      throw Unreadable("no such file");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
      throw Unreadable("cannot be read: " + zip_reason(code));
    case ZIP_ER_NOZIP:
      throw Unreadable("not a workbook (not a zip archive)");
    default:
      throw Unreadable("not a workbook (a zip archive that cannot be read: " + zip_reason(code) +
                       ")");
  }
}

// Closes the archive without writing anything back. A constructor that threw never gets here, so
// zip_ is not null.
ZipArchive::~ZipArchive() { zip_discard(zip_); }

std::optional<zip_uint64_t> ZipArchive::find(const std::string& name) const {
  const zip_int64_t at = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
  if (at < 0) return std::nullopt;
  return static_cast<zip_uint64_t>(at);
}

// The XML is read without expat's namespace processing, which would put
// each namespace's URI before the names: a prefix is simply taken off.
std::string_view XmlHandler::local_name(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

const char* XmlHandler::attribute(const char** attributes, std::string_view name) {
  // expat passes names and values in turn, ended by a null. Prefixes are ignored but the rest must
  // match whole: asking for "id" finds r:id, not sheetId.
  for (std::size_t i = 0; attributes[i] != nullptr; i += 2) {
    if (local_name(attributes[i]) == name) return attributes[i + 1];
  }
  return nullptr;
}

void parse_part(const ZipArchive& zip, zip_uint64_t index, const std::string& name,
                XmlHandler& handler) {
  const std::string too_large = name + " unpacks to more than 4 GiB";
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(zip.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
      stat.size > kMaxPartBytes) {
    throw Unreadable(too_large);
  }
  std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(zip.get(), index, 0));
  if (file == nullptr) {
    throw Unreadable(name + " cannot be unpacked: " + zip_strerror(zip.get()));
  }
  std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
  if (parser == nullptr) throw Unreadable("no memory to read " + name);
  Session session{handler, parser.get(), nullptr};
  XML_SetUserData(parser.get(), &session);
  XML_SetElementHandler(parser.get(), on_start, on_end);
  XML_SetCharacterDataHandler(parser.get(), on_text);
  XML_SetStartDoctypeDeclHandler(parser.get(), on_doctype);

  std::uint64_t unpacked = 0;
  for (;;) {
    // zip_fread unpacks straight into expat's own buffer, which must be requested anew before each
    // XML_ParseBuffer.
    void* block = XML_GetBuffer(parser.get(), kBlockBytes);
    if (block == nullptr) throw Unreadable("no memory to read " + name);
    // Checked as it is read too: the size the archive states may be false.
    const zip_int64_t n = zip_fread(file.get(), block, kBlockBytes);
    if (n < 0) {
      throw Unreadable(name + " cannot be unpacked: " + zip_file_strerror(file.get()));
    }
    unpacked += static_cast<std::uint64_t>(n);
    if (unpacked > kMaxPartBytes) throw Unreadable(too_large);
    // The empty read at the end is parsed too, as the final block: only then can expat report a
    // document that breaks off.
    const XML_Status status = XML_ParseBuffer(parser.get(), static_cast<int>(n), n == 0);
    if (session.thrown) {
      try {
        // Malformed gains the part and line here; an exception of another type leaves with its own
        // message.
        std::rethrow_exception(session.thrown);
      } catch (const Malformed& e) {
        throw Unreadable(name + ", line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                         ": " + e.what());
      }
    }
    // Has to come before the status check, since a requested stop also gives an error status but
    // counts as success.
    if (handler.stop_requested()) return;
    if (status != XML_STATUS_OK) {
      throw Unreadable(name + ", line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                       ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    if (n == 0) return;
  }
}

}  // namespace veldar::outputs::render
