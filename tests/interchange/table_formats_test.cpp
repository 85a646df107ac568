// SPDX-License-Identifier: MIT
// The CSV and LDIF files of Google Contacts, Outlook and Thunderbird, read
// field by field; what cannot be read, named by its line; and the exports
// read back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/csv_cells.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/ldif_reader.h"
#include "interchange/ldif_writer.h"
#include "interchange/names.h"
#include "interchange/street_line.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// Checks the CSV and LDIF readers on sample files and on small texts written into the tables
// below, and the two writers by reading their output back. The sample files sit in a folder beside
// the vCard corpus, hence the step up in the path. Detection is tested along with reading:
// looks_like_csv and looks_like_ldif must agree with the kind of each file and accept what the
// writers produce. Most tests are tables of cases run by one parameterised test; the two exports
// share the contact built by exported_contact, and each states what its format changes or drops.
Bytes table_file(const std::string& name) { return corpus_file("../csv/" + name); }

struct FileCase {
    // The ending decides which reader is used: ".ldif" for LDIF, anything else for CSV.
    const char* file;
    std::vector<Expected> contacts;
    // The full texts in the order they are raised. An empty list demands that the file is read
    // without a warning.
    std::vector<std::string> warnings;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }

// The expected contacts, in the order of the file. Fields that an entry does not name keep their
// defaults and are still compared, so a value that the reader puts into the wrong field fails
// there; the UID is the exception. The designated initialisers have to follow the order in which
// Expected declares its members.
std::vector<FileCase> file_cases() {
    // A house number in front of the street is split off, so "5" and "High St" are separate, while
    // "Hauptstraße 5" keeps its number because Hinterhaus fills that part. Birthdays without a
    // year have 1604. A file's preferred address comes first, with PREF=1 in its kind where the
    // format marks it. The firm without a person has empty names and keeps "Plumbing Co" as its
    // formatted name and organisation. The LDIF file ends with a warning for a mailing list, which
    // gives no contact.
    return {
        {"google_old.csv",
         {{.first = "Ann",
           .last = "Lee",
           .email = "ann@example.org",
           .email_kind = "home;PREF=1",
           .emails = {{"home", "ann.lee@example.net"}, {"work", "ann@work.example"}},
           .phones = {{"cell", "+44 7700 900123"}, {"cell", "+44 7700 900124"}, {"work", "+44 20 7946 0000"}},
           .addresses = {adr("", "5", "High St", "Oxford", "Oxfordshire", "OX1 1AA", "UK", "home")},
           .events = {{"Birthday", 1984, 6, 2}},
           .note = "Likes tea, not coffee.\nSays \"hi\".",
           .prefixes = {"Dr."},
           .additional_names = {"Marie"},
           .suffixes = {"PhD"},
           .nicknames = {"Annie"},
           .org = "Acme Ltd",
           .org_units = {"Research"},
           .title = "Engineer",
           .urls = {{"Profile", "https://ann.example.org"}},
           .categories = {"Friends"}},
          {.first = "Bob",
           .last = "Ray",
           .email = "bob@example.org",
           .email_kind = "other;PREF=1",
           .addresses = {adr("PO Box 12", "", "", "Springfield", "", "", "", "work")},
           .events = {{"Birthday", 1604, 11, 23}},
           .categories = {"starred"}}},
         {}},
        {"google_new.csv",
         {{.first = "Zoë",
           .last = "Müller",
           .email = "zoe@home.example",
           .email_kind = "home;PREF=1",
           .emails = {{"work", "zoe@beispiel.example"}},
           .phones = {{"home,fax", "+49 30 1234567"}, {"Cottage", "+49 30 7654321"}},
           .addresses = {adr("", "Hinterhaus", "Hauptstraße 5", "Berlin", "", "10115", "Deutschland", "work")},
           .events = {{"Birthday", 1979, 3, 14}, {"Anniversary", 2009, 8, 8}},
           .note = "Line one\nLine two",
           .nicknames = {"Zo"},
           .org = "Beispiel GmbH",
           .title = "Leiterin",
           .urls = {{"Homepage", "https://zoe.example"}},
           .categories = {"Family", "Work"}},
          {.first = "",
           .last = "",
           .phones = {{"main", "555-0100"}},
           .formatted_name = "Plumbing Co",
           .org = "Plumbing Co"}},
         {}},
        {"outlook.csv",
         {{.first = "François",
           .last = "Dupré",
           .email = "francois@example.fr",
           .emails = {{"", "fd@work.example"}},
           .phones = {{"home", "+33 1 23 45 67 89"},
                      {"cell", "+33 6 12 34 56 78"},
                      {"work,fax", "+33 1 98 76 54 32"},
                      {"Assistant's", "+33 1 11 11 11 11"}},
           .addresses = {adr("", "12", "Rue de la Paix\nBâtiment B", "Paris", "", "75002", "France", "home"),
                         adr("", "1", "Avenue Foch", "Lyon", "", "69006", "France", "work")},
           .events = {{"Birthday", 1979, 3, 14}},
           .note = "Met at the café.\nCall after 6.",
           .prefixes = {"Mr."},
           .additional_names = {"J."},
           .suffixes = {"Jr."},
           .org = "Société Exemple",
           .org_units = {"Ventes"},
           .title = "Directeur",
           .urls = {{"", "http://francois.example.fr"}},
           .categories = {"Clients", "Friends"}},
          {.first = "Jane",
           .last = "Doe",
           .email = "jane@example.com",
           .phones = {{"work", "(555) 010-2000"}},
           .events = {{"Anniversary", 2001, 6, 30}}}},
         {}},
        {"outlook_utf16.csv",
         {{.first = "Łukasz",
           .last = "Żółć",
           .email = "lukasz@example.pl",
           .phones = {{"cell", "+48 600 000 000"}},
           .addresses = {adr("", "", "", "Kraków", "", "", "Polska", "home")},
           .note = "Zażółć gęślą jaźń"}},
         {}},
        {"thunderbird.csv",
         {{.first = "Ann",
           .last = "Lee",
           .email = "ann@example.org",
           .emails = {{"", "ann@home.example"}},
           .phones = {{"work", "+44 20 7946 0000"},
                      {"home", "+44 1865 000000"},
                      {"fax", "+44 20 7946 0001"},
                      {"pager", "+44 7600 000000"},
                      {"cell", "+44 7700 900123"}},
           .addresses = {adr("", "5", "High St\nFlat 3", "Oxford", "Oxfordshire", "OX1 1AA", "UK", "home"),
                         adr("", "1", "Work Rd", "London", "", "EC1A 1BB", "UK", "work")},
           .events = {{"Birthday", 1984, 6, 2}},
           .note = "Tea, no milk.\nZoë says hi.",
           .nicknames = {"Annie"},
           .org = "Acme Ltd",
           .org_units = {"Research"},
           .title = "Engineer",
           .urls = {{"", "https://acme.example"}, {"", "https://ann.example.org"}}},
          {.first = "Chris", .last = "", .email = "chris@example.org", .events = {{"Birthday", 1604, 11, 23}}}},
         {}},
        {"thunderbird.ldif",
         {{.first = "Ann",
           .last = "Lee",
           .email = "ann@example.org",
           .emails = {{"", "ann@home.example"}},
           .phones = {{"work", "+44 20 7946 0000"},
                      {"home", "+44 1865 000000"},
                      {"fax", "+44 20 7946 0001"},
                      {"cell", "+44 7700 900123"}},
           .addresses = {adr("", "5", "High St", "Oxford", "Oxfordshire", "OX1 1AA", "UK", "home"),
                         adr("", "1", "Work Rd\nFloor 2", "London", "", "EC1A 1BB", "UK", "work")},
           .events = {{"Birthday", 1984, 6, 2}},
           .note = "Tea, no milk.\nZoë says hi.",
           .nicknames = {"Annie"},
           .org = "Acme Ltd",
           .org_units = {"Research"},
           .title = "Engineer",
           .urls = {{"work", "https://acme.example"}, {"home", "https://ann.example.org"}}},
          {.first = "Zoë",
           .last = "Müller",
           .email = "zoe@example.de",
           .events = {{"Birthday", 1604, 3, 14}},
           .note = "A note that Thunderbird folded over two lines."}},
         {"line 53: the mailing list \"Friends\" was skipped: a contact book holds no lists"}},
    };
}

