/*
 * Stands between a program and one register file, so that the journal learns the old and new bytes
 * of a write before the file changes. It counts itself in with the journal when made and out once,
 * at close() or at destruction, whichever comes first.
 */
#include "common/journal/journaling_record_file.h"

#include <strings.h>

#include <algorithm>
#include <utility>
#include <filesystem>

namespace veldar::journal {

JournalingRecordFile::JournalingRecordFile(std::unique_ptr<platform::RecordFile> inner,
                                           RegisterJournal& journal, RegisterFile which,
                                           std::function<void()> closed)
    : ForwardingRecordFile(std::move(inner)),
      journal_(journal),
      which_(which),
      closed_(std::move(closed)) {
  journal_.file_opened();
}

JournalingRecordFile::~JournalingRecordFile() { closed_once(); }

void JournalingRecordFile::write(std::uint32_t number, std::span<const std::uint8_t> bytes) {
  const std::size_t length = record_length();
  const std::uint32_t count = inner().record_count();
  const auto records = static_cast<std::uint32_t>(bytes.size() / length);
  // Only records already in the file have old bytes. With 10 records, a write of 4 starting at 9
  // reads min(4, 10 - 9 + 1) = 2; one starting at 11 reads none.
  const std::uint32_t present =
      number >= 1 && number <= count ? std::min(records, count - number + 1) : 0;
  before_.resize(static_cast<std::size_t>(present) * length);
  for (std::uint32_t i = 0; i < present; ++i) {
    inner().read(number + i, std::span<std::uint8_t>(before_).subspan(i * length, length));
  }
  // If this throws, the file has not been touched.
  journal_.before_write(which_, number, before_, bytes, count);
  inner().write(number, bytes);
}

void JournalingRecordFile::close() {
  // Should this throw, the journal still counts the file as open until the destructor runs.
  inner().close();
  closed_once();
}

void JournalingRecordFile::closed_once() {
  if (!closed_) return;
  journal_.file_closed();
  // The callback may destroy the journal, so it comes last, after file_closed(). closed_ is
  // emptied before the call, which makes a second closing do nothing.
  std::exchange(closed_, nullptr)();
}

std::optional<RegisterFile> register_file_named(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  for (RegisterFile f : {RegisterFile::kCompany, RegisterFile::kMaster1, RegisterFile::kMaster2}) {
    if (::strcasecmp(name.c_str(), file_name(f)) == 0) return f;
  }
  return std::nullopt;
}

}  // namespace veldar::journal
