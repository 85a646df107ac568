// SPDX-License-Identifier: MIT
// The parts of the quick orv that stand in for Qt: case folding, the loose
// folding of every search, texts as the program shows them, system error
// texts. Each is compared with Qt.

#include <gtest/gtest.h>

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/error_text.h"
#include "app/cli/shown_text.h"
#include "app/files/text_codec.h"
#include "encoding/case_folding.h"
#include "encoding/loose_folding.h"

using namespace orv::files;

namespace orv::cli {
namespace {

// Holds the program's own text functions against the Qt calls they have to agree with. Two sweeps
// go through the code points, one for case folding and one for loose folding, with QtLooseForm
// building the expected value of the second. Each sweep counts every difference but prints only
// the first ten, so a broken table doesn't flood the log. Shown texts are checked on chosen and
// generated byte strings, error texts on a range of codes.
TEST(CaseFolding, EveryCodePointFoldsAsQtFoldsIt) {
    std::size_t differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (encoding::fold_case(c) != QChar::toCaseFolded(c) && ++differences <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << " folds to "
                          << static_cast<std::uint32_t>(encoding::fold_case(c)) << ", Qt says "
                          << static_cast<std::uint32_t>(QChar::toCaseFolded(c));
    }
    EXPECT_EQ(differences, 0u);
}

// The loose form Qt gives: the compatibility decomposition, case folded,
// without combining marks, the letters no decomposition takes apart
// spelled out; a Hangul syllable stays whole.
std::u32string QtLooseForm(char32_t c) {
    // The decomposition would split a syllable into its letters, U+AC00 into U+1100 and U+1161, so
    // this has to return before it.
    if (c >= 0xAC00 && c <= 0xD7A3) return std::u32string(1, c);
    const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toCaseFolded();
    std::u32string out;
    for (const char32_t x : folded.toUcs4()) {
        const QChar::Category category = QChar::category(x);
        // Å has by now become a and a combining ring, and the ring is dropped here. A combining
        // mark on its own gives an empty result.
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        // The text is already case folded, so Ø arrives as ø and only small letters need a case.
        switch (x) {
            case U'ø': out += U"o"; break;
            case U'ł': out += U"l"; break;
            case U'đ': out += U"d"; break;
            case U'æ': out += U"ae"; break;
            case U'œ': out += U"oe"; break;
            case U'ß': out += U"ss"; break;
            case U'þ': out += U"th"; break;
            case U'ı': out += U"i"; break;
            default: out += x;
        }
    }
    return out;
}

TEST(LooseFolding, EveryCodePointFoldsAsQtDecomposesAndFoldsIt) {
    std::size_t differences = 0;
    std::u32string ours;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // A lone surrogate is half of a UTF-16 pair and no character, so there is nothing to
        // decompose.
        if (c >= 0xD800 && c < 0xE000) continue;
        // The function appends, so the last code point's result has to go first.
        ours.clear();
        encoding::append_loosely_folded(c, ours);
        if (ours != QtLooseForm(c) && ++differences <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << " folds to "
                          << QString::fromStdU32String(ours).toStdString() << ", Qt says "
                          << QString::fromStdU32String(QtLooseForm(c)).toStdString();
    }
    EXPECT_EQ(differences, 0u);
}

TEST(ShownText, IsWhatTheProgramShows) {
    // The entries without a remark include a lone lead byte, control characters and, last, U+212A,
    // the Kelvin sign, which case folds to a plain k.
    std::vector<std::string> texts = {"",
                                      "Ann",
                                      "J\xFCrgen",
                                      "Jürgen",
                                      "\x80\x81\x8D\x8F\x90\x9D\x9F\xFF",
                                      "\xC3",
                                      "\xC0\x80",                // overlong
                                      "\xED\xA0\x80",            // a surrogate
                                      "\xF4\x90\x80\x80",        // above U+10FFFF
                                      "\xF0\x9F\x98\x80 smile",  // outside the BMP
                                      "a\x01\tb\r\n",
                                      "\xE2\x84\xAA"};
    // The fixed start value gives the same strings on every run, so a failure can be repeated.
    std::uint64_t state = 5;
    for (int i = 0; i < 2000; ++i) {
        std::string random;
        for (int n = static_cast<int>(state % 12); n > 0; --n) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            random += static_cast<char>(state >> 56);
        }
        texts.push_back(random);
    }
    for (const std::string& text : texts) {
        // One QString is the measure for all three functions. Its conversion to UTF-32 joins
        // surrogate pairs, so the smiley must count as one code point.
        const QString shown = BytesToDisplay(text);
        EXPECT_EQ(ShownUtf8(text), shown.toUtf8().toStdString());
        EXPECT_EQ(ShownCodePoints(text), shown.toStdU32String());
        EXPECT_EQ(FoldedText(text), shown.toCaseFolded().toStdU32String());
    }
}

TEST(ErrorText, IsQtsErrorString) {
    // Each code is passed explicitly; -1, which qt_error_string() takes to mean the last system
    // error, is not among them.
    for (int code = 0; code < 140; ++code) EXPECT_EQ(ErrorText(code), qt_error_string(code).toStdString()) << code;
}

}  // namespace
}  // namespace orv::cli
