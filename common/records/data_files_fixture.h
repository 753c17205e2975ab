// The files of a data diskette as the programs' tests lay them out and
// read them back: COMPANY1.VLD, and MASTER1.VLD and MASTER2.VLD with one
// record pair an asset. Used by tests only.
#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/records/company_record.h"
#include "common/records/master_records.h"

namespace veldar::records::testing {

// COMPANY1.VLD of a data diskette in `folder`.
inline void write_company_file(const std::filesystem::path& folder, const CompanyRecord& company) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "COMPANY1.VLD", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(company.bytes().data()),
             static_cast<std::streamsize>(company.bytes().size()));
}

// MASTER1.VLD and MASTER2.VLD of a data diskette in `folder`, record n of
// each from assets[n - 1].
inline void write_master_files(const std::filesystem::path& folder,
                               const std::vector<AssetRecords>& assets) {
  std::filesystem::create_directories(folder);
  std::ofstream m1(folder / "MASTER1.VLD", std::ios::binary | std::ios::trunc);
  std::ofstream m2(folder / "MASTER2.VLD", std::ios::binary | std::ios::trunc);
  for (const AssetRecords& a : assets) {
    m1.write(reinterpret_cast<const char*>(a.first.bytes().data()),
             static_cast<std::streamsize>(a.first.bytes().size()));
    m2.write(reinterpret_cast<const char*>(a.second.bytes().data()),
             static_cast<std::streamsize>(a.second.bytes().size()));
  }
}

// The three files of a data diskette.
inline void write_data_files(const std::filesystem::path& folder, const CompanyRecord& company,
                             const std::vector<AssetRecords>& assets) {
  write_company_file(folder, company);
  write_master_files(folder, assets);
}

// The record pair n (from 1) as the master files in `folder` now hold it.
inline AssetRecords stored_asset(const std::filesystem::path& folder, std::size_t n) {
  AssetRecords a = AssetRecords::blank();
  const auto read = [&folder, n](const char* name, auto& bytes) {
    std::ifstream in(folder / name, std::ios::binary);
    in.seekg(static_cast<std::streamoff>((n - 1) * bytes.size()));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  read("MASTER1.VLD", a.first.bytes());
  read("MASTER2.VLD", a.second.bytes());
  return a;
}

// COMPANY1.VLD's record as the file in `folder` now holds it.
inline CompanyRecord stored_company(const std::filesystem::path& folder) {
  CompanyRecord c = CompanyRecord::blank();
  std::ifstream in(folder / "COMPANY1.VLD", std::ios::binary);
  in.read(reinterpret_cast<char*>(c.bytes().data()),
          static_cast<std::streamsize>(c.bytes().size()));
  return c;
}

}  // namespace veldar::records::testing
