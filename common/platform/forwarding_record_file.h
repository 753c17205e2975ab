// A record file that hands every call to the file it wraps.
//
// The wrappers that stand between a program and its data file (injected
// faults, a count of reads and writes, a batch run's write-behind) each
// change one or two calls; deriving from this they override only those, and
// the rest reaches the wrapped file as it would without them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "common/platform/record_file.h"

namespace veldar::platform {

class ForwardingRecordFile : public RecordFile {
 public:
  explicit ForwardingRecordFile(std::unique_ptr<RecordFile> inner) : inner_(std::move(inner)) {}

  std::size_t record_length() const override { return inner_->record_length(); }
  std::uint32_t record_count() const override { return inner_->record_count(); }
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    inner_->read(number, out);
  }
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
    inner_->write(number, bytes);
  }
  const std::string& name() const override { return inner_->name(); }
  void close() override { inner_->close(); }

 protected:
  RecordFile& inner() { return *inner_; }
  const RecordFile& inner() const { return *inner_; }

 private:
  std::unique_ptr<RecordFile> inner_;
};

}  // namespace veldar::platform
