/*
 * Builds the text of two blank paper forms, one for owned and one for leased assets, as a list of
 * lines in page order; an empty string is a blank line, and printing is left to the caller. A
 * small builder places text by column, and shared helpers make the location, credit, user field
 * and date lines, so a change to one of these alters both forms. Captions and book names come from
 * the company record, so the wording and positions vary by company.
 */
#include "utilities/blank_form_layout.h"

#include <array>
#include <optional>

#include "utilities/vlutily_texts.h"

namespace veldar::utilities {

namespace f = texts::form;

namespace {

// One printed line, built as PRINT with TAB(n) and blanks built it.
class Line {
 public:
  // Columns count from 1: at column 5 a line "abc" is padded to four characters first. A line that
  // already reaches the column is neither cut nor padded, and the text follows directly.
  Line& at(int column, std::string_view text) {
    if (static_cast<int>(text_.size()) < column - 1) text_.resize(column - 1, ' ');
    text_ += text;
    return *this;
  }
  // Counts blanks from the end of the text so far, so a longer caption pushes everything after it
  // to the right. The count must not be negative, as the cast would make it huge.
  Line& then(int blanks, std::string_view text) {
    text_.append(static_cast<std::size_t>(blanks), ' ');
    text_ += text;
    return *this;
  }
  std::string text() const { return text_; }

