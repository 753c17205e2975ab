// read_xlsx on workbooks made by hand, as programs other than the suite's
// writer make them: shared strings where libxlsxwriter writes them or not,
// rich text, inline strings, prefixed elements, sparse cells.
#include <gtest/gtest.h>

#include <fstream>

#include "outputs/table_reader.h"
#include "outputs/table_reader_test_support.h"

namespace veldar::outputs {
namespace {

const Cell kEmpty = std::monostate{};
Cell text(const char* s) { return std::string(s); }

constexpr char kMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string workbook_xml(const std::string& properties, const std::string& sheets) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"") +
         kMainNs + "\" xmlns:r=\"" + kRelNs + "\">" + properties + "<sheets>" + sheets +
         "</sheets></workbook>";
}

std::string relationships_xml(const std::string& relationships) {
  return "<?xml version=\"1.0\"?>\n<Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         relationships + "</Relationships>";
}

std::string relationship(const std::string& id, const std::string& type,
                         const std::string& target) {
  return "<Relationship Id=\"" + id + "\" Type=\"" + kRelNs + "/" + type + "\" Target=\"" + target +
         "\"/>";
}

std::string sheet_xml(const std::string& rows) {
  return std::string("<?xml version=\"1.0\"?>\n<worksheet xmlns=\"") + kMainNs + "\"><sheetData>" +
         rows + "</sheetData></worksheet>";
}

// A workbook of one sheet at the usual place, its rows `rows`, the shared
// strings `strings` (none when empty).
ZipMembers plain_workbook(const std::string& rows, const std::string& strings = "") {
  ZipMembers m = {
      {"xl/workbook.xml", workbook_xml("", "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>")},
      {"xl/_rels/workbook.xml.rels",
       relationships_xml(relationship("rId1", "worksheet", "worksheets/sheet1.xml"))},
      {"xl/worksheets/sheet1.xml", sheet_xml(rows)}};
  if (!strings.empty()) {
    m.emplace_back("xl/sharedStrings.xml",
                   std::string("<sst xmlns=\"") + kMainNs + "\">" + strings + "</sst>");
  }
  return m;
}

