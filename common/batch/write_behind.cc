#include "common/batch/write_behind.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <utility>

#include "common/platform/dos_error.h"
#include "common/platform/dos_path.h"
#include "common/platform/forwarding_record_file.h"

namespace veldar::batch {

namespace {

std::string upper(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

constexpr std::size_t kSpareBuffers = 8;

}  // namespace

// A data file of the run: its writes held (or, for a file the store order
// does not name, written once everything before them is stored).
class HeldRecordFile final : public platform::ForwardingRecordFile {
 public:
  HeldRecordFile(std::unique_ptr<platform::RecordFile> inner, WriteBehind& behind, int order)
      : ForwardingRecordFile(std::move(inner)),
        behind_(behind),
        order_(order),
        count_(ForwardingRecordFile::record_count()) {}

  ~HeldRecordFile() override {
    if (closed_ || !ever_held_) return;
    try {
      if (held_count_ > 0) behind_.store_held();
    } catch (const platform::DosError&) {
      // Closing cannot report; the program closes first where it must know.
    }
    // The writer's thread may still store through the file about to go.
    behind_.wait_quietly();
    behind_.closed(this);
  }

  std::uint32_t record_count() const override { return count_; }

  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    if (holds(number) && out.size() == record_length()) {
      std::memcpy(out.data(), held_.data() + (number - held_first_) * record_length(), out.size());
      return;
    }
    // The file is written on the writer's thread: read once it is done.
    if (stored_ahead_) behind_.wait_stored();
    ForwardingRecordFile::read(number, out);
  }

  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
    const std::size_t length = record_length();
    if (number == 0 || bytes.empty() || bytes.size() % length != 0) {
      ForwardingRecordFile::write(number, bytes);  // refused as the file refuses it
      return;
    }
    if (order_ < 0) {
      behind_.store_all_and_wait();
      ForwardingRecordFile::write(number, bytes);
    } else {
      for (std::size_t at = 0; at < bytes.size(); at += length) {
        hold(number + static_cast<std::uint32_t>(at / length), bytes.subspan(at, length));
      }
    }
    count_ = std::max<std::uint32_t>(
        count_, number + static_cast<std::uint32_t>(bytes.size() / length) - 1);
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    std::exception_ptr refusal;
    try {
      if (held_count_ > 0 || stored_ahead_) behind_.store_all_and_wait();
    } catch (const platform::DosError&) {
      refusal = std::current_exception();
    }
    if (ever_held_) {
      behind_.wait_quietly();
      behind_.closed(this);
    }
    ForwardingRecordFile::close();
    if (refusal) std::rethrow_exception(refusal);
  }

  int order() const { return order_; }

  // Hands the held run to the writer's thread to be stored (the run's buffer goes with it).
  void hand_over(ReportWriter& writer) {
    if (held_count_ == 0) return;
    platform::RecordFile* file = &inner();
    auto run = std::make_shared<std::vector<std::uint8_t>>(std::move(held_));
    held_ = behind_.run_buffer(run->size());
    const std::uint32_t first = held_first_;
    WriteBehind* behind = &behind_;
    bool queued = false;
    try {
      queued = writer.store_after([file, first, run, behind] {
        file->write(first, *run);
        behind->give_back(std::move(*run));
      });
    } catch (const platform::DosError&) {
      held_.swap(*run);  // refused before it was taken: still held
      throw;
    }
    if (!queued) {
      held_.swap(*run);
      throw platform::DosError(platform::dos_errors::kDiskFull, "report file not written");
    }
    held_count_ = 0;
    stored_ahead_ = true;
  }
  void stores_done() { stored_ahead_ = false; }

 private:
  bool holds(std::uint32_t number) const {
    return held_count_ > 0 && number >= held_first_ && number - held_first_ < held_count_;
  }

