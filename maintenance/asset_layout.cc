/*
 * Works out the screens for one asset from its records and the company's. form_screens puts the
 * asset's own screen first and then adds the screens of the kept books; own_screen and book_screen
 * fill them through at(), which copies a field's place from the texts. Nothing is held between
 * calls, so a list is true only for the records it was built from: after a change of property
 * type, method or switches it has to be built again. The name functions use the same book numbers,
 * 1 to 5, and the same test for a kept book.
 */
#include "maintenance/asset_layout.h"

#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace {

using texts::FieldPlace;

// The result is filled by position, so the values must stay in the order ScreenField declares its
// members; two swapped columns would still compile. An empty label means the one in the texts.
ScreenField at(FieldId id, const FieldPlace& p, std::string label = {}, int book = 0) {
  return ScreenField{id,
                     book,
                     p.row,
                     p.label_column,
                     label.empty() ? std::string(p.label) : std::move(label),
                     p.column,
                     0};
}

std::string captioned(const std::string& caption) {
  return caption + std::string(texts::kCaptionEnd);
}

// An optional field is in use when its character (8 to 11) of the field
// switches is "0".
bool optional_in_use(const records::CompanyRecord& c, int k) {
  // k counts from 0, so k = 0 reads index 7, which is character 8, and k = 3 reads index 10. The
  // length is tested first: a string too short to hold the switch counts as not in use.
  const std::string switches = c.field_switches();
  return switches.size() > static_cast<std::size_t>(7 + k) && switches[7 + k] == '0';
}

FormScreen own_screen(const records::AssetRecords& a, const records::CompanyRecord& c,
                      bool short_years) {
  // The order of the push_backs is the order of entry. Moving a line changes when a field is
  // asked, not where it stands, since its place comes from the texts.
  FormScreen s;
  auto& f = s.fields;
  f.push_back(at(FieldId::kClass, texts::kClass));
  f.push_back(at(FieldId::kDescription, texts::kDescription));
  f.push_back(at(FieldId::kLocation, texts::kLocation));
  f.push_back(at(FieldId::kCustom1, texts::kCustom1, captioned(c.caption_custom_text_1())));
  f.push_back(at(FieldId::kCustom2, texts::kCustom2, captioned(c.caption_custom_text_2())));
  // This list, the captions, kOptional and kOptionalColons run in step: the same k must mean the
  // same optional field in all four.
  const FieldId optional[] = {FieldId::kOptional1, FieldId::kOptional2, FieldId::kOptional3,
                              FieldId::kOptional4};
  const std::string captions[] = {c.caption_optional_field_1(), c.caption_optional_field_2(),
                                  c.caption_optional_field_3(), c.caption_optional_field_4()};
  for (int k = 0; k < 4; ++k) {
    // A field not in use is left out altogether, so the fields after it move up and an index into
    // the list can change with the switches.
    if (!optional_in_use(c, k)) continue;
    ScreenField field = at(optional[k], texts::kOptional[k], captions[k]);
    // These captions are passed without kCaptionEnd; the colon gets a column of its own, which
    // at() had left at 0.
    field.colon_column = texts::kOptionalColons[k];
    f.push_back(std::move(field));
  }
  f.push_back(at(FieldId::kAcquisitionDate, texts::kAcquisitionDate));
  f.push_back(at(FieldId::kPropertyType, texts::kPropertyType));
  // Leasing is tested first, so short_years has no effect on a leased asset.
  if (a.first.leased()) {
    f.push_back(at(FieldId::kLeaseFee, texts::kLeaseFee));
    f.push_back(at(FieldId::kLeaseEndType, texts::kLeaseEndType));
    f.push_back(at(FieldId::kLeasePrice, texts::kLeasePrice));
    f.push_back(at(FieldId::kLeaseExpiry, texts::kLeaseExpiry));
    f.push_back(at(FieldId::kLeaseTerm, texts::kLeaseTerm));
  } else if (short_years) {
    f.push_back(at(FieldId::kContributionYears, texts::kContributionYears));
    f.push_back(at(FieldId::kContributionDate, texts::kContributionDate));
    f.push_back(at(FieldId::kTransferorFye, texts::kTransferorFye));
    f.push_back(at(FieldId::kPurchaserFye, texts::kPurchaserFye));
  }
  f.push_back(at(FieldId::kItcOption, texts::kItcOption));
  f.push_back(at(FieldId::kItcPercent, texts::kItcPercent));
  f.push_back(at(FieldId::kItcAmount, texts::kItcAmount));
  f.push_back(at(FieldId::kCustom4, texts::kCustom4, captioned(c.caption_custom_text_4())));
  f.push_back(at(FieldId::kCustom3, texts::kCustom3, captioned(c.caption_custom_text_3())));
  f.push_back(at(FieldId::kCustom5, texts::kCustom5, captioned(c.caption_custom_text_5())));
  f.push_back(at(FieldId::kCustom6, texts::kCustom6, captioned(c.caption_custom_text_6())));
  f.push_back(at(FieldId::kAtRiskBasis, texts::kAtRiskBasis));
  f.push_back(at(FieldId::kCustomDate, texts::kCustomDate,
                 c.caption_custom_date() + std::string(texts::kCaptionDateEnd)));
  return s;
}

