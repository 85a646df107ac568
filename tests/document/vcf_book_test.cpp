// SPDX-License-Identifier: MIT
// A book kept in one file of vCards: which files are taken for one, what a
// save writes (the cards that did not change byte for byte, in their
// order, in the file's own encoding), the ids kept beside the file, cards
// that cannot be read, and a file another program changed meanwhile.

#include <QStringDecoder>
#include <QStringEncoder>

#include <sys/stat.h>

#include <map>
#include <typeinfo>

#include "app/storage/book_file_store.h"
#include "app/storage/vcf_book.h"
#include "app/storage/vcf_text.h"
#include "app/storage/vdir_book.h"
#include "tests/document/support.h"

using namespace orv::doc;
using namespace orv::storage;

namespace orv::test {
namespace {

// The sample file: a 2.1 card with LF line ends and a quoted-printable soft
// line break, a blank line, a folded 3.0 card with CR LF, words outside any
// card, a 4.0 card.
const std::string ann =
    "BEGIN:VCARD\nVERSION:2.1\nN:Lee;Ann\nFN:Ann Lee\nTEL;CELL:+44 7700 900123\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE:first line=0D=0A=\nsecond line\nEND:VCARD\n";
// One empty line between Ann's card and Bob's. It belongs to neither card, so the tests can see
// whether it stays when a neighbour changes and goes when Bob's card is deleted.
const std::string blank = "\n";
const std::string bob =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob-1\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\n"
    "NOTE:a note long enough that the program that wrote it folded it at seven\r\n"
    " ty-five octets\r\nEND:VCARD\r\n";
// A line of plain text between two cards. It is part of no contact, yet a save has to carry it
// over, even when the card before it is deleted.
const std::string words = "Exported by a phone\r\n";
const std::string cy =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:cy-3\r\nFN:Cy Young\r\nN:Young;Cy;;;\r\n"
    "EMAIL:cy@example.org\r\nEND:VCARD\r\n";
const std::string sample = ann + blank + bob + words + cy;

// Makes a 3.0 card whose N has a family name and no given name, so the contact is found under that
// name alone in ids_by_name. An empty uid leaves the UID line out altogether instead of writing an
// empty one.
std::string card(const std::string& uid, const std::string& name) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + (uid.empty() ? std::string() : "UID:" + uid + "\r\n") + "FN:" + name +
           "\r\nN:" + name + ";;;;\r\nEND:VCARD\r\n";
}

// rfind with position 0 can match at the start and nowhere else, so a long text is not searched to
// its end.
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
// The sizes are compared first because the subtraction is unsigned: with a text shorter than the
// end it would wrap round, and compare would throw for a position past the text.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The key is first and last name joined without a blank, as in "AnnLee". Two contacts with the
// same joined name would fall into one entry holding the later id, so the names in a test's book
// have to differ.
std::map<orv::Bytes, orv::UnsignedLong> ids_by_name(const orv::ContactBook& book) {
    std::map<orv::Bytes, orv::UnsignedLong> ids;
    for (const auto& [id, contact] : book) ids[contact.m_first + contact.m_last] = id;
    return ids;
}

// The helpers work on the fixture's one document and one path: open puts bytes on disk and reads
// them, change and remove edit the contacts in memory, and nothing reaches the file again until
// the test calls DoSave.
class VcfBookTest : public DocumentTest {
protected:
    VcfBookTest() { doc.SetLockWait(300); }