  void hold(std::uint32_t number, std::span<const std::uint8_t> record) {
    if (holds(number)) {
      std::memcpy(held_.data() + (number - held_first_) * record.size(), record.data(),
                  record.size());
      return;
    }
    // A record that does not follow the run, or a full run: what is held
    // goes out first; a refusal raises before this record is taken.
    if (held_count_ > 0 &&
        (number != held_first_ + held_count_ || held_count_ >= behind_.held_records_)) {
      behind_.store_held();
    }
    if (held_count_ == 0) {
      if (held_.capacity() == 0) held_ = behind_.run_buffer(behind_.held_records_ * record.size());
      held_first_ = number;
      behind_.started_holding(this);
      ever_held_ = true;
    }
    held_.insert(held_.end(), record.begin(), record.end());
    ++held_count_;
  }

  WriteBehind& behind_;
  const int order_;
  std::uint32_t count_;             // records in the file, held ones included
  std::vector<std::uint8_t> held_;  // the held records, consecutive
  std::uint32_t held_first_ = 0;    // number of the first held record
  std::uint32_t held_count_ = 0;
  bool stored_ahead_ = false;  // runs handed over that may not be stored yet
  bool ever_held_ = false;     // in the WriteBehind's files (until it closes)
  bool closed_ = false;
};

WriteBehind::WriteBehind(ReportWriter& writer, BatchPrinter& printer,
                         std::vector<std::string> store_order, std::size_t held_records)
    : writer_(writer),
      printer_(printer),
      store_order_([&] {
        for (std::string& name : store_order) name = upper(name);
        return std::move(store_order);
      }()),
      held_records_(std::max<std::size_t>(held_records, 1)) {}

WriteBehind::~WriteBehind() { wait_quietly(); }

int WriteBehind::order_of(std::string_view dos_name) const {
  const std::string name = upper(dos_name);
  const auto found = std::find(store_order_.begin(), store_order_.end(), name);
  return found == store_order_.end() ? -1 : static_cast<int>(found - store_order_.begin());
}

std::unique_ptr<platform::RecordFile> WriteBehind::wrap(std::unique_ptr<platform::RecordFile> file,
                                                        std::string_view path) {
  return std::make_unique<HeldRecordFile>(std::move(file), *this,
                                          order_of(platform::dos_file_name(path)));
}

void WriteBehind::started_holding(HeldRecordFile* file) {
  if (std::find(holding_.begin(), holding_.end(), file) == holding_.end()) {
    holding_.push_back(file);
  }
}

void WriteBehind::closed(HeldRecordFile* file) { std::erase(holding_, file); }

void WriteBehind::store_held() {
  // The printout first: the report lists what the records hold.
  printer_.hand_over();
  for (int order = 0; order < static_cast<int>(store_order_.size()); ++order) {
    for (HeldRecordFile* file : holding_) {
      if (file->order() == order) file->hand_over(writer_);
    }
  }
}

void WriteBehind::store_all_and_wait() {
  store_held();
  wait_stored();
}

void WriteBehind::wait_stored() {
  const bool written = writer_.wait_stored();
  for (HeldRecordFile* file : holding_) file->stores_done();
  if (!written) {
    throw platform::DosError(platform::dos_errors::kDiskFull, "report file not written");
  }
}

void WriteBehind::wait_quietly() {
  try {
    writer_.wait_stored();
  } catch (const platform::DosError&) {
    // Kept by the writer; raised to whoever stores next.
  }
}

std::vector<std::uint8_t> WriteBehind::run_buffer(std::size_t bytes) {
  std::vector<std::uint8_t> buffer;
  {
    MutexLock lock(spare_mutex_);
    // One large enough: a buffer made afresh is new pages to fault in, a
    // run's worth of them for every run.
    const auto fits = std::find_if(spare_.begin(), spare_.end(),
                                   [bytes](const auto& b) { return b.capacity() >= bytes; });
    if (fits != spare_.end()) {
      buffer = std::move(*fits);
      spare_.erase(fits);
    }
  }
  buffer.clear();
  buffer.reserve(bytes);
  return buffer;
}

void WriteBehind::give_back(std::vector<std::uint8_t> buffer) {
  MutexLock lock(spare_mutex_);
  if (spare_.size() < kSpareBuffers) spare_.push_back(std::move(buffer));
}

}  // namespace veldar::batch
