// A record file that hands every call to the file it wraps.
//
// The wrappers that stand between a program and its data file (injected
// faults, a count of reads and writes, a report that must reach the disk
// before the records) each change one or two calls; deriving from this they
// override only those, and the rest, write-behind included, reaches the
// wrapped file as it would without them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
  void hold_writes(std::size_t records) override { inner_->hold_writes(records); }
  void flush() override { inner_->flush(); }
  void drop_held() override { inner_->drop_held(); }
  bool before_storing(std::function<void()> hook) override {
    return inner_->before_storing(std::move(hook));
  }
  bool store_by(RecordStorer* storer) override { return inner_->store_by(storer); }

 private:
  std::unique_ptr<RecordFile> inner_;
};

}  // namespace veldar::platform