// Saved on a Macintosh, by a program that names its members its own way and
// writes its elements with a prefix: the first sheet (a chart sheet aside)
// is xl/sheets/data.xml, found through the relationships; sheet1.xml is the
// second sheet and must not be read. The shared strings, at /xl/text.xml,
// hold a plain text, a rich text of two runs with a phonetic guide, an
// escaped CR LF, and an escaped "_x".
TEST(XlsxReadTest, ReadsAHandMadeWorkbook) {
  const std::string strings =
      std::string("<x:sst xmlns:x=\"") + kMainNs +
      "\" count=\"4\" uniqueCount=\"4\">"
      "<x:si><x:t>ASSET</x:t></x:si>"
      "<x:si><x:r><x:rPr><x:b/></x:rPr><x:t xml:space=\"preserve\">OFFICE </x:t></x:r>"
      "<x:r><x:t>DESK</x:t></x:r><x:rPh sb=\"0\" eb=\"1\"><x:t>PHONETIC</x:t></x:rPh></x:si>"
      "<x:si><x:t>TWO_x000D_\nLINES</x:t></x:si>"
      "<x:si><x:t>_x005F_x0041_ &amp; &lt;\xC2\xA3&gt;</x:t></x:si>"
      "</x:sst>";
  const std::string data =
      std::string("<x:worksheet xmlns:x=\"") + kMainNs +
      "\"><x:dimension ref=\"A1:G5\"/><x:sheetData>"
      "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c>"
      "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>COST</x:t></x:is></x:c></x:row>"
      // Row 2 is missing; row 3 has cells in A, D and from E on.
      "<x:row r=\"3\"><x:c r=\"A3\" t=\"s\"><x:v>1</x:v></x:c>"
      "<x:c r=\"D3\"><x:v>1.5E3</x:v></x:c>"
      "<x:c r=\"E3\" t=\"b\"><x:v>1</x:v></x:c>"
      "<x:c r=\"F3\" t=\"str\"><x:f>UPPER(\"ok\")</x:f><x:v>OK</x:v></x:c>"
      "<x:c r=\"G3\" t=\"inlineStr\"><x:is><x:r><x:t>caf</x:t></x:r><x:r><x:t>\xC3\xA9</x:t></x:r>"
      "</x:is></x:c></x:row>"
      // Formatted but empty: no row given.
      "<x:row r=\"4\"><x:c r=\"A4\" s=\"1\"/><x:c r=\"B4\" t=\"s\"/></x:row>"
      // Cells without references follow one another.
      "<x:row r=\"5\"><x:c t=\"s\"><x:v>2</x:v></x:c><x:c t=\"s\"><x:v>3</x:v></x:c>"
      "<x:c><x:v>-0.25</x:v></x:c><x:c t=\"b\"><x:v>0</x:v></x:c></x:row>"
      "</x:sheetData><x:pageMargins left=\"0.7\"/></x:worksheet>";
  const ZipMembers members = {
      {"[Content_Types].xml", "<Types/>"},
      {"xl/workbook.xml", workbook_xml("<workbookPr date1904=\"1\"/>",
                                       "<sheet name=\"Chart\" sheetId=\"3\" r:id=\"rId3\"/>"
                                       "<sheet name=\"Register\" sheetId=\"1\" r:id=\"rId7\"/>"
                                       "<sheet name=\"Other\" sheetId=\"2\" r:id=\"rId2\"/>")},
      {"xl/_rels/workbook.xml.rels",
       relationships_xml(relationship("rId2", "worksheet", "worksheets/sheet1.xml") +
                         relationship("rId3", "chartsheet", "chartsheets/sheet1.xml") +
                         relationship("rId7", "worksheet", "sheets/../sheets/data.xml") +
                         relationship("rId9", "sharedStrings", "/xl/text.xml"))},
      {"xl/chartsheets/sheet1.xml", "<chartsheet/>"},
      {"xl/sheets/data.xml", data},
      {"xl/worksheets/sheet1.xml", sheet_xml("<row r=\"1\"><c><v>99</v></c></row>")},
      {"xl/text.xml", strings}};
  ScratchFile file("handmade.xlsx");
  write_zip(file.path(), members);

  bool date_1904 = false;
  const auto rows = xlsx_rows(file.path(), &date_1904);
  EXPECT_TRUE(date_1904);
  const std::vector<ReadRow> expected = {
      {1, {text("ASSET"), text("COST")}},
      {3, {text("OFFICE DESK"), kEmpty, kEmpty, 1500.0, 1.0, text("OK"), text("caf\xC3\xA9")}},
      {5, {text("TWO\r\nLINES"), text("_x0041_ & <\xC2\xA3>"), -0.25, 0.0}}};
  EXPECT_EQ(rows, expected);
}

TEST(XlsxReadTest, DaysFrom1900WhenTheWorkbookSaysNothingOrFalse) {
  for (const std::string properties :
       {"", "<workbookPr date1904=\"false\"/>", "<workbookPr date1904=\"0\"/>"}) {
    ZipMembers m = plain_workbook("<row r=\"1\"><c><v>1</v></c></row>");
    m[0].second = workbook_xml(properties, "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>");
    ScratchFile file("days.xlsx");
    write_zip(file.path(), m);
    bool date_1904 = true;
    xlsx_rows(file.path(), &date_1904);
    EXPECT_FALSE(date_1904) << properties;
  }
}

// Without a workbook part (or relationships) the sheet at the usual place.
TEST(XlsxReadTest, FallsBackToTheFirstSheetsUsualPlace) {
  ScratchFile file("bare.xlsx");
  write_zip(file.path(), {{"xl/worksheets/sheet1.xml",
                           sheet_xml("<row r=\"2\"><c r=\"B2\"><v>7</v></c></row>")}});
  EXPECT_EQ(xlsx_rows(file.path()), (std::vector<ReadRow>{{2, {kEmpty, 7.0}}}));
}

