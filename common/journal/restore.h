// Putting an operation's bytes back: the rollback of a half-written
// operation at the opening of a register, and the undo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/journal/entries.h"
#include "common/journal/operations.h"

namespace veldar::journal {

class RegisterJournal;

// A record that no longer holds what an operation wrote there.
struct Difference {
  RegisterFile file = RegisterFile::kMaster1;
  std::uint32_t record = 0;
  std::uint16_t offset = 0;  // the first byte that differs
};

// The records the operation wrote that hold other bytes now (a later
// change, or a program that keeps no journal), and files no longer as long
// as the operation left them.
std::vector<Difference> differences(const std::string& folder, const Operation& op);

// Writes the bytes every change of `op` found back, the last change first,
// and cuts the files it grew back to their length. With a journal, each
// write is journaled (the undo is an operation of its own); without one the
// bytes are put back as they are (the rollback at an opening).
void put_back(const std::string& folder, const Operation& op, RegisterJournal* journal);

}  // namespace veldar::journal
