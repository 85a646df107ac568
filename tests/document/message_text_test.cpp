// SPDX-License-Identifier: MIT
// How outside bytes enter a message, and how a message is cut for a window.

#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "app/document/document.h"
#include "app/document/message_box.h"
#include "app/files/message_text.h"
#include "app/files/read_warning_text.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::test {

namespace {

// Checks the text steps between a reader or caller and a window. MessageText turns bytes into a
// QString with control characters made visible, and ReadWarningText has to agree with it for a
// reader's warning. ShortenForDisplay then cuts by token length, total length and line count. The
// last test covers a document whose message sink throws. Results are compared as UTF-8 through
// this helper, so a failure prints readable text.
std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// In English a reader's warning reads as the reader writes it, whatever
// its detail holds (quotes, control characters, Windows-1252, a "%1").
TEST(MessageTextTest, ReadWarningsInEnglishAreTheReadersText) {
    using interchange::ReadProblem;
    for (const ReadProblem problem :
         {ReadProblem::card_not_closed, ReadProblem::empty_card, ReadProblem::outside_card, ReadProblem::not_a_property,
          ReadProblem::unknown_version, ReadProblem::unknown_charset, ReadProblem::not_a_date,
          ReadProblem::unreadable_event, ReadProblem::card_too_large, ReadProblem::row_not_closed,
          ReadProblem::row_too_long, ReadProblem::empty_row, ReadProblem::not_ldif, ReadProblem::not_base64,
          ReadProblem::mailing_list}) {
        // Each problem meets each detail, 15 times 6 pairs. The last detail holds place markers:
        // if it were inserted by chained QString::arg calls, its own "%2" could be replaced by a
        // later argument.
        for (const char* detail : {"", "NOTE", "row", "entry", "say \"hi\"\x1b[2J", "caf\xe9 %1 %2"}) {
            interchange::ReadWarning warning;
            warning.line = 12;
            warning.problem = problem;
            warning.detail = detail;
            EXPECT_EQ(utf8(ReadWarningText(warning)), utf8(MessageText(warning.text())))
                << int(problem) << " " << detail;
        }
    }
}

TEST(MessageTextTest, DecodesAsTheViewAndEscapesControlCharacters) {
    struct Case {
        std::string bytes;
        std::string shown;  // UTF-8
    };
    // Windows-1252 makes 0x93 and 0x94 curly quotes; Latin-1 would make them controls. Carriage
    // return is escaped although tab and line feed pass. A backslash is not doubled, so shown text
    // cannot be turned back into bytes for certain. The NUL case passes its length, 11, or the
    // string would end at the NUL. The csi literal is split because "\x9b31" would read as one hex
    // escape.
    const Case cases[] = {
        {"Cannot find Party in root registry IEvent", "Cannot find Party in root registry IEvent"},
        {"Cannot find F\xc3\xaate", "Cannot find F\xc3\xaate"},                        // UTF-8 stays
        {"Cannot find F\xeate in caf\xe9", "Cannot find F\xc3\xaate in caf\xc3\xa9"},  // Windows-1252
        {"quote \x93x\x94", "quote \xe2\x80\x9cx\xe2\x80\x9d"},
        {"tab\tand\nline feed stay", "tab\tand\nline feed stay"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("nul\0cr\rdel\x7f", 11), "nul\\x00cr\\rdel\\x7f"},
        {"csi \xc2\x9b"
         "31m",
         "csi \\xc2\\x9b31m"},  // U+009B, a control in UTF-8 form
        {"back\\slash", "back\\slash"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bytes);
        EXPECT_EQ(utf8(MessageText(test.bytes)), test.shown);
    }
}

TEST(MessageTextTest, ShortMessagesStayAsTheyAre) {
    const QString message = QStringLiteral("tag check fails... wanted: string: value got: signed_int at line: 44");
    EXPECT_EQ(ShortenForDisplay(message), message);
    const QString run300 = QString(300, QLatin1Char('x'));
    EXPECT_EQ(ShortenForDisplay(run300), run300);
}

TEST(MessageTextTest, LongTokensAreCutWithTheirLength) {
    const QString token(16 * 1024 * 1024, QLatin1Char('P'));
    const QString message = QStringLiteral("Cannot find ") + token + QStringLiteral(" in root registry IEvent");
    const QString shown = ShortenForDisplay(message);
    EXPECT_EQ(shown, QStringLiteral("Cannot find ") + QString(300, QLatin1Char('P')) +
                         QStringLiteral("\u2026 (16777216 characters) in root registry IEvent"));
    EXPECT_EQ(message.size(), 12 + token.size() + 24);  // the text itself is untouched

    // Every long run is cut; a surrogate pair is never split and counts once.
    QString pairs;
    for (int i = 0; i < 400; ++i) pairs += QString::fromUtf16(u"\U0001F382");
    const QString mixed = QString(301, QLatin1Char('a')) + QStringLiteral(" and ") + QLatin1Char('b') + pairs;
    const QString cut = ShortenForDisplay(mixed, 300);
    // The limit counts UTF-16 units, the note counts characters. The second run is "b" and 400
    // pairs: 801 units, 401 characters. "b" and 149 pairs fill 299 units; the next pair would end
    // at 301, so it is dropped whole.
    EXPECT_EQ(cut, QString(300, QLatin1Char('a')) + QStringLiteral("\u2026 (301 characters) and b") + pairs.first(298) +
                       QStringLiteral("\u2026 (401 characters)"));
}

TEST(MessageTextTest, LongMessagesOfShortWordsLoseTheirMiddle) {
    QString words;
    for (int i = 0; i < 2000; ++i) words += QStringLiteral("word ");
    const QString message = QStringLiteral("found non whitespace chars data outside the root element ") + words +
                            QStringLiteral("at the end");
    const QString shown = ShortenForDisplay(message, 300, 2000);
    EXPECT_LT(shown.size(), 2100);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("found non whitespace chars data outside the root element word")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("word at the end")));
    // The total is that of the uncut message: 57 + 2000 * 5 + 10 = 10067.
    EXPECT_TRUE(shown.contains(QStringLiteral(" \u2026 (10067 characters in all) \u2026 "))) << utf8(shown.left(300));

    QString lines;
    for (int i = 1; i <= 100; ++i) lines += QStringLiteral("line %1\n").arg(i);
    const QString tall = ShortenForDisplay(QStringLiteral("head\n") + lines + QStringLiteral("tail"), 300, 2000, 30);
    EXPECT_EQ(tall.count(QLatin1Char('\n')), 29);
    EXPECT_TRUE(tall.startsWith(QStringLiteral("head\nline 1\n")));
    EXPECT_TRUE(tall.contains(QStringLiteral("line 22\n\u2026 (102 lines in all) \u2026\nline 96\n"))) << utf8(tall);
    EXPECT_TRUE(tall.endsWith(QStringLiteral("line 100\ntail")));
}

TEST(MessageBoxTest, ASinkThatCannotShowTheTextDoesNotLoseIt) {
    int calls = 0;
    const CDocument doc([&](const QString&) {
        ++calls;
        throw std::bad_alloc();
    });
    testing::internal::CaptureStderr();
    doc.ShowMessage(QStringLiteral("Cannot save book.xml: File too large"));
    try {
        // ShowCaughtException takes no argument and reports the exception being handled, so it has
        // to be called inside a catch block.
        throw std::bad_alloc();
    } catch (...) {
        doc.ShowCaughtException();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot save book.xml: File too large\nNot enough memory\n");
    // The sink was tried for both messages; stderr is the fallback, not a replacement after the
    // first failure.
    EXPECT_EQ(calls, 2);
}

}  // namespace

}  // namespace orv::test