TEST(XlsxReadTest, SinkStopsTheReading) {
  ScratchFile file("stop.xlsx");
  write_zip(file.path(), plain_workbook("<row r=\"1\"><c><v>1</v></c></row>"
                                        "<row r=\"2\"><c><v>2</v></c></row>"
                                        "<row r=\"3\"><c t=\"e\"><v>#N/A</v></c></row>"));
  std::vector<std::size_t> seen;
  read_xlsx(file.path(), [&](std::size_t n, std::vector<Cell>&) {
    seen.push_back(n);
    return n < 2;
  });
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2}));  // and no fault from row 3
}

struct Refusal {};

TEST(XlsxReadTest, SinksExceptionComesOutAsThrown) {
  ScratchFile file("throw.xlsx");
  write_zip(file.path(), plain_workbook("<row r=\"1\"><c><v>1</v></c></row>"
                                        "<row r=\"2\"><c><v>2</v></c></row>"));
  std::size_t rows = 0;
  EXPECT_THROW(read_xlsx(file.path(),
                         [&](std::size_t, std::vector<Cell>&) -> bool {
                           ++rows;
                           throw Refusal{};
                         }),
               Refusal);
  EXPECT_EQ(rows, 1u);
}

struct XlsxFault {
  const char* name;
  ZipMembers members;   // none: a file that is no zip archive
  std::string message;  // after the file's name and ": "
};

class XlsxFaultTest : public testing::TestWithParam<XlsxFault> {};

TEST_P(XlsxFaultTest, RaisesNamingTheFile) {
  ScratchFile file("fault.xlsx");
  if (GetParam().members.empty()) {
    std::ofstream(file.path()) << "asset_number,description\r\n00101,TRUCK\r\n";
  } else {
    write_zip(file.path(), GetParam().members);
  }
  try {
    xlsx_rows(file.path());
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()), file.path().string() + ": " + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Xlsx, XlsxFaultTest,
    testing::Values(
        XlsxFault{"NotAZip", {}, "not a workbook (not a zip archive)"},
        XlsxFault{"NoWorksheet",
                  {{"[Content_Types].xml", "<Types/>"},
                   {"xl/workbook.xml",
                    workbook_xml("", "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>")}},
                  "not a workbook: it holds no worksheet"},
        XlsxFault{"ErrorValue",
                  plain_workbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                 "<row r=\"7\"><c r=\"C7\" t=\"e\"><v>#DIV/0!</v></c></row>"),
                  "cell C7 holds the error #DIV/0!"},
        XlsxFault{"SharedStringNotThere",
                  plain_workbook("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>2</v></c></row>",
                                 "<si><t>a</t></si><si><t>b</t></si>"),
                  "cell B2 names shared string 2, and the workbook holds 2"},
        XlsxFault{"NotANumber", plain_workbook("<row r=\"3\"><c r=\"AB3\"><v>12,50</v></c></row>"),
                  "cell AB3 holds \"12,50\", which is no number"},
        XlsxFault{"NotABoolean",
                  plain_workbook("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>yes</v></c></row>"),
                  "cell A1 holds \"yes\", which is no true or false"},
        XlsxFault{"BadReference", plain_workbook("<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>"),
                  "xl/worksheets/sheet1.xml, line 2: \"1A\" is not a cell of a worksheet"},
        // XFD is the last column: XFE is past it.
        XlsxFault{"PastTheLastColumn",
                  plain_workbook("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
                  "xl/worksheets/sheet1.xml, line 2: \"XFE1\" is not a cell of a worksheet"},
        XlsxFault{"NotWellFormed", plain_workbook("<row r=\"1\"><c><v>1</c></row>"),
                  "xl/worksheets/sheet1.xml, line 2: mismatched tag"},
        XlsxFault{"DocumentType",
                  {{"xl/worksheets/sheet1.xml",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE worksheet [<!ENTITY a \"aaaa\">]>"
                    "<worksheet><sheetData/></worksheet>"}},
                  "xl/worksheets/sheet1.xml, line 2: a document type declaration, which no "
                  "workbook holds"}),
    [](const testing::TestParamInfo<XlsxFault>& info) { return info.param.name; });

void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& out, unsigned long v) {
  put16(out, static_cast<unsigned>(v & 0xFFFF));
  put16(out, static_cast<unsigned>(v >> 16 & 0xFFFF));
}
void put64(std::string& out, unsigned long long v) {
  put32(out, static_cast<unsigned long>(v & 0xFFFFFFFF));
  put32(out, static_cast<unsigned long>(v >> 32));
}

