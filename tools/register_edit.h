// A change to the register of one data diskette, as the asset and company
// commands and the import make it: the records are read first, the change is
// made on copies, the register's rules are asked, and only then are the
// changed records written, through the same path as the programs (each pair
// MASTER2.VLD before MASTER1.VLD, the company record last). Records the
// change leaves alone are not written at all.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/years.h"
#include "common/register/findings.h"
#include "tools/register_session.h"

namespace veldar::tools {

class RegisterEdit {
 public:
  // Reads the company record of `folder`; raises RegisterError when the
  // folder holds no register (a missing company record or master file).
  // With an `operation`, the register is held for it from here (its lock
  // exclusive) and its writes are journaled under that name and those
  // parameters; without one it is only read. `wait`: wait for another
  // program that holds the register instead of refusing.
  explicit RegisterEdit(std::string folder, const std::string& operation = "",
                        const nlohmann::json& parameters = nlohmann::json::object(),
                        bool wait = false);
  ~RegisterEdit();
  RegisterEdit(const RegisterEdit&) = delete;
  RegisterEdit& operator=(const RegisterEdit&) = delete;

  const std::string& folder() const { return folder_; }
  const records::CompanyRecord& company() const { return company_; }
  // The number of record pairs the master files hold (with the change).
  std::uint32_t record_count() const { return count_; }

  // The pair under `record_number` with the change made so far; a record
  // past the end reads as a blank pair.
  records::AssetRecords asset(std::uint32_t record_number);
  // The record number of `asset_number` in the company's range, or a
  // RegisterError that says where the range lies.
  std::uint32_t record_of(long asset_number) const;

  void put_asset(std::uint32_t record_number, const records::AssetRecords& asset);
  void put_company(const records::CompanyRecord& company);
  // Extends both master files with blank pairs to `count` records.
  void extend_to(std::uint32_t count);

  // The rules over what the change touches: the company record when it
  // changes, and every asset put (every asset of the register when the
  // company's range or books change, since their rules follow from it). A
  // value refused that stood as it is before the change is only a warning:
  // a change does not have to mend what it leaves alone.
  register_rules::Findings check(const records::CenturyWindow& years);

  bool changes_anything();
  // Writes the assets put so far and forgets them, so that a long change
  // (an import) holds no more than a batch of records at a time.
  void flush();
  // Writes the rest, the master files extended and the company record last;
  // raises DosError or RegisterError on a failure.
  void commit();

 private:
  struct Files;
  records::AssetRecords stored(std::uint32_t record_number);

  std::unique_ptr<RegisterSession> session_;
  std::unique_ptr<Files> files_;
  std::string folder_;
  records::CompanyRecord stored_company_;
  records::CompanyRecord company_;
  std::uint32_t stored_count_ = 0;
  std::uint32_t count_ = 0;
  std::map<std::uint32_t, records::AssetRecords> changed_;  // as the change leaves them
};

// The findings of a record after a change, where a refusal that stood
// identically before the change (same field, value and rule) becomes a
// warning.
register_rules::Findings findings_of_change(const register_rules::Findings& before,
                                            register_rules::Findings after);

// One line for each field whose value differs between the pairs, as the dump
// shows them: "asset 00120, book 1, method_code: "H" -> "Z"".
void write_changes(std::ostream& out, const std::string& label, const records::AssetRecords& before,
                   const records::AssetRecords& after);

// "00120", the asset number as the records hold it.
std::string five_digit_number(long asset_number);

}  // namespace veldar::tools
