// The register's JSON taken a part at a time: the company object, then each
// element of "assets" as it comes, then "record_counts". Each part is
// checked as register_from_json checks the whole document (the same
// messages, naming the asset and the field), and each asset's records are
// handed on as soon as they are accepted, so that a register of any length
// is read in the memory of one asset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/register_json.h"

namespace veldar::tools {

// Where the accepted register goes: the company record first, then each
// asset's record pair with its record number, in the order of the list.
class RegisterSink {
 public:
  virtual ~RegisterSink() = default;
  virtual void company(const records::CompanyRecord& company) = 0;
  virtual void asset(std::uint32_t record_number, const records::AssetRecords& asset) = 0;
};

struct RecordCounts {
  std::uint32_t master1 = 0;
  std::uint32_t master2 = 0;
};

// Raises RegisterError on the first fault; nothing is handed on after it.
class RegisterAssembly {
 public:
  explicit RegisterAssembly(RegisterSink& sink) : sink_(sink) {}

  // The company object: once, before any asset.
  void company(const Json& company);
  // The next element of the "assets" list.
  void asset(const Json& asset);
  // "record_counts", wherever it stands: checked by finish(), once every
  // asset is known.
  void record_counts(const Json& counts);
  // The length of each master file: the counts given, or the last asset's
  // record.
  RecordCounts finish();

 private:
  RegisterSink& sink_;
  bool have_company_ = false;
  long low_ = 0;
  long high_ = 0;
  records::CompanyRecord company_;
  std::size_t index_ = 0;  // of the next asset in the list
  std::uint32_t last_ = 0;
  // By record number: taken by an asset, and an asset whose second part
  // holds more than zero bytes (what counts shorter than the assets would
  // drop).
  std::vector<bool> taken_;
  std::vector<bool> second_not_zero_;
  Json counts_;
  bool counts_given_ = false;
};

}  // namespace veldar::tools
