#include "tools/register_create.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

#include "tools/register_assembly.h"
#include "tools/register_checks.h"
#include "tools/register_files.h"
#include "tools/register_sax.h"

namespace veldar::tools {

namespace {

// A failure of the files being written, which the command reports as it
// stands (not as a fault of the register).
class FilesFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each part the assembly accepts checked by the rules and, while nothing is
// refused, written.
class CheckedWrite : public RegisterSink {
 public:
  CheckedWrite(RuleReport& rules, RegisterFileWriter& files) : rules_(rules), files_(files) {}

  void company(const records::CompanyRecord& company) override {
    company_ = company;
    rules_.company(company);
  }
  void asset(std::uint32_t record_number, const records::AssetRecords& asset) override {
    rules_.asset(asset);
    ++assets_;
    // Once a value is refused nothing will be written: the rest is only
    // checked, so that every finding is reported.
    if (rules_.refused() > 0) return;
    try {
      files_.asset(record_number, asset);
    } catch (const RegisterError& e) {
      throw FilesFailed(e.what());
    }
  }

  const records::CompanyRecord& company_record() const { return company_; }
  std::size_t assets() const { return assets_; }

 private:
  RuleReport& rules_;
  RegisterFileWriter& files_;
  records::CompanyRecord company_ = records::CompanyRecord::blank();
  std::size_t assets_ = 0;
};

class Input {
 public:
  explicit Input(const std::string& from) {
    if (from == "-") return;
    fd_ = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw RegisterError(from + ": cannot read");
  }
  ~Input() {
    if (fd_ > 0) ::close(fd_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = 0;  // standard input
};

}  // namespace

CreatedRegister create_register(const CreateRequest& request, std::ostream& err) {
  const std::string name = request.from == "-" ? "standard input" : request.from;
  Input input(request.from);
  RegisterFileWriter files(request.folder, request.replace);
  RuleReport rules(request.years, request.as_stored, err);
  CheckedWrite write(rules, files);
  RegisterAssembly assembly(write);
  RecordCounts counts;
  try {
    counts = read_register_json(input.fd(), assembly);
  } catch (const FilesFailed& e) {
    throw RegisterError(e.what());
  } catch (const Json::parse_error& e) {
    throw RegisterError(name + ": not JSON: " + e.what());
  } catch (const RegisterError& e) {
    throw RegisterError(name + ": " + e.what() + " (nothing written)");
  }
  if (const std::size_t refused = rules.refused(); refused > 0) {
    throw RegisterError(name + ": " + std::to_string(refused) +
                        (refused == 1 ? " value is" : " values are") +
                        " refused by the register's rules (nothing written; --as-stored takes "
                        "the register as it stands)");
  }
  files.commit(write.company_record(), counts.master1, counts.master2);
  return {write.assets(), counts.master1};
}

}  // namespace veldar::tools