// A zip archive of one member whose directory says it unpacks to `size`
// bytes (in the zip64 field a size of 4 GiB or more takes), while its data
// is the two bytes of an empty deflate stream: a zip bomb, as far as the
// reader can tell before it unpacks anything.
std::string archive_claiming(const std::string& name, unsigned long long size) {
  const std::string data("\x03\x00", 2);
  std::string local;
  put32(local, 0x04034b50);
  put16(local, 45);  // the version that reads zip64
  put16(local, 0);
  put16(local, 8);  // deflated
  put16(local, 0);
  put16(local, 0x21);  // 1 January 1980
  put32(local, 0);     // the CRC, never checked: nothing is unpacked
  put32(local, 0xFFFFFFFF);
  put32(local, 0xFFFFFFFF);
  put16(local, static_cast<unsigned>(name.size()));
  put16(local, 20);
  local += name;
  put16(local, 1);  // zip64: both sizes
  put16(local, 16);
  put64(local, size);
  put64(local, data.size());
  local += data;
  std::string central;
  put32(central, 0x02014b50);
  put16(central, 45);
  put16(central, 45);
  put16(central, 0);
  put16(central, 8);
  put16(central, 0);
  put16(central, 0x21);
  put32(central, 0);
  put32(central, static_cast<unsigned long>(data.size()));
  put32(central, 0xFFFFFFFF);  // the size is in the zip64 field
  put16(central, static_cast<unsigned>(name.size()));
  put16(central, 12);
  put16(central, 0);
  put16(central, 0);
  put16(central, 0);
  put32(central, 0);
  put32(central, 0);  // the member's header is at the start
  central += name;
  put16(central, 1);
  put16(central, 8);
  put64(central, size);
  std::string end;
  put32(end, 0x06054b50);
  put16(end, 0);
  put16(end, 0);
  put16(end, 1);
  put16(end, 1);
  put32(end, static_cast<unsigned long>(central.size()));
  put32(end, static_cast<unsigned long>(local.size()));
  put16(end, 0);
  return local + central + end;
}

TEST(XlsxReadTest, RefusesAPartOfMoreThan4GiB) {
  ScratchFile file("bomb.xlsx");
  std::ofstream(file.path(), std::ios::binary)
      << archive_claiming("xl/worksheets/sheet1.xml", (1ULL << 32) + 1);
  try {
    xlsx_rows(file.path());
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()),
              file.path().string() + ": xl/worksheets/sheet1.xml unpacks to more than 4 GiB");
  }
}

TEST(XlsxReadTest, APartOf4GiBIsNotRefusedForItsSize) {
  // What it holds is read: here the empty stream, which is no XML.
  ScratchFile file("bomb.xlsx");
  std::ofstream(file.path(), std::ios::binary)
      << archive_claiming("xl/worksheets/sheet1.xml", 1ULL << 32);
  try {
    xlsx_rows(file.path());
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()),
              file.path().string() + ": xl/worksheets/sheet1.xml, line 1: no element found");
  }
}

TEST(XlsxReadTest, AMissingFileIsNamed) {
  const std::filesystem::path file = "/nonexistent/register.xlsx";
  try {
    xlsx_rows(file);
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()), "/nonexistent/register.xlsx: no such file");
  }
}

}  // namespace
}  // namespace veldar::outputs