// Chooses by the file's name and not by its content, so a mistake in detection cannot hide behind
// the choice of reader. Numbered UIDs keep the results the same from run to run.
ReadResult read_table(const std::string& file, std::string_view bytes) {
    return file.ends_with(".ldif") ? read_ldif(bytes, numbered_uids()) : read_csv(bytes, numbered_uids());
}

class TableFile : public testing::TestWithParam<FileCase> {};

TEST_P(TableFile, GivesEveryField) {
    const FileCase& c = GetParam();
    const Bytes bytes = table_file(c.file);
    const bool ldif = std::string(c.file).ends_with(".ldif");
    // Both detectors run on each file and exactly one of them may accept it, so a text that both
    // claim fails as well.
    EXPECT_EQ(looks_like_csv(bytes), !ldif);
    EXPECT_EQ(looks_like_ldif(bytes), ldif);
    const ReadResult result = read_table(c.file, bytes);
    EXPECT_EQ(warning_texts(result.warnings), c.warnings);
    // Stops here when the number differs, as the loop below indexes both lists.
    ASSERT_EQ(result.contacts.size(), c.contacts.size());
    for (std::size_t i = 0; i < c.contacts.size(); ++i)
        expect_contact(result.contacts[i], c.contacts[i], std::string(c.file) + " contact " + std::to_string(i + 1));
}

