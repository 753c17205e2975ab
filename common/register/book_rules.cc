/*
 * Judges one book of one asset and adds a finding for each rule it breaks. Control runs from the
 * fields that stand alone (amounts, months, the text of the life, the flag) to the rules that
 * depend on the method, so a book without a method leaves half way. The life is judged last
 * against its method, by a table of cases that answers with a reason or an empty string. Findings
 * go to the caller's list through one collector, and a refusal seldom stops the checks, so one
 * call can report several.
 */
#include "common/register/book_rules.h"

#include <string>

#include "common/methods/catalogue.h"
#include "common/methods/tax_law.h"
#include "common/register/rule_support.h"

namespace veldar::register_rules::detail {

namespace {

// Why `method` cannot compute a book of this life and property, or empty
// when it can. The depreciation run skips such a book.
std::string life_refusal(char method, int years, int months, char property_type) {
  // The whole life in months, so 27 years and 6 months give 330. The cost recovery cases compare
  // years and months separately, because they accept fixed lives and not a range.
  const int life = years * 12 + months;
  switch (method) {
    case 'A':
      // The fixed lives bind personal property alone here: 7 years is refused for it, while other
      // property types pass with whatever life is stored.
      if (methods::is_personal_property(property_type) &&
          !(months == 0 && (years == 3 || years == 5 || years == 10 || years == 15))) {
        return "cost recovery of personal property has a life of 3, 5, 10 or 15 years";
      }
      return "";
    case 'L':
      if (!(months == 0 && (years == 3 || years == 5 || years == 10 || years == 15))) {
        return "an automobile under cost recovery has a life of 3, 5, 10 or 15 years";
      }
      return "";
    case 'Z':
      if (months == 0 && (years == 3 || years == 5 || years == 7 || years == 10 || years == 15 ||
                          years == 20 || years == 39)) {
        return "";
      }
      // The half-year lives are held as whole years plus 6 months, so 27.5 is 27 and 6. A life of
      // 27 years and 0 months is refused.
      if (months == 6 && (years == 27 || years == 31)) return "";
      return "modified cost recovery has a life of 3, 5, 7, 10, 15, 20, 27.5, 31.5 or 39 years";
    case 'C':
    case 'D':
    case 'H':
    case 'M':
    case 'S':
    case 'U':
    case 'V':
    case 'X':
    case 'Y':
      // The months count too: 0 years and 6 months make 6 and pass, while a blank or zero life
      // makes 0 and is refused.
      if (life <= 0) return "the method spreads the basis over a life: give life_years";
      return "";
    default:  // "I", "T", "N", "O" and the user tables take any life
      return "";
  }
}

bool takes_section_179(char method) { return methods::reads_section_179(method); }

}  // namespace

void check_book(const records::AssetRecords& asset, records::BookNumber number, Findings& out) {
  Collector c(out, shown_text(asset.first.asset_number()), static_cast<int>(number));
  const records::ConstAssetBook book = asset.book(number);
  const auto block = book.block();
  const char property_type = asset.first.property_type()[0];

  const double cost = book.book_cost();
  check_amount(c, "book_cost", cost, true);
  check_amount(c, "sec179_or_salvage", block.sec179_or_salvage(), true);
  check_amount(c, "ytd_depreciation", block.ytd_depreciation(), false);
  check_amount(c, "total_depreciation", block.total_depreciation(), false);
  check_amount(c, "adjustment_amount", block.adjustment_amount(), false);
  check_amount(c, "run_depreciation", book.run_depreciation(), false);
  check_amount(c, "prior_total_depreciation", book.prior_total_depreciation(), false);
  check_month(c, "last_dep_date", block.last_dep_date());
  check_month(c, "adjustment_date", book.adjustment_date());

  const std::string years_text = block.life_years_text();
  const std::string months_text = book.life_months_text();
  // Cleared when either part of the life cannot be read, so that the method's rule below does not
  // judge a number taken from bad text and report the same mistake twice.
  bool life_readable = true;
  if (!is_blank(years_text) && !is_digits(years_text)) {
    c.refuse("life_years", shown_text(years_text), "a life in years must be digits");
    life_readable = false;
  }
  // Blank months are accepted. The number is looked at after the digits test has passed, so "12"
  // is refused for its value and "1X" for its text.
  if (!is_blank(months_text) && (!is_digits(months_text) || book.life_months() > 11)) {
    c.refuse("life_months", shown_text(months_text), "the months of a life must be 0-11");
    life_readable = false;
  }

  const std::string flag = block.listed_or_bonus();
  const char f = flag[0];
  if (!methods::is_book_flag(f)) {
    c.refuse("listed_or_bonus", shown_text(flag),
             "the flag must be blank, \"N\", \"Y\", \"A\", \"B\", \"C\", \"F\" or a rate 2-8");
  }

  const std::string method_text = block.method_code();
  const char method = method_text[0];
  // The amounts, months, life text and flag have been checked by now even for a book without a
  // method; what follows needs one.
  if (method == ' ' || method == '\0') return;  // no method: nothing computed
  if (!methods::is_method_code(method)) {
    c.refuse("method_code", shown_text(method_text), "not a method of the catalogue");
    // An unknown method ends the checks, since the rules below choose their case by its letter and
    // life_refusal would let such a letter through.
    return;
  }
  if ((method == 'C' || method == 'D') && block.db_percent() <= 0) {
    c.refuse("db_percent", std::to_string(block.db_percent()),
             "declining balance needs its percentage, above 0");
  }
  if (method == 'U' && property_type != 'P' && property_type != 'R') {
    c.refuse("method_code", "U", "tax-preference depreciation needs property_type \"P\" or \"R\"");
  }
  if (life_readable) {
    const std::string why =
        life_refusal(method, block.life_years(), book.life_months(), property_type);
    // The finding shows both parts of the life, as either may be the cause: " 6" years and " 0"
    // months appear as "6/0".
    if (!why.empty()) {
      const std::string life = shown_text(years_text) + "/" + shown_text(months_text);
      c.refuse("life_years", life, why);
    }
  }
  if (methods::is_passenger_automobile(f) && method != 'Z' && method != 'L') {
    c.warn("listed_or_bonus", flag, "the automobile caps apply to methods \"Z\" and \"L\" only");
  }
  if (f == 'Y' && !methods::run_takes_bonus(method)) {
    c.warn("listed_or_bonus", flag, "the 20 per cent bonus applies to the salvage methods only");
  }
  const double deduction = block.sec179_or_salvage();
  // A negative cost is left out because check_amount has already warned of it, and even a
  // deduction of 0 would count as above it. The end of this text is what rule_of matches, so the
  // words after the deduction's name must stay in step with its table.
  if (deduction > cost && cost >= 0) {
    c.warn("sec179_or_salvage", shown_number(deduction),
           std::string(takes_section_179(method) ? "the Section 179 amount" : "the salvage value") +
               " is above the book's cost");
  }
}

}  // namespace veldar::register_rules::detail