 private:
  std::string text_;
};

std::string captioned(const std::string& caption, std::string_view blanks) {
  return caption + std::string(blanks);
}

std::string rule(char c) { return Line().at(f::kLeftColumn, std::string(f::kRuleWidth, c)).text(); }

// The lines shared by both forms: location, ITC and the user fields.
std::string location_line(const records::CompanyRecord& c) {
  return Line()
      .at(f::kLeftColumn, f::kLocation)
      .then(7, captioned(c.caption_custom_text_1(), f::kCustomText1Blank))
      .then(7, captioned(c.caption_custom_text_2(), f::kCustomText2Blank))
      .text();
}

std::string itc_line(const records::CompanyRecord& c) {
  return Line()
      .at(f::kLeftColumn, f::kItcOption)
      .then(10, f::kItcAmount)
      .then(10, captioned(c.caption_custom_text_4(), f::kCustomText4Blank))
      .text();
}

std::string user_fields_line(const records::CompanyRecord& c) {
  return Line()
      .at(f::kLeftColumn, captioned(c.caption_custom_text_5(), f::kCustomText5Blank))
      .then(10, captioned(c.caption_custom_text_6(), f::kCustomText6Blank))
      .text();
}

std::string dates_line(const records::CompanyRecord& c) {
  return Line()
      .at(f::kLeftColumn, captioned(c.caption_custom_text_3(), f::kCustomText3Blank))
      .then(8, captioned(c.caption_custom_date(), f::kCustomDateBlank))
      .then(8, f::kDisposalDate)
      .text();
}

// The line of the optional fields in use (selection characters 8-11 "0"),
// or nothing when none is.
std::optional<std::string> optional_fields_line(const records::CompanyRecord& c) {
  const std::string switches = c.field_switches();
  const std::array<std::string, 4> captions = {
      c.caption_optional_field_1(), c.caption_optional_field_2(), c.caption_optional_field_3(),
      c.caption_optional_field_4()};
  Line line;
  bool any = false;
  for (std::size_t i = 0; i < 4; ++i) {
    // The first optional field is governed by the eighth character, index 7. A shorter string
    // counts as switched off.
    if (switches.size() <= 7 + i || switches[7 + i] != '0') continue;
    // Each field has a fixed column, so the third keeps its place when the first two are not in
    // use.
    line.at(f::kOptionalColumns[i], captioned(captions[i], f::kOptionalBlanks[i]));
    any = true;
  }
  // Returning nothing, not an empty line, lets the form leave out the spacing line as well.
  if (!any) return std::nullopt;
  return line.text();
}

}  // namespace

// The name is taken to end at its first double blank, and one of those blanks is counted: "TAX
// " gives 3 + 1 = 4. Without a double blank the length is 7, even for a shorter name.
int spaced_name_length(std::string_view book_name) {
  const std::size_t pair = book_name.find("  ");
  return pair == std::string_view::npos ? 7 : static_cast<int>(pair) + 1;
}

// The division drops the half: a length of 4 gives column 53, a length of 7 gives 51.
int spaced_heading_column(int k) { return (110 - k) / 2; }

std::string extra_book_heading(int book, std::string_view book_name) {
  const std::string_view fixed = book == 4 ? f::kFourthHeading : f::kFifthHeading;
  const std::string_view unnamed = book == 4 ? f::kBook4Default : f::kBook5Default;
  // The comparison is exact, padding included. A default name with other trailing blanks is
  // treated as the company's own name and spaced out.
  if (book_name == unnamed || book_name == std::string_view("       ")) {
    return Line().at(f::kLeftColumn, fixed).text();
  }
  const int k = spaced_name_length(book_name);
  std::string spaced;
  for (int i = 0; i < k; ++i) {
    spaced += ' ';
    // The length can exceed the name, since 7 is assumed when no double blank is found; the
    // missing places are filled with blanks instead of being read past the end.
    spaced += i < static_cast<int>(book_name.size()) ? book_name[static_cast<std::size_t>(i)] : ' ';
  }
  return Line()
      .at(f::kLeftColumn, f::kHeadingDashes)
      .at(spaced_heading_column(k), spaced + std::string(f::kHeadingBooks))
      .at(f::kHeadingRightColumn, f::kHeadingDashes)
      .text();
}

std::vector<std::string> owned_asset_form(const records::CompanyRecord& c,
                                          bool short_years_enabled) {
  std::vector<std::string> out;
  // Without the short-year section the identification lines are double-spaced.
  const auto spacing = [&] {
    if (!short_years_enabled) out.emplace_back();
  };
  out.push_back(Line().at(f::kCompanyColumn, c.company_name()).text());
  out.emplace_back();
  out.push_back(Line().at(f::kTitleColumn, f::kOwnedTitle).text());
  out.emplace_back();
  out.push_back(Line()
                    .at(f::kLeftColumn, f::kOwnedNumber)
                    .then(10, f::kClass)
                    .then(10, f::kOwnedDescription)
                    .text());
  spacing();
  out.push_back(location_line(c));
  spacing();
  // Without an optional field in use, the acquisition line moves up to take this place.
  if (const auto optional = optional_fields_line(c)) {
    out.push_back(*optional);
    spacing();
  }
  out.push_back(Line().at(f::kLeftColumn, f::kAcquisitionDate).then(10, f::kProperty).text());
  out.emplace_back();

  // The order here is the order on paper. The first three headings are fixed; the last two depend
  // on the names in the company record.
  const std::array<std::string, 5> headings = {
      Line().at(f::kLeftColumn, f::kIrsHeading).text(),
      Line().at(f::kLeftColumn, f::kInternalHeading).text(),
      Line().at(f::kLeftColumn, f::kStateHeading).text(),
      extra_book_heading(4, c.book_4_name()),
      extra_book_heading(5, c.book_5_name()),
  };
  for (const std::string& heading : headings) {
    out.push_back(heading);
    out.emplace_back();
    // Every book gets the same entry lines, each followed by a blank one, so an added entry
    // lengthens the form by ten lines over the five books.
    for (std::string_view book_line : f::kBookLines) {
      out.push_back(Line().at(f::kLeftColumn, book_line).text());
      out.emplace_back();
    }
  }
  out.push_back(rule('-'));
  out.emplace_back();
  out.push_back(itc_line(c));
  out.emplace_back();
  out.push_back(user_fields_line(c));
  out.emplace_back();
  out.push_back(dates_line(c));
  // This section adds four lines at the foot. The blank lines left out above make up for two of
  // them, or three when an optional line is printed.
  if (short_years_enabled) {
    out.push_back(Line().at(f::kLeftColumn, f::kShortYearsHeading).text());
    out.emplace_back();
    out.push_back(
        Line().at(f::kLeftColumn, f::kContributionYears).then(15, f::kContributionDate).text());
    out.push_back(
        Line().at(f::kLeftColumn, f::kTransferorMonth).then(8, f::kPurchaserMonth).text());
  }
  return out;
}

std::vector<std::string> leased_asset_form(const records::CompanyRecord& c) {
  std::vector<std::string> out;
  out.emplace_back();
  out.push_back(Line().at(f::kCompanyColumn, c.company_name()).text());
  out.emplace_back();
  out.push_back(Line().at(f::kTitleColumn, f::kLeasedTitle).text());
  out.emplace_back();
  out.emplace_back();
  // Built once and printed for both assets, so the two halves cannot differ. The optional fields
  // have no line here.
  const std::vector<std::string> block = {
      Line()
          .at(f::kLeftColumn, f::kLeasedNumber)
          .then(15, f::kClass)
          .then(10, f::kLeasedDescription)
          .text(),
      location_line(c),
      Line()
          .at(f::kLeftColumn, f::kAcquisitionDate)
          .then(10, f::kProperty)
          .then(8, f::kLeaseFee)
          .text(),
      rule('-'),
      Line().at(f::kAssetIsLeasedColumn, f::kAssetIsLeased).text(),
      Line().at(f::kLeftColumn, f::kLeaseEndType).then(12, f::kLeasePrice).text(),
      Line().at(f::kLeftColumn, f::kLeaseExpiry).then(14, f::kLeaseTerm).text(),
      rule('-'),
      itc_line(c),
      user_fields_line(c),
      dates_line(c),
  };
  // Six opening lines, two blocks of 11 lines each doubled by blanks, and the one dividing rule
  // make 6 + 22 + 1 + 22 = 51 lines. An entry added to the block costs four more.
  for (int asset = 0; asset < 2; ++asset) {
    for (const std::string& line : block) {
      out.push_back(line);
      out.emplace_back();
    }
    // Only between the two assets; the second block starts on the very next line.
    if (asset == 0) out.push_back(rule('*'));
  }
  return out;
}

}  // namespace veldar::utilities