INSTANTIATE_TEST_SUITE_P(Programs, TableFile, testing::ValuesIn(file_cases()));

// RFC 4180's cells, and what programs write outside it.
struct CellsCase {
    const char* name;
    // Holds line breaks of several kinds and quotes that do not match, exactly as the splitter is
    // to see them.
    Bytes text;
    // A row with an unclosed quote is written as the single cell "<unclosed>".
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;  // where each row begins
};

// Shows the name of the case in failure messages; the names contain spaces and commas and could
// not serve as test names.
void PrintTo(const CellsCase& c, std::ostream* os) { *os << c.name; }

class Cells : public testing::TestWithParam<CellsCase> {};

TEST_P(Cells, SplitAsTheRuleSays) {
    const CellsCase& c = GetParam();
    CsvCells cells(c.text);
    // row and unclosed are filled again by each call of next, so what is needed from them has to
    // be copied before the following call.
    CsvRow row;
    bool unclosed = false;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;
    // next returns false when there are no more rows. A row with an open quote still counts as a
    // row, with unclosed set, and the loop goes on after it.
    while (cells.next(row, unclosed)) {
        rows.emplace_back(row.cells.begin(), row.cells.end());
        // Replaces whatever cells were collected, so the table does not depend on what a spoiled
        // row contains.
        if (unclosed) rows.back() = {"<unclosed>"};
        lines.push_back(row.line);
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Cells,
    testing::Values(
        CellsCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        CellsCase{"lf and a last line without a break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        CellsCase{"cr alone", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        CellsCase{"quoted separators, quotes and breaks",
                  "\"a,1\",\"say \"\"hi\"\"\",\"x\r\ny\"\r\nnext\n",
                  {{"a,1", "say \"hi\"", "x\r\ny"}, {"next"}},
                  {1, 3}},
        CellsCase{"empty cells and a trailing separator", ",,\n", {{"", "", ""}}, {1}},
        CellsCase{"a quote inside an unquoted cell is a quote", "O\"Brien,x\n", {{"O\"Brien", "x"}}, {1}},
        CellsCase{"text after a closing quote stays in the cell", "\"a\"b,c\n", {{"ab", "c"}}, {1}},
        CellsCase{
            "semicolons when the heading row has them", "a;b,c;d\n1;2\n", {{"a", "b,c", "d"}, {"1", "2"}}, {1, 2}},
        CellsCase{"tabs when the heading row has them", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        CellsCase{"a quote never closed spoils its row only",
                  "a,b\n\"x,y\nc,d\n",
                  {{"a", "b"}, {"<unclosed>"}, {"c", "d"}},
                  {1, 2, 3}},
        CellsCase{"quoted quotes alone never close a cell", "\"\"\"\"\"\nz\n", {{"<unclosed>"}, {"z"}}, {1, 2}}));

// What cannot be read is named with its line; the rows around it are read.
struct ProblemCase {
    const char* name;
    Bytes text;
    // Names the reader directly, so the case does not depend on detection.
    bool ldif;
    std::vector<std::string> names;  // first names of the contacts read
    // The line named is the one where the problem stands: for a row its first line, for a
    // malformed LDIF line that line itself and not the start of its entry.
    std::vector<std::string> warnings;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class Problems : public testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, AreNamedAndSkipped) {
    const ProblemCase& c = GetParam();
    // The texts are read without asking the detectors first, because here only the handling of
    // broken rows and entries matters.
    const ReadResult result = c.ldif ? read_ldif(c.text, numbered_uids()) : read_csv(c.text, numbered_uids());
    std::vector<std::string> names;
    // First names are enough to tell which rows were read and which were skipped, and in what
    // order.
    for (const Contact& contact : result.contacts) names.push_back(contact.m_first);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(warning_texts(result.warnings), c.warnings);
}

// Bob's four cells exceed two headings and his row is skipped; Cy's row also has four, but the
// extra ones are empty, so it is read. A row with just a gender is reported, whereas the blank
// line and the row of empty cells after it pass without a word. Bad dates cost a warning each and
// not the contact. In LDIF a bad line or bad base64 drops the whole entry, and the blank line lets
// the next one be read. A comment may be folded like any other line.
INSTANTIATE_TEST_SUITE_P(
    Rows, Problems,
    testing::Values(
        ProblemCase{"a quote never closed",
                    "First Name,Last Name,E-mail Address\r\nAnn,Lee,ann@example.org\r\n\"Bob,Ray,bob@example.org\r\n"
                    "Cy,Young,cy@example.org\r\n",
                    false,
                    {"Ann", "Cy"},
                    {"line 3: a quote in the row is never closed; the row was skipped"}},
        ProblemCase{"more cells than headings",
                    "First Name,Last Name\nAnn,Lee\nBob,Ray,Jr,extra\nCy,Young,,\n",
                    false,
                    {"Ann", "Cy"},
                    {"line 3: the row has 4 cells, more than the heading row, and was skipped"}},
        ProblemCase{"a row of nothing a contact holds",
                    "First Name,Last Name,Gender\nAnn,,\n,,female\n\n,,\n",
                    false,
                    {"Ann"},
                    {"line 3: the row holds nothing of a contact and was skipped"}},
        ProblemCase{"dates that are none are kept as text",
                    "First Name,Birthday,Anniversary\nAnn,June,1990-02-30\n",
                    false,
                    {"Ann"},
                    {"line 2: Birthday \"June\" is not a date and was kept as text",
                     "line 2: Anniversary \"1990-02-30\" is not a date and was kept as text"}},
        ProblemCase{"an LDIF line that is none",
                    "dn: cn=Ann\ngivenName: Ann\n\ndn: cn=Bob\ngivenName: Bob\nthis is no attribute\n\n"
                    "dn: cn=Cy\ngivenName: Cy\n",
                    true,
                    {"Ann", "Cy"},
                    {"line 6: \"this is no attribute\" is not an LDIF line; the entry was skipped"}},
        ProblemCase{"LDIF base64 that is none",
                    "dn: cn=Ann\ngivenName:: QW5u\n\ndn: cn=Bob\ngivenName:: **\n\n",
                    true,
                    {"Ann"},
                    {"line 5: the value of givenName is not base64; the entry was skipped"}},
        ProblemCase{"an LDIF entry of nothing a contact holds",
                    "version: 1\n\ndn: cn=x\nobjectclass: top\n\n# a comment\n folded on\ndn: cn=Ann\ngivenName: Ann\n",
                    true,
                    {"Ann"},
                    {"line 3: the entry holds nothing of a contact and was skipped"}}));

// Which texts are CSV or LDIF: only what the tables know.
TEST(TableDetection, KnowsHeadingsAndEntries) {
    struct Case {
        Bytes text;
        // Both may be false, as for a vCard or an empty text, but no case expects both to be true.
        bool csv, ldif;
    };
    // A byte order mark and leading blank lines do not hinder CSV. One known heading is enough, as
    // "Email" shows, while "Gender,Hobby" and "id,value" have none that counts. LDIF is recognised
    // by its dn line, in capitals or not, after an optional version line or comments; "cn: Ann"
    // without a dn is not enough.
    const Case cases[] = {
        {"First Name,Last Name\n", true, false},
        {"\xEF\xBB\xBF"
         "Name,E-mail\n",
         true, false},
        {"Surname;Forename;Mobile\n", true, false},
        {"\n\nEmail\n", true, false},               // one column that names a field
        {"Gender,Hobby\nf,chess\n", false, false},  // nothing of a person
        {"id,value\n1,2\n", false, false},
        {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n", false, false},
        {"version: 1\ndn: cn=Ann\n", false, true},
        {"# exported\n\nDN: cn=Ann\n", false, true},
        {"cn: Ann\n", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Adds the text itself to a failure, since these cases have no names.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(looks_like_csv(c.text), c.csv);
        EXPECT_EQ(looks_like_ldif(c.text), c.ldif);
    }
}

// Headings as other tables name the fields, and dates as programs write them.
TEST(TableHeadings, NameFieldsInEnglish) {
    // The date 3/4/1990 is read with the month first, as 4 March. "5 High St" gives the house
    // number 5 and the street High St, and ":::" separates two categories. The headings are not
    // those of the sample files but synonyms such as Surname, Forename, Zip and Town.
    const Bytes text =
        "Surname,Forename,Mobile,Work Email,Company,Zip,Town,Street Address,Date of Birth,Comments,Tags\r\n"
        "Lee,Ann,07700 900123,ann@work.example,Acme,OX1 1AA,Oxford,5 High St,3/4/1990,hi,a ::: b\r\n";
    const ReadResult result = read_csv(text, numbered_uids());
    // The message is evaluated only on failure, when there is at least one warning, so the index 0
    // is valid.
    ASSERT_TRUE(result.warnings.empty()) << warning_texts(result.warnings)[0];
    ASSERT_EQ(result.contacts.size(), 1u);
    // The heading "Work Email" gives the address its kind, and Mobile becomes "cell". "Street
    // Address" says nothing about home or work, so the postal address has an empty kind.
    expect_contact(result.contacts[0],
                   {.first = "Ann",
                    .last = "Lee",
                    .email = "ann@work.example",
                    .email_kind = "work",
                    .phones = {{"cell", "07700 900123"}},
                    .addresses = {adr("", "5", "High St", "Oxford", "", "OX1 1AA", "", "")},
                    .events = {{"Birthday", 1990, 3, 4}},
                    .note = "hi",
                    .org = "Acme",
                    .categories = {"a", "b"}},
                   "other headings");
}

TEST(TableHeadings, AWholeNameAloneIsTakenApart) {
    // Both rows hold the same name. The quotes in the second keep its comma inside one cell, so it
    // fits the two headings.
    const ReadResult result =
        read_csv("Name,E-mail\nLee, Ann,ann@example.org\n\"Lee, Ann\",ann@example.org\n", numbered_uids());
    // The first row has three cells for two headings.
    ASSERT_EQ(warning_texts(result.warnings),
              std::vector<std::string>{"line 2: the row has 3 cells, more than the heading row, and was skipped"});
    ASSERT_EQ(result.contacts.size(), 1u);
    // With a comma in the name, the part before it is the last name and the part after it the
    // first. The name as written stays in m_formatted_name.
    EXPECT_EQ(result.contacts[0].m_first, "Ann");
    EXPECT_EQ(result.contacts[0].m_last, "Lee");
    EXPECT_EQ(result.contacts[0].card().m_formatted_name, "Lee, Ann");
}

// Builds the contact that both export tests write, with content that strains the formats: several
// addresses of one kind, a label of the user's own, a street of two lines and a note with a comma,
// quotes and a break. Each call returns a new contact, so a test can compare with a fresh one. A
// change here alters the expected texts of both tests.
Contact exported_contact() {
    Contact ann("Ann", "Lee", "ann@example.org");
    ann.m_email_kind = "home;PREF=1";
    // Two addresses share the kind "work", which CSV joins in one cell. With m_email they make
    // four, two more than LDIF can hold.
    ann.m_emails = {{"work", "ann@work.example"}, {"work", "a.lee@work.example"}, {"", "ann@old.example"}};
    ann.m_phones = {{"cell", "+44 7700 900123"}, {"home,fax", "+44 1865 000000"}, {"Cottage", "01234 5678"}};
    Address home = adr("", "5", "High St", "Oxford", "Oxon", "OX1 1AA", "UK", "home");
    // Fills PO box and extended part besides a street of two lines, the parts that LDIF has to
    // fold into its street.
    Address work = adr("PO Box 7", "Flat 3", "Hauptstraße 5\nHinterhaus", "Berlin", "", "10115", "Germany", "work");
    ann.m_addresses = {home, work};
    ann.m_events.push_back(make_event("Birthday", 1984, 6, 2, 0, 0, "Birthday", ""));
    ann.m_events.push_back(make_event("Anniversary", 2009, 8, 8, 0, 0, "Anniversary", ""));
    ann.m_note = "Line one, with a comma\nLine \"two\"";
    // The reference gives access to the contact's own card fields, so the assignments below need
    // no step to store them.
    CardFields& card = ann.change_card();
    card.m_org = "Acme, Ltd";
    card.m_org_units = {"Research"};
    card.m_title = "Engineer";
    card.m_additional_names = {"Marie"};
    card.m_prefixes = {"Dr."};
    card.m_suffixes = {"PhD"};
    // CSV returns both nicknames; LDIF returns the first alone.
    card.m_nicknames = {"Annie", "Lee"};
    card.m_categories = {"Friends", "Chess club"};
    card.m_urls = {{"work", "https://acme.example"}};
    return ann;
}

TEST(CsvExport, ReadsBackTheSameContacts) {
    Contact bob("Bob", "", "");
    // The year 1604 marks a birthday without a year, which the CSV shows as --11-23.
    bob.m_events.push_back(make_event("Birthday", 1604, 11, 23, 0, 0, "Birthday", ""));
    // A contact without a person's name: its formatted name and its organisation are the same
    // text, and both names must come back empty.
    Contact firm;
    firm.change_card().m_org = "Plumbing Co";
    firm.change_card().m_formatted_name = "Plumbing Co";
    firm.m_phones = {{"work", "555-0100"}};
    const ContactBook book = book_of({exported_contact(), bob, firm});
    const WrittenText written = write_csv(book);
    EXPECT_TRUE(written.warnings.empty());
    // rfind with position 0 tests the beginning of the text alone, so it works as "starts with".
    EXPECT_EQ(written.text.rfind("First Name,Middle Name,Last Name,Phonetic First Name,", 0), 0u);
    EXPECT_NE(written.text.find("E-mail 1 - Label,E-mail 1 - Value,E-mail 2 - Label,"), Bytes::npos);
    // The star in front of Home carries the PREF=1 of m_email_kind. The two work addresses share
    // one column pair, joined by ":::".
    EXPECT_NE(written.text.find(",* Home,ann@example.org,Work,ann@work.example ::: a.lee@work.example,"), Bytes::npos)
        << written.text;
    // The writer adds the group "* myContacts". The comparison of categories below shows that the
    // reader takes it out again.
    EXPECT_NE(written.text.find(",Friends ::: Chess club ::: * myContacts,"), Bytes::npos);
    EXPECT_NE(written.text.find(",--11-23,"), Bytes::npos);
    // A program that opens the export has to recognise it first, so detection runs on the writer's
    // own output.
    ASSERT_TRUE(looks_like_csv(written.text));
    const ReadResult back = read_csv(written.text, numbered_uids());
    EXPECT_TRUE(back.warnings.empty());
    ASSERT_EQ(back.contacts.size(), 3u);
    std::size_t i = 0;
    // The rows are in the order of the book, so i moves along with the ids 1 to 3.
    for (const auto& [id, original] : book) {
        SCOPED_TRACE(id);
        const Contact& read = back.contacts[i++];
        EXPECT_EQ(read.m_first, original.m_first);
        EXPECT_EQ(read.m_last, original.m_last);
        // Compares the name's further parts as well, the prefix, middle name and suffix that
        // m_first and m_last do not show.
        EXPECT_EQ(name_parts(read), name_parts(original));
        EXPECT_EQ(read.m_email, original.m_email);
        EXPECT_EQ(read.m_email_kind, original.m_email_kind);
        EXPECT_EQ(read.m_emails, original.m_emails);
        EXPECT_EQ(read.m_phones, original.m_phones);
        ASSERT_EQ(read.m_addresses.size(), original.m_addresses.size());
        // Compares the components as ADR would hold them and not the Address objects, so a house
        // number may sit in a different member. The check after the loop is stricter for the home
        // address.
        for (std::size_t a = 0; a < read.m_addresses.size(); ++a)
            EXPECT_EQ(adr_components(read.m_addresses[a]), adr_components(original.m_addresses[a]));
        EXPECT_EQ(read.card().m_org, original.card().m_org);
        EXPECT_EQ(read.card().m_org_units, original.card().m_org_units);
        EXPECT_EQ(read.card().m_title, original.card().m_title);
        EXPECT_EQ(read.card().m_nicknames, original.card().m_nicknames);
        EXPECT_EQ(read.card().m_categories, original.card().m_categories);
        EXPECT_EQ(read.card().m_urls, original.card().m_urls);
        ASSERT_EQ(read.m_events.size(), original.m_events.size());
        // Dereferences both sides to compare the events themselves; comparing the pointers would
        // fail for two separate objects.
        for (std::size_t e = 0; e < read.m_events.size(); ++e) EXPECT_TRUE(*read.m_events[e] == *original.m_events[e]);
        EXPECT_EQ(read.m_note, original.m_note);
    }
    // The house numbers the model keeps apart come back apart.
    EXPECT_EQ(back.contacts[0].m_addresses[0], exported_contact().m_addresses[0]);
}

TEST(LdifExport, ReadsBackWhatThunderbirdHoldsAndSaysWhatItLeftOut) {
    const ContactBook book = book_of({exported_contact()});
    const WrittenText written = write_ldif(book);
    // The entry begins with its dn, made of the full name with prefix and suffix and the main
    // e-mail address.
    EXPECT_EQ(written.text.rfind("dn: cn=Dr. Ann Marie Lee PhD,mail=ann@example.org\nobjectclass: top\n", 0), 0u)
        << written.text;
    // The house number, a member of its own in the model, is put back in front of the street.
    EXPECT_NE(written.text.find("\nmozillaHomeStreet: 5 High St\n"), Bytes::npos);
    EXPECT_NE(written.text.find("\nstreet:: "), Bytes::npos);  // Hauptstraße: not ASCII
    std::vector<std::string> warnings;
    for (const WriteWarning& warning : written.warnings) warnings.push_back(warning.text);
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{"contact 1 (Dr. Ann Marie Lee PhD): 2 e-mail addresses left out: LDIF holds two"}));
    // The export must also be recognised as LDIF by the detector before it is read.
    ASSERT_TRUE(looks_like_ldif(written.text));
    const ReadResult back = read_ldif(written.text, numbered_uids());
    EXPECT_TRUE(back.warnings.empty());
    ASSERT_EQ(back.contacts.size(), 1u);
    // What comes back is less than what went out, and the table states the difference. E-mail
    // kinds are gone, "home,fax" is now "fax", and the label Cottage has become "work". In the
    // work address the extended part and the PO box follow the street as lines of their own, and
    // the 5 is split off as a house number. The name's prefix, middle name and suffix survive just
    // within the formatted name. The second nickname, the anniversary and the categories are
    // missing.
    expect_contact(back.contacts[0],
                   {.first = "Ann",
                    .last = "Lee",
                    .email = "ann@example.org",
                    .emails = {{"", "ann@work.example"}},
                    .phones = {{"cell", "+44 7700 900123"}, {"fax", "+44 1865 000000"}, {"work", "01234 5678"}},
                    .addresses = {adr("", "5", "High St", "Oxford", "Oxon", "OX1 1AA", "UK", "home"),
                                  adr("", "5", "Hauptstraße\nHinterhaus\nFlat 3\nPO Box 7", "Berlin", "", "10115",
                                      "Germany", "work")},
                    .events = {{"Birthday", 1984, 6, 2}},
                    .note = "Line one, with a comma\nLine \"two\"",
                    .formatted_name = "Dr. Ann Marie Lee PhD",
                    .nicknames = {"Annie"},
                    .org = "Acme, Ltd",
                    .org_units = {"Research"},
                    .title = "Engineer",
                    .urls = {{"work", "https://acme.example"}}},
                   "LDIF read back");
}

}  // namespace
}  // namespace orv::test
