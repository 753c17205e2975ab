// `veldar dispose DIR --asset N (--date MMDDYY | --clear) [--method C]
// [--price AMOUNT] [--recapture AMOUNT] [--dry-run] [--install DIR]`: the
// disposal of one asset without a terminal, as one JSON object.
//
// The command makes VLDISP's own checks with its own rules
// (disposal/compute): the asset number against the diskette's range (101,
// 102) and the records it holds (118), an inactive asset (103), the date
// as the date field checks it (122, 123) and against the acquisition date
// and the last depreciation months (115, 176), amounts of 100,000,000 or
// more (159), and the conversion of the diskette (152). Each value not given
// is what the disposal screen offers when the user only presses Enter: the
// recorded method (as the field leaves it: a small letter made a capital)
// and price, and the ITC recapture proposed for the date;
// every amount goes through the field's text and the cent rounding as a
// typed one does. A method, given or recorded, must be a disposal method
// (register_rules::is_disposal_method); --method is one character, read
// as its code page 437 code. The asset's two records are written with the five
// disposal fields changed, unless --dry-run is given or nothing changes:
// both or neither (a file that cannot be written is found before either is).
//
// The object: `asset_number`, `disposal_date` (MMDDYY, 0 when cleared),
// `disposal_method`, `sales_price`, `itc_recapture_proposed`, `itc_recapture`,
// `years_held` (null without a date), `recovery_months`, `already_disposed`,
// `written`. A refusal writes nothing and ends the command with the
// message's number and text and a non-zero exit status.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/diskette/company_file.h"
#include "common/platform/dos_error.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "common/records/years.h"
#include "common/ui/date_check.h"
#include "common/ui/editor_style.h"
#include "common/register/rules.h"
#include "disposal/compute/amounts.h"
#include "disposal/compute/date_checks.h"
#include "disposal/compute/disposal_method.h"
#include "disposal/compute/disposal_record.h"
#include "disposal/compute/holding.h"
#include "disposal/compute/recapture.h"
#include "disposal/vldisp_messages.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/json_text.h"