    QString book_path() const { return path("contacts.vcf"); }
    // The file is written anew at each call, so a loop can start from known bytes whatever the
    // round before saved. Messages of earlier steps are not cleared here; a test that counts them
    // clears them itself.
    bool open(const std::string& bytes) {
        write_bytes(book_path(), bytes);
        return doc.DoOpen(book_path());
    }
    // The edit goes straight to the contact in the book, so the modified flag is set by hand
    // afterwards. A failed assertion here leaves this helper but not the test that called it.
    void change(orv::UnsignedLong id, const std::function<void(orv::Contact&)>& how) {
        orv::Contact* contact = doc.m_contacts.find(id);
        ASSERT_NE(contact, nullptr) << id;
        how(*contact);
        doc.SetModifiedFlag();
    }
    // Builds a second book without that id and moves it into place. The other contacts go in under
    // the keys they had, so their ids do not shift.
    void remove(orv::UnsignedLong id) {
        orv::ContactBook rest;
        for (const auto& [key, contact] : doc.m_contacts)
            if (key != id) rest[key].assign(contact);
        doc.m_contacts = std::move(rest);
        doc.SetModifiedFlag();
    }
};

// --- Which files are books of vCards ---------------------------------------

TEST(VcfText, FindsTheCardsAsTheReaderDoes) {
    struct Case {
        const char* name;
        std::string text;
        // Each span is the byte where the card begins, the byte after its last one, the line of
        // its BEGIN counted from 1, and whether an END:VCARD closed it.
        std::vector<CardSpan> cards;
    };
    const std::string one = "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n";
    const Case cases[] = {
        {"nothing", "", {}},
        {"words only", "no cards here\n", {}},
        {"one card, CR LF", one, {{0, one.size(), 1, true}}},
        {"lower case and blanks", "\nbegin:vcard \nFN:A\nend:VCARD\t\nx\n", {{1, 30, 2, true}}},
        {"lone CR line ends",
         "BEGIN:VCARD\rFN:A\rEND:VCARD\rBEGIN:VCARD\rFN:B\rEND:VCARD",
         {{0, 27, 1, true}, {27, 53, 4, true}}},
        // A folded line whose fold reads like END:VCARD is no end.
        {"folded line", "BEGIN:VCARD\nNOTE:x\n END:VCARD\nEND:VCARD\n", {{0, 40, 1, true}}},
        {"soft line break before END",
         "BEGIN:VCARD\nNOTE;ENCODING=QUOTED-PRINTABLE:a=\nEND:VCARD\n",
         {{0, 56, 1, true}}},
        {"repeated BEGIN", "BEGIN:VCARD\nBEGIN:VCARD\nFN:A\nEND:VCARD\n", {{0, 39, 1, true}}},
        {"cut off by the next card",
         "BEGIN:VCARD\nFN:A\nBEGIN:VCARD\nFN:B\nEND:VCARD\n",
         {{0, 17, 1, false}, {17, 44, 3, true}}},
        {"cut off by the end",
         "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B",
         {{0, 27, 1, true}, {27, 43, 4, false}}},
        {"no line break at the end", "BEGIN:VCARD\nFN:A\nEND:VCARD", {{0, 26, 1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CardSpan> found = FindCards(c.text);
        // Stops here when the counts differ, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(found.size(), c.cards.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].begin, c.cards[i].begin) << i;
            EXPECT_EQ(found[i].end, c.cards[i].end) << i;
            EXPECT_EQ(found[i].line, c.cards[i].line) << i;
            EXPECT_EQ(found[i].closed, c.cards[i].closed) << i;
        }
    }
}

TEST(VcfText, TellsACardFromItsFirstBytes) {
    // The UTF-16 texts contain zero bytes, so they are built with a length; without it the string
    // would end at the first zero. The 24 is a mark of 2 bytes and 11 characters of 2 bytes, and
    // the 26 has a line feed more. The UTF-8 mark is a literal of its own because the B and E of
    // BEGIN would otherwise be read as further hex digits of the escape.
    const std::pair<std::string, TextStart> cases[] = {
        {"BEGIN:VCARD\r\n", TextStart::Card},
        {" \t\r\n\nbegin:vCard\n", TextStart::Card},
        {"\xEF\xBB\xBF"
         "BEGIN:VCARD",
         TextStart::Card},
        {std::string("\xFF\xFE"
                     "B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0",
                     24),
         TextStart::Card},
        {std::string("\xFE\xFF\0\n\0B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D", 26), TextStart::Card},
        {"", TextStart::Blank},
        {"\xEF\xBB\xBF \r\n", TextStart::Blank},
        {"<?xml version=\"1.0\"?>", TextStart::Markup},
        {"\n\xEF\xBB\xBF<root>", TextStart::Other},  // a mark not at the start is text
        {"BEGIN:VCALENDAR", TextStart::Other},
        {"BEGIN:VCAR", TextStart::Other},
        {"Name,E-mail\n", TextStart::Other},
    };
    for (const auto& [head, kind] : cases) EXPECT_EQ(KindOfStart(head), kind) << head;
}

// Content goes before the name: Cy's card in cards.xml gives a VcfBook, and the XML book in
// book.vcf a BookFileStore. The extension, in either case of letters, settles files that are
// missing, blank or hold neither kind. A folder is a VdirBook even when it is called folder.vcf.
TEST_F(VcfBookTest, TheFileDecidesAndTheNameOnlyWhenItSaysNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.vcf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.vcf")).constData(), 0600), 0);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no such file
        // A reference can be kept here because the object that typeid yields lives until the
        // program ends.
        const std::type_info& store;
    };
    const std::string xml = read_bytes(data_path("book.xml"));
    const Case cases[] = {
        {"cards.vcf", cy, typeid(VcfBook)},
        {"cards.xml", cy, typeid(VcfBook)},
        {"cards", "\xEF\xBB\xBF\r\n" + cy, typeid(VcfBook)},
        {"book.vcf", xml, typeid(BookFileStore)},
        {"book.xml", xml, typeid(BookFileStore)},
        {"empty.vcf", "", typeid(VcfBook)},
        {"EMPTY.VCARD", "\n", typeid(VcfBook)},
        {"empty.xml", "", typeid(BookFileStore)},
        {"words.vcf", "not a card", typeid(VcfBook)},
        {"words.txt", "not a card", typeid(BookFileStore)},
        {"new.vcf", std::nullopt, typeid(VcfBook)},
        {"new.xml", std::nullopt, typeid(BookFileStore)},
        {"folder.vcf", std::nullopt, typeid(VdirBook)},
        {"pipe.vcf", std::nullopt, typeid(VcfBook)},  // not opened, which would wait for a writer
    };
    for (const Case& c : cases) {
        // Without bytes the path is left alone, so it is either missing or the folder or pipe made
        // above. Writing to the pipe would wait for a reader.
        if (c.bytes) write_bytes(path(c.name), *c.bytes);
        const std::unique_ptr<BookStore> store = StoreFor(path(c.name));
        // typeid of a reference to the base class gives the type of the object behind it, which is
        // the store that was chosen. Taking the reference first keeps the call through the pointer
        // out of the typeid operand.
        const BookStore& made = *store;
        EXPECT_EQ(typeid(made), c.store) << c.name;
    }
}

// --- What a save writes -----------------------------------------------------

TEST_F(VcfBookTest, OpensEveryCardAsAContactInTheFileOrder) {
    ASSERT_TRUE(open(sample));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(typeid(doc.GetStore()), typeid(VcfBook));
    ASSERT_EQ(doc.m_contacts.size(), 3u);
    EXPECT_EQ(ids_by_name(doc.m_contacts),
              (std::map<orv::Bytes, orv::UnsignedLong>{{"AnnLee", 1}, {"BobStone", 2}, {"CyYoung", 3}}));
    // The =0D=0A in the file is a line break of the note and arrives as a single LF; the = at the
    // end of the line is a soft break and disappears together with the line end after it.
    EXPECT_EQ(doc.m_contacts.find(1)->m_note, "first line\nsecond line");
    // Unfolding removes the line break and the one blank after it, so "seven" and "ty-five" meet
    // as "seventy-five".
    EXPECT_EQ(doc.m_contacts.find(2)->m_note,
              "a note long enough that the program that wrote it folded it at seventy-five octets");
    EXPECT_EQ(doc.m_contacts.find(3)->m_email, "cy@example.org");
    // Saved without a change, the file is what it was.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DoSave(book_path()));
    EXPECT_EQ(read_bytes(book_path()), sample);
}

TEST_F(VcfBookTest, AChangedCardIsWrittenInItsVersionAndTheOthersStayByteForByte) {
    struct Case {
        orv::UnsignedLong id;
        std::string before, after;  // what stands around the card in the file
        std::string begins;         // how the card written begins
        std::string line_end;
    };
    // Ann's 2.1 card comes out as 3.0 once it is changed, while Bob's 3.0 and Cy's 4.0 keep their
    // versions. Line ends follow the card that is replaced, not the rest of the file: LF for Ann
    // among cards with CR LF.
    const Case cases[] = {
        {1, "", blank + bob + words + cy, "BEGIN:VCARD\nVERSION:3.0\n", "\n"},
        {2, ann + blank, words + cy, "BEGIN:VCARD\r\nVERSION:3.0\r\n", "\r\n"},
        {3, ann + blank + bob + words, "", "BEGIN:VCARD\r\nVERSION:4.0\r\n", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(open(sample));
        change(c.id, [](orv::Contact& contact) { contact.m_phones.push_back({"home", "+44 1865 000000"}); });
        ASSERT_TRUE(doc.DoSave(book_path()));
        EXPECT_TRUE(messages.empty());
        const std::string text = read_bytes(book_path());
        ASSERT_TRUE(starts_with(text, c.before)) << text;
        ASSERT_TRUE(ends_with(text, c.after)) << text;
        // In a text that is too short the two parts could overlap and both checks above still
        // pass; the length computed next would then wrap round.
        ASSERT_GE(text.size(), c.before.size() + c.after.size());
        const std::string written = text.substr(c.before.size(), text.size() - c.before.size() - c.after.size());
        EXPECT_TRUE(starts_with(written, c.begins)) << written;
        EXPECT_NE(written.find("TEL;TYPE=home:+44 1865 000000" + c.line_end), std::string::npos) << written;
        if (c.line_end == "\n") {
            EXPECT_EQ(written.find('\r'), std::string::npos) << written;
        }
        // Read again, the book is the one saved, under the same ids.
        const orv::ContactBook saved = doc.m_contacts;
        ASSERT_TRUE(doc.DoOpen(book_path()));
        EXPECT_EQ(doc.m_contacts, saved);
        // And another save leaves the card as now written.
        doc.SetModifiedFlag();
        ASSERT_TRUE(doc.DoSave(book_path()));
        EXPECT_EQ(read_bytes(book_path()), text);
    }
}

TEST_F(VcfBookTest, ADeletedCardGoesWithItsBlankLinesAndANewOneComesLastAs40) {
    const std::string cut = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut Off\r\n";
    ASSERT_TRUE(open(sample + cut));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Cannot read a card of " + book_path().toStdString() +
                               ": line 26: the card has no END:VCARD and was skipped. The card stays in the file as "
                               "it is.");
    messages.clear();
    remove(2);
    // The new contact gets 4 although 2 has just become free: the id of a deleted contact is not
    // handed out again here.
    ASSERT_EQ(AddContact(doc, "Dee", "Park", "dee@example.org"), 4u);
    ASSERT_TRUE(doc.DoSave(book_path()));
    EXPECT_TRUE(messages.empty());
    const std::string text = read_bytes(book_path());
    // Bob's card is gone together with the blank line before it, but the words that followed it
    // remain. The new card is expected between Cy's card and the cut one, so the unreadable card
    // still ends the file.
    const std::string kept = ann + words + cy;
    ASSERT_TRUE(starts_with(text, kept)) << text;
    ASSERT_TRUE(ends_with(text, cut)) << text;
    const std::string added = text.substr(kept.size(), text.size() - kept.size() - cut.size());
    EXPECT_TRUE(starts_with(added, "BEGIN:VCARD\r\nVERSION:4.0\r\n")) << added;
    EXPECT_TRUE(ends_with(added, "EMAIL:dee@example.org\r\nEND:VCARD\r\n")) << added;
    // The line breaks on both sides make this match a whole line, so the UID in the file is
    // exactly the one the contact holds in memory.
    EXPECT_NE(added.find("\r\nUID:" + doc.m_contacts.find(4)->m_uid + "\r\n"), std::string::npos) << added;
}

TEST_F(VcfBookTest, NewCardsFollowTheLineEndsAndTheSpacingOfTheLastCard) {
    const std::string first = "BEGIN:VCARD\nVERSION:3.0\nUID:a\nFN:A\nEND:VCARD\n";
    const std::string last = "BEGIN:VCARD\nVERSION:3.0\nUID:b\nFN:B\nEND:VCARD";  // no line break at the end
    ASSERT_TRUE(open(first + "\n\n" + last));
    ASSERT_NE(AddContact(doc, "C", "D", ""), 0u);
    ASSERT_TRUE(doc.DoSave(book_path()));
    const std::string text = read_bytes(book_path());
    // Of the three line feeds after the last card, the first supplies the line end it lacked and
    // the other two repeat the two blank lines that stood between the cards before. The new card
    // is 4.0 although its neighbours are 3.0.
    ASSERT_TRUE(starts_with(text, first + "\n\n" + last + "\n\n\nBEGIN:VCARD\nVERSION:4.0\n")) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_TRUE(ends_with(text, "\nEND:VCARD\n")) << text;
}

TEST_F(VcfBookTest, TheFileKeepsItsEncoding) {
    // Both names have a letter outside ASCII, so a card written in the wrong encoding would not
    // compare equal.
    const std::string two = card("a-1", "Zoë") + card("b-2", "Åsa");
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<QStringConverter::Encoding> encoding;  // none: UTF-8 with its mark
    };
    // A new encoder for each call, since the mark is written just once, at the start of an
    // encoder's output. encode returns an object that converts later; storing it as a QByteArray
    // makes the conversion happen here.
    const auto utf16 = [](const std::string& text, QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder.encode(QString::fromStdString(text));
        return bytes.toStdString();
    };
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + two, std::nullopt},
        {"UTF-16 LE", utf16(two, QStringConverter::Utf16LE), QStringConverter::Utf16LE},
        {"UTF-16 BE", utf16(two, QStringConverter::Utf16BE), QStringConverter::Utf16BE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.bytes));
        ASSERT_EQ(doc.m_contacts.size(), 2u);
        EXPECT_EQ(doc.m_contacts.find(1)->m_last, "Zoë");
        // Changing the second card makes the save encode new text behind bytes it has to leave
        // alone.
        change(2, [](orv::Contact& contact) { contact.m_note = "Ünïcode"; });
        ASSERT_TRUE(doc.DoSave(book_path()));
        const std::string text = read_bytes(book_path());
        // The first card, and the mark before it, as they were.
        const std::string unchanged =
            c.encoding ? utf16(card("a-1", "Zoë"), *c.encoding) : "\xEF\xBB\xBF" + card("a-1", "Zoë");
        EXPECT_TRUE(starts_with(text, unchanged));
        // Drops the three bytes of the UTF-8 mark. For UTF-16 this value is replaced below by the
        // decoded text, from which the decoder has already taken the mark.
        std::string decoded = text.substr(3);
        if (c.encoding) {
            QStringDecoder decoder(*c.encoding);
            // The conversion to QString is what runs the decoder, so hasError can be asked only
            // after this line.
            decoded = QString(decoder.decode(QByteArray::fromStdString(text))).toStdString();
            EXPECT_FALSE(decoder.hasError());
        }
        ASSERT_TRUE(starts_with(decoded, card("a-1", "Zoë"))) << decoded;
        EXPECT_NE(decoded.find("NOTE:Ünïcode\r\n"), std::string::npos) << decoded;
        ASSERT_TRUE(doc.DoOpen(book_path()));
        EXPECT_EQ(doc.m_contacts.find(2)->m_note, "Ünïcode");
    }
}

