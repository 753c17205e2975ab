// The company set-up: the company record of the data diskette changed, or,
// on a data diskette that holds none, a new company set up with its three
// files: COMPANY1.VLD with the company record, MASTER1.VLD and MASTER2.VLD
// with a blank pair for every number of its range.
//
// One screen of fields (company_fields.h), edited as the asset's screens
// are (ENTER, TAB, SHIFT-TAB; ESC leaves with nothing written), each field
// checked by the register's rules as it is left (the lowest number against
// the highest when the highest is left) and the whole record again at the
// disposal's confirmation. On a diskette that holds assets the range must
// still hold every one of them (344) and the lowest number cannot change
// at all (341): every asset's record number follows from it; nor may a
// book newly kept hold what its rules refuse. A wider range extends the
// master files with blank pairs, before the company record names them; a
// change that leaves the range as it was leaves the master files alone.
//
// A new data diskette is a data drive (a folder for drive B) without a
// company record; master files already there are taken over only when no
// number of them holds an asset (343 otherwise), as a set-up stopped
// before its company record was written leaves them. With a company
// directory in use, the directory is made on the data drive first.
#pragma once

#include <optional>

#include "common/records/company_record.h"
#include "maintenance/session.h"

namespace veldar::maintenance {

class CompanySetup {
 public:
  explicit CompanySetup(Session& session) : s_(session) {}

  // Runs to the end of the set-up; the caller then takes the way back to
  // the maintenance menu.
  void run();

 private:
  // The company record of the data drive, or nothing on a new data
  // diskette. The master files are opened for an existing company.
  enum class Start { kExisting, kNew, kLeave };
  Start open();
  // The record as confirmed, or nothing after ESC.
  std::optional<records::CompanyRecord> edit(const records::CompanyRecord& start);
  // The first refusal of the confirmed record, shown; the field to go back
  // to, or nothing when it may be written.
  std::optional<std::size_t> refusal(const records::CompanyRecord& company);
  void draw(const records::CompanyRecord& company);
  void write(const records::CompanyRecord& company);
  // Any number of the open master files holds an asset.
  bool holds_assets();

  Session& s_;
  bool new_diskette_ = false;
  records::CompanyRecord stored_;
};

}  // namespace veldar::maintenance