namespace veldar::tools {
namespace {

using Json = nlohmann::ordered_json;
using disposal::compute::Message;

struct DisposeOptions {
  std::string folder;
  std::string asset;
  std::string date;
  bool clear = false;
  std::string method;
  std::string price;
  std::string recapture;
  bool dry_run = false;
  bool wait = false;
  std::string install;
};

bool digits_only(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// What an amount field of eleven characters holds for a typed amount:
// digits with at most one decimal point.
std::string amount_field_text(const std::string& option, const std::string& text) {
  const std::size_t point = text.find('.');
  const bool one_point =
      point == std::string::npos || text.find('.', point + 1) == std::string::npos;
  if (text.empty() || text.size() > disposal::compute::kAmountWidth || !one_point ||
      text.find_first_of("0123456789") == std::string::npos ||
      text.find_first_not_of("0123456789.") != std::string::npos) {
    throw std::runtime_error(option + " " + text +
                             ": an amount of digits with at most one decimal point, up to 11 "
                             "characters");
  }
  return text;
}

// The amount a field's text gives, rounded to cents, or the 159 refusal.
double accepted_amount(const std::string& field_text, const std::string& where,
                       const records::CompanyRecord& company) {
  const double value =
      records::basic_val(std::string_view(field_text).substr(0, disposal::compute::kAmountWidth));
  if (disposal::compute::too_large(value)) {
    throw std::runtime_error(
        where + ": " + disposal::unframed(disposal::message_text(Message::kTooLarge, company)));
  }
  return disposal::compute::round_cents_half_up(value);
}

// A disposal is its date in the first part and its flag in the second:
// written both or neither. Both files are found writable first (a diskette
// half write-protected refuses before anything is written); should the
// first part fail all the same, the second goes back to its old bytes.
void write_both_parts(const std::string& folder, records::MasterFiles& masters,
                      std::uint32_t record_number, const records::AssetRecords& before,
                      const records::AssetRecords& after) {
  records::DataFolder::check_writable(folder, records::DataFolder::kMaster2File);
  records::DataFolder::check_writable(folder, records::DataFolder::kMaster1File);
  try {
    masters.write(record_number, after);
  } catch (const platform::DosError&) {
    try {
      masters.write(record_number, before);
    } catch (const platform::DosError&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

void dispose(const DisposeOptions& o) {
  if (o.clear == !o.date.empty()) {
    throw std::runtime_error("give either --date MMDDYY or --clear");
  }
  long date = 0;
  if (!o.clear) {
    if (o.date.size() != 6 || !digits_only(o.date)) {
      throw std::runtime_error("--date " + o.date + ": a date of six digits MMDDYY");
    }
    const auto failure =
        ui::check_date(o.date, ui::kKindOptionalDate, ui::kVldispEditor.date_texts);
    if (failure) {
      throw std::runtime_error("--date " + o.date + ": " +
                               disposal::unframed(std::string(*failure)));
    }
    date = std::stol(o.date);
  }
  if (!o.asset.empty() && (o.asset.size() > 5 || !digits_only(o.asset))) {
    throw std::runtime_error("--asset " + o.asset + ": an asset number of up to 5 digits");
  }
  // A method typed here is a character (its code page 437 code), as the
  // field leaves it: a small letter a capital.
  std::string method;
  if (!o.method.empty()) {
    const std::optional<std::string> code = cp437_text(o.method);
    if (!code || code->size() != 1 ||
        !register_rules::is_disposal_method(
            disposal::compute::as_method_field_leaves((*code)[0]))) {
      throw std::runtime_error("--method " + o.method + ": one character");
    }
    method = std::string(1, disposal::compute::as_method_field_leaves((*code)[0]));
  }
  const std::string price_text = o.price.empty() ? "" : amount_field_text("--price", o.price);
  const std::string recapture_text =
      o.recapture.empty() ? "" : amount_field_text("--recapture", o.recapture);

  const outside::Installation installation =
      o.install.empty() ? outside::Installation{} : outside::Installation::load(o.install);
  const records::CenturyWindow years(installation.century_pivot);

  const std::string company_path =
      records::DataFolder::path_of(o.folder, records::DataFolder::kCompanyFile);
  if (!records::DataFolder::exists(o.folder, records::DataFolder::kCompanyFile)) {
    throw std::runtime_error(o.folder + ": no " + records::DataFolder::kCompanyFile);
  }
  // The register held (and journaled) from before the asset is read.
  RegisterSession session(o.folder, o.wait,
                          o.dry_run ? RegisterSession::Access::kRead
                                    : RegisterSession::Access::kWrite);
  session.report(std::cerr);
  if (!o.dry_run) {
    session.begin("disposal", {{"asset", o.asset},
                               {"disposal_date", date},
                               {"disposal_method", o.method},
                               {"sales_price", o.price},
                               {"itc_recapture", o.recapture}});
  }
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  if (!diskette::conversion_accepted(ui::ProgramId::kVldisp, company)) {
    throw std::runtime_error(
        company_path + ": " +
        disposal::unframed(disposal::message_text(Message::kNotConverted, company)));
  }
  for (const char* name : {records::DataFolder::kMaster1File, records::DataFolder::kMaster2File}) {
    if (!records::DataFolder::exists(o.folder, name)) {
      throw std::runtime_error(o.folder + ": no " + name);
    }
  }
  std::string typed = o.asset;
  typed.resize(5, ' ');
  const disposal::compute::AssetChoice choice = disposal::compute::choose_asset(typed, company);
  if (choice.message != Message::kNone) {
    throw std::runtime_error(company_path + ": --asset " + o.asset + ": " +
                             disposal::unframed(disposal::message_text(choice.message, company)));
  }
  records::MasterFiles masters = session.open_masters();
  const std::string where =
      records::DataFolder::path_of(o.folder, records::DataFolder::kMaster1File) + " record " +
      std::to_string(choice.record_number) + " (asset " + o.asset + ")";
  const auto refuse = [&](Message m) {
    throw std::runtime_error(where + ": " + disposal::unframed(disposal::message_text(m, company)));
  };
  const std::optional<records::AssetRecords> read = masters.read_if_present(choice.record_number);
  if (!read) refuse(Message::kNotOnDiskette);
  const records::AssetRecords& asset = *read;
  if (disposal::compute::refusal_of(asset.first) != Message::kNone) refuse(Message::kInactive);
  const Message date_check =
      disposal::compute::check_disposal_date(date, disposal::compute::asset_dates(asset), years);
  if (date_check != Message::kNone) refuse(date_check);

  const disposal::compute::DisposalValues recorded = disposal::compute::recorded_disposal(asset);
  const disposal::compute::RecaptureProposal proposal = disposal::compute::propose_recapture(
      disposal::compute::recapture_input(asset, company, date), years);
  disposal::compute::DisposalValues values;
  values.disposal_date = date;
  if (method.empty()) {
    // Enter through the field: the recorded method as the field leaves it,
    // which must be a disposal method.
    const char recorded_code = recorded.disposal_method.empty() ? ' ' : recorded.disposal_method[0];
    method = std::string(1, disposal::compute::as_method_field_leaves(recorded_code));
    if (!register_rules::is_disposal_method(method[0])) {
      throw std::runtime_error(where + ": disposal_method: code " +
                               std::to_string(static_cast<unsigned char>(method[0])) +
                               " is not a disposal method (give --method)");
    }
  }
  values.disposal_method = method;
  values.sales_price = accepted_amount(
      price_text.empty() ? disposal::compute::amount_start_text(recorded.sales_price) : price_text,
      where + ": sales_price", company);
  values.itc_recapture =
      accepted_amount(recapture_text.empty() ? disposal::compute::amount_start_text(proposal.amount)
                                             : recapture_text,
                      where + ": itc_recapture", company);

  records::AssetRecords updated = asset;
  disposal::compute::record_disposal(updated, values);
  const bool written = !o.dry_run && updated != asset;

  // The answer is made before anything is written: once the disposal is
  // stored, nothing is left that could fail and report the command failed.
  Json out = Json::object();
  out["asset_number"] = json_text(trimmed(asset.first.asset_number()));
  out["disposal_date"] = values.disposal_date;
  out["disposal_method"] = json_text(values.disposal_method);
  out["sales_price"] = values.sales_price;
  out["itc_recapture_proposed"] = proposal.amount;
  out["itc_recapture"] = values.itc_recapture;
  out["years_held"] = proposal.years_held ? Json(*proposal.years_held) : Json(nullptr);
  out["recovery_months"] = disposal::compute::recovery_months(asset, company);
  out["already_disposed"] = asset.first.disposed();
  out["written"] = written;
  const std::string answer = out.dump() + "\n";

  if (written) write_both_parts(o.folder, masters, choice.record_number, asset, updated);
  masters.close();
  session.end();
  std::cout << answer;
}

}  // namespace

void add_dispose_command(CLI::App& app) {
  auto options = std::make_shared<DisposeOptions>();
  CLI::App* c = app.add_subcommand(
      "dispose", "The disposal of an asset (VLDISP's checks and ITC recapture proposal), as JSON");
  c->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  c->add_option("--asset", options->asset, "The asset number")->required();
  c->add_option("--date", options->date, "The disposal date, MMDDYY");
  c->add_flag("--clear", options->clear, "Clear the disposal (the date 000000)");
  c->add_option("--method", options->method,
                "The disposal method code, one character (default: the recorded one)");
  c->add_option("--price", options->price, "The sales price (default: the recorded one)");
  c->add_option("--recapture", options->recapture,
                "The ITC recapture (default: the proposal for the date)");
  c->add_flag("--dry-run", options->dry_run, "Check and propose, write nothing");
  c->add_flag("--wait", options->wait,
              "Wait for another program that holds the register, instead of refusing");
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century_pivot");
  c->callback([options] { dispose(*options); });
}

}  // namespace veldar::tools