// --- Ids ------------------------------------------------------------------

TEST_F(VcfBookTest, IdsStayWhenCardsArriveAndAreKeptBesideTheFile) {
    // One card without UID, which keeps its id by its bytes.
    const std::string plain = card("", "Plain");
    // Ids are given in the order of the cards, with or without a UID: 1, 2 and 3.
    ASSERT_TRUE(open(card("m-2", "Mid") + plain + card("z-3", "Zed")));
    const auto before = ids_by_name(doc.m_contacts);
    EXPECT_EQ(before, (std::map<orv::Bytes, orv::UnsignedLong>{{"Mid", 1}, {"Plain", 2}, {"Zed", 3}}));
    EXPECT_TRUE(QFile::exists(path(".contacts.vcf.orv-ids")));

    // Another program puts a card first whose UID sorts first, and one
    // between the others.
    write_bytes(book_path(),
                card("a-0", "Aaron") + card("m-2", "Mid") + card("n-5", "Nell") + plain + card("z-3", "Zed"));
    // A second document has nothing in memory from the first, so the ids it gives the old cards
    // must come from the file kept beside the book.
    CAppDoc again;
    ASSERT_TRUE(again.DoOpen(book_path()));
    auto after = ids_by_name(again.m_contacts);
    // A name that is missing from after would be added with 0, which matches no id given before,
    // so a lost contact fails here too.
    for (const auto& [name, id] : before) EXPECT_EQ(after[name], id) << name;
    // The newcomers take the next free numbers in file order. Aaron stands first in the file and
    // still gets 4, and Plain keeps 2 although it moved from second to fourth place.
    EXPECT_EQ(after["Aaron"], 4u);
    EXPECT_EQ(after["Nell"], 5u);

    // A contact added here takes the next id, and keeps it.
    ASSERT_EQ(AddContact(again, "New", "", ""), 6u);
    ASSERT_TRUE(again.DoSave(book_path()));
    CAppDoc third;
    ASSERT_TRUE(third.DoOpen(book_path()));
    EXPECT_EQ(ids_by_name(third.m_contacts), ids_by_name(again.m_contacts));
}

