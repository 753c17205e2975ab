// A register file whose writes reach the journal first: before each write
// the records as they stand are read and handed to the journal with the new
// bytes; then the write goes on to the file.
#pragma once

#include <functional>
#include <memory>

#include "common/journal/entries.h"
#include "common/journal/register_journal.h"
#include "common/platform/forwarding_record_file.h"

namespace veldar::journal {

class JournalingRecordFile : public platform::ForwardingRecordFile {
 public:
  // `closed` is called once, when the file closes or goes.
  JournalingRecordFile(std::unique_ptr<platform::RecordFile> inner, RegisterJournal& journal,
                       RegisterFile which, std::function<void()> closed);
  ~JournalingRecordFile() override;

  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override;
  void close() override;

 private:
  void closed_once();
  RegisterJournal& journal_;
  RegisterFile which_;
  std::function<void()> closed_;
  std::vector<std::uint8_t> before_;
};

// Which register file a host path names, by its file name (any case).
std::optional<RegisterFile> register_file_named(const std::string& path);

}  // namespace veldar::journal