FormScreen book_screen(const records::AssetRecords& a, int book) {
  const auto number = static_cast<records::BookNumber>(book);
  const std::string method = a.book(number).block().method_code();
  // Only the first character of the method decides. A blank is ruled out by name, so a book
  // without a method takes the bonus and salvage labels whatever the list holds.
  const bool section_179 =
      texts::kSection179Methods.find(method[0]) != std::string_view::npos && method[0] != ' ';
  FormScreen s;
  s.book = book;
  auto& f = s.fields;
  f.push_back(at(FieldId::kBookCost, book == 1 ? texts::kIrsCost : texts::kBookCost, {}, book));
  f.push_back(at(FieldId::kMethod, texts::kMethod, {}, book));
  f.push_back(at(FieldId::kDbPercent, texts::kDbPercent, {}, book));
  f.push_back(at(FieldId::kLifeYears, texts::kLifeYears, {}, book));
  f.push_back(at(FieldId::kLifeMonths, texts::kLifeMonths, {}, book));
  // The id is the same under both labels; just the place and the label follow the method. Code
  // that looks a field up by its id finds it either way.
  f.push_back(at(FieldId::kListedOrBonus, section_179 ? texts::kListed : texts::kBonus, {}, book));
  f.push_back(
      at(FieldId::kDeduction, section_179 ? texts::kSection179 : texts::kSalvage, {}, book));
  f.push_back(at(FieldId::kSwitchDigit, texts::kSwitchDigit, {}, book));
  f.push_back(at(FieldId::kYtd, texts::kYtd, {}, book));
  f.push_back(at(FieldId::kTotal, texts::kTotal, {}, book));
  f.push_back(at(FieldId::kLastDepDate, texts::kLastDepDate, {}, book));
  f.push_back(at(FieldId::kAdjustment, texts::kAdjustment, {}, book));
  f.push_back(at(FieldId::kAdjustmentDate, texts::kAdjustmentDate, {}, book));
  return s;
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

std::vector<FormScreen> form_screens(const records::AssetRecords& asset,
                                     const records::CompanyRecord& company, bool short_years) {
  std::vector<FormScreen> out{own_screen(asset, company, short_years)};
  if (asset.first.leased()) return out;
  // A screen's position is not its book number: with "YNYNY" positions 1, 2 and 3 hold books 1, 3
  // and 5. FormScreen::book tells which book it is.
  for (int b = 1; b <= records::kBookCount; ++b) {
    if (company.book_kept(static_cast<records::BookNumber>(b))) {
      out.push_back(book_screen(asset, b));
    }
  }
  return out;
}

std::string book_name(const records::CompanyRecord& company, int book) {
  switch (book) {
    case 1:
      return std::string(texts::kIrsName);
    case 2:
      return std::string(texts::kInternalName);
    case 3:
      return std::string(texts::kStateName);
    case 4:
      return trimmed(company.book_4_name());
    // Any number outside 1 to 4 ends here, so the caller has to keep to 1 to 5.
    default:
      return trimmed(company.book_5_name());
  }
}

std::string book_title(const records::CompanyRecord& company, int book) {
  std::string title;
  // "IRS" becomes "I R S ", and the two blanks that open kBooksWord make the gap three wide: "I R
  // S   B O O K S".
  for (char c : book_name(company, book)) {
    title += c;
    title += ' ';
  }
  return title + std::string(texts::kBooksWord);
}

std::vector<std::string> kept_book_names(const records::CompanyRecord& company) {
  std::vector<std::string> out;
  // Same loop and test as in form_screens, so for an owned asset name i, from 0, belongs to screen
  // i + 1.
  for (int b = 1; b <= records::kBookCount; ++b) {
    if (company.book_kept(static_cast<records::BookNumber>(b))) {
      out.push_back(book_name(company, b));
    }
  }
  return out;
}

}  // namespace veldar::maintenance