TEST_F(VcfBookTest, AnOpenThatOnlyReadsWritesNoIndex) {
    write_bytes(book_path(), sample);
    // Set before the open, because it is the open itself that writes the ids beside the file; no
    // save is needed for that.
    doc.SetOpenRecordsIds(false);
    ASSERT_TRUE(doc.DoOpen(book_path()));
    EXPECT_EQ(doc.m_contacts.size(), 3u);
    EXPECT_EQ(files(), QStringList{"contacts.vcf"});
}

// --- Sharing the file -----------------------------------------------------

TEST_F(VcfBookTest, AFileChangedElsewhereIsNotOverwrittenUnlessTheQuestionAllows) {
    ASSERT_TRUE(open(sample));
    change(3, [](orv::Contact& contact) { contact.m_note = "mine"; });
    // Written behind the document's back after it was opened. The additional card shows later
    // whose version of the file survived.
    const std::string theirs = sample + card("x-9", "Theirs");
    write_bytes(book_path(), theirs);

    EXPECT_FALSE(doc.DoSave(book_path()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Cannot save " + book_path().toStdString() + ": another program changed it after it was opened here");
    EXPECT_EQ(read_bytes(book_path()), theirs);

    std::vector<QString> asked;
    bool answer = false;
    // The question reads answer by reference, so the test can change the reply between saves
    // without setting it again. It refers to locals of this test and is valid only while the test
    // body runs.
    doc.SetOverwriteQuestion([&](const QString& file) {
        asked.push_back(file);
        return answer;
    });
    EXPECT_FALSE(doc.DoSave(book_path()));
    EXPECT_EQ(messages.size(), 1u);  // a cancelled save says nothing more
    EXPECT_EQ(read_bytes(book_path()), theirs);
    answer = true;
    // With the answer yes the file is written from the book held here, so the card the other
    // program added is lost, as the search for "Theirs" below confirms.
    ASSERT_TRUE(doc.DoSave(book_path()));
    // Each of the two saves asked once: the refusal was not remembered for the next one.
    EXPECT_EQ(asked, (std::vector<QString>{book_path(), book_path()}));
    const std::string text = read_bytes(book_path());
    EXPECT_TRUE(starts_with(text, ann + blank + bob + words)) << text;
    EXPECT_NE(text.find("NOTE:mine\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Theirs"), std::string::npos);
    // The document takes its own write as the new known state; otherwise the next save would
    // report a change by another program.
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
}

// Another program puts the other kind of book where the open one was: the
// save finds the change instead of writing a book of the new kind over it.
TEST_F(VcfBookTest, ABookReplacedByAnotherKindIsAChangeToo) {
    const std::string xml = read_bytes(data_path("book.xml"));
    // Both directions, under the same name contacts.vcf, since the bytes and not the extension
    // choose the store.
    const std::pair<std::string, std::string> cases[] = {{sample, xml}, {xml, sample}};
    for (const auto& [before, after] : cases) {
        // The document and its messages are shared by both rounds, and the count below expects the
        // message of this one alone.
        messages.clear();
        ASSERT_TRUE(open(before));
        ASSERT_NE(AddContact(doc, "New", "One", ""), 0u);
        write_bytes(book_path(), after);
        EXPECT_FALSE(doc.DoSave(book_path()));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  "Cannot save " + book_path().toStdString() + ": another program changed it after it was opened here");
        EXPECT_EQ(read_bytes(book_path()), after);
    }
}

TEST_F(VcfBookTest, ACardThatCannotBeReadStaysWhereItIs) {
    // Cut off by the next card, then one of more than 16 MB.
    const std::string cut = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut Off\r\nTEL:1\r\n";
    // The note alone has 16,000,000 bytes, so with its other lines the card is larger than 16 MB.
    const std::string large =
        "BEGIN:VCARD\r\nFN:Large\r\nNOTE:" + std::string(16 * 1000 * 1000, 'x') + "\r\nEND:VCARD\r\n";
    ASSERT_TRUE(open(bob + cut + cy + large));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Cannot read a card of " + book_path().toStdString() +
                               ": line 9: the card has no END:VCARD and was skipped. The card stays in the file as "
                               "it is.\nCannot read a card of " +
                               book_path().toStdString() +
                               ": line 20: the card \"Large\" is larger than 16 MB and was skipped. The card stays in "
                               "the file as it is.");
    // Cards that were skipped take no id, so Bob is 1 and Cy is 2.
    ASSERT_EQ(doc.m_contacts.size(), 2u);
    remove(1);
    change(2, [](orv::Contact& contact) { contact.m_note = "changed"; });
    ASSERT_TRUE(doc.DoSave(book_path()));
    const std::string text = read_bytes(book_path());
    // With Bob's card gone the cut one opens the file, and Cy's rewritten card stands right behind
    // it, still between the two unreadable ones.
    ASSERT_TRUE(starts_with(text, cut + "BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    EXPECT_TRUE(ends_with(text, "NOTE:changed\r\nEND:VCARD\r\n" + large));
}

TEST_F(VcfBookTest, SaveAsWritesEitherKindOfBook) {
    ASSERT_TRUE(open(sample));
    // Kept for the end of the test, when the contacts have been through two kinds of book.
    const orv::ContactBook read = doc.m_contacts;
    // Another file of vCards: a copy, byte for byte.
    ASSERT_TRUE(doc.DoSave(path("copy.vcf")));
    EXPECT_EQ(read_bytes(path("copy.vcf")), sample);
    // Saving under another path moves the document there, so the next save starts from the copy
    // and no longer from contacts.vcf.
    EXPECT_EQ(doc.GetPathName(), path("copy.vcf"));
    // An XML book holds the same contacts, and becomes the book.
    ASSERT_TRUE(doc.DoSave(path("copy.xml")));
    EXPECT_TRUE(starts_with(read_bytes(path("copy.xml")), "<?xml"));
    EXPECT_EQ(typeid(doc.GetStore()), typeid(BookFileStore));
    // Back into a new file of vCards from the XML book: every card 4.0, the ids kept.
    ASSERT_TRUE(doc.DoSave(path("again.vcf")));
    const std::string text = read_bytes(path("again.vcf"));
    // The XML book does not carry over the version a card was read in, so Bob's card, 3.0 in the
    // sample, is now written as a new one.
    EXPECT_EQ(text.find("VERSION:3.0"), std::string::npos) << text;
    EXPECT_NE(text.find("VERSION:4.0"), std::string::npos) << text;
    CAppDoc other;
    ASSERT_TRUE(other.DoOpen(path("again.vcf")));
    // Read by a document of its own, so equal ids mean that they were stored with the new file and
    // did not come from memory.
    EXPECT_EQ(ids_by_name(other.m_contacts), ids_by_name(read));
    EXPECT_EQ(other.m_contacts.find(2)->m_note, read.find(2)->m_note);
}

}  // namespace
}  // namespace orv::test
