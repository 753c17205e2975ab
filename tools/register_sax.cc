#include "tools/register_sax.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace veldar::tools {

namespace {

// The file read in large pieces behind an input iterator of its characters,
// which is what nlohmann's parser reads from.
class PieceReader {
 public:
  explicit PieceReader(int fd) : fd_(fd), buffer_(kPiece) {}

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Iterator() = default;
    explicit Iterator(PieceReader* reader) : reader_(reader) {}
    reference operator*() const { return reader_->buffer_[reader_->at_]; }
    Iterator& operator++() {
      if (++reader_->at_ == reader_->size_) reader_->refill();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.done() == b.done(); }

   private:
    bool done() const { return reader_ == nullptr || reader_->at_ == reader_->size_; }
    PieceReader* reader_ = nullptr;
  };

  Iterator begin() {
    refill();
    return Iterator(this);
  }
  static Iterator end() { return Iterator(); }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;

  void refill() {
    at_ = 0;
    size_ = 0;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw RegisterError(std::string("cannot read: ") + std::strerror(errno));
      size_ = static_cast<std::size_t>(n);
      return;
    }
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
};

// One part of the register (the company object, an asset, the record
// counts) built from the parser's events as nlohmann's own DOM parser builds
// a document: a key given twice in an object keeps its first place and its
// last value.
class PartBuilder {
 public:
  // Each returns true when the part is complete.
  bool value(Json v) {
    if (open_.empty()) {
      part_ = std::move(v);
      return true;
    }
    place(std::move(v));
    return false;
  }
  void start(Json container) {
    Json* begun = open_.empty() ? &(part_ = std::move(container)) : place(std::move(container));
    // Room for an asset's fields at once: its object grows by copies of its
    // keys otherwise (their keys are const).
    if (begun->is_object()) begun->get_ref<Json::object_t&>().reserve(open_.empty() ? 64 : 16);
    open_.push_back(begun);
  }
  void key(std::string key) { key_ = std::move(key); }
  bool end() {
    open_.pop_back();
    return open_.empty();
  }
  Json take() { return std::move(part_); }

 private:
  Json* place(Json v) {
    Json& into = *open_.back();
    if (into.is_array()) {
      into.push_back(std::move(v));
      return &into.back();
    }
    Json::object_t& object = into.get_ref<Json::object_t&>();
    for (auto& [key, value] : object) {
      if (key == key_) {
        value = std::move(v);
        return &value;
      }
    }
    object.emplace_back(std::move(key_), std::move(v));
    return &object.back().second;
  }

  Json part_;
  std::vector<Json*> open_;  // the containers begun and not yet ended
  std::string key_;
};

// The parser's events: the top-level object and the "assets" list are
// followed here, everything inside a part goes to the part's builder.
class RegisterEvents {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit RegisterEvents(RegisterAssembly& assembly) : assembly_(assembly) {}

  bool null() { return value(nullptr); }
  bool boolean(bool v) { return value(v); }
  bool number_integer(number_integer_t v) { return value(v); }
  bool number_unsigned(number_unsigned_t v) { return value(v); }
  bool number_float(number_float_t v, const string_t&) { return value(v); }
  bool string(string_t& v) { return value(std::move(v)); }
  bool binary(binary_t& v) { return value(Json(std::move(v))); }
  bool start_object(std::size_t) { return start(Json::object()); }
  bool start_array(std::size_t) { return start(Json::array()); }
  bool end_object() { return end(); }
  bool end_array() { return end(); }

  bool key(string_t& k) {
    if (building_ != Part::kNone) {
      part_.key(std::move(k));
    } else if (!not_an_object_) {
      top_key(k);
    }
    return true;
  }

  // Raised as Json::parse raises it.
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;
  }

  // At the end of the document: what was held waits no longer.
  void finish() {
    if (not_an_object_) throw RegisterError("the register must be a JSON object");
    if (!have_company_) company(Json::object());
  }

 private:
  enum class Part { kNone, kCompany, kAsset, kCounts };
  enum class Level { kDocument, kTop, kAssets };

  bool value(Json v) {
    if (building_ != Part::kNone) {
      if (part_.value(std::move(v))) deliver();
    } else if (not_an_object_) {
      // A document other than an object: read to its end, refused after.
    } else if (level_ == Level::kDocument) {
      not_an_object_ = true;
    } else {
      begin_part();
      part_.value(std::move(v));
      deliver();
    }
    return true;
  }

  bool start(Json container) {
    if (building_ != Part::kNone) {
      part_.start(std::move(container));
    } else if (not_an_object_) {
    } else if (level_ == Level::kDocument) {
      if (container.is_object()) {
        level_ = Level::kTop;
      } else {
        not_an_object_ = true;
      }
    } else if (level_ == Level::kTop && key_ == "assets" && container.is_array()) {
      level_ = Level::kAssets;
    } else {
      begin_part();
      part_.start(std::move(container));
    }
    return true;
  }

  bool end() {
    if (building_ != Part::kNone) {
      if (part_.end()) deliver();
    } else if (level_ == Level::kAssets) {
      level_ = Level::kTop;
    }
    return true;
  }

  void top_key(const std::string& k) {
    bool* seen = k == "company"         ? &seen_company_
                 : k == "assets"        ? &seen_assets_
                 : k == "record_counts" ? &seen_counts_
                                        : nullptr;
    if (seen == nullptr) throw RegisterError("unknown top-level key '" + k + "'");
    if (*seen) throw RegisterError("the top-level key '" + k + "' is given twice");
    *seen = true;
    key_ = k;
  }

  // A value met at the top level or in the assets list begins a part.
  void begin_part() {
    if (level_ == Level::kAssets) {
      building_ = Part::kAsset;
    } else if (key_ == "company") {
      building_ = Part::kCompany;
    } else if (key_ == "record_counts") {
      building_ = Part::kCounts;
    } else {
      throw RegisterError("assets: must be a list");
    }
  }

  void deliver() {
    const Part part = std::exchange(building_, Part::kNone);
    switch (part) {
      case Part::kCompany:
        company(part_.take());
        break;
      case Part::kAsset:
        if (have_company_) {
          assembly_.asset(part_.take());
        } else {
          held_.push_back(part_.take());
        }
        break;
      case Part::kCounts:
        assembly_.record_counts(part_.take());
        break;
      case Part::kNone:
        break;
    }
  }

  void company(const Json& company) {
    assembly_.company(company);
    have_company_ = true;
    for (const Json& asset : held_) assembly_.asset(asset);
    held_ = {};
  }

  RegisterAssembly& assembly_;
  Level level_ = Level::kDocument;
  bool not_an_object_ = false;
  std::string key_;  // the top-level key whose value is being read
  bool seen_company_ = false, seen_assets_ = false, seen_counts_ = false;
  Part building_ = Part::kNone;
  PartBuilder part_;
  bool have_company_ = false;
  // Assets met before the company object.
  std::vector<Json> held_;
};

}  // namespace

RecordCounts read_register_json(int fd, RegisterAssembly& assembly) {
  PieceReader reader(fd);
  RegisterEvents events(assembly);
  Json::sax_parse(reader.begin(), PieceReader::end(), &events);
  events.finish();
  return assembly.finish();
}

}  // namespace veldar::tools
