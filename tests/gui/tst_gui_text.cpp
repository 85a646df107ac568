// SPDX-License-Identifier: MIT
// How the model's bytes are shown: UTF-8 when they are valid UTF-8, else
// Windows-1252; and how typed text is stored: UTF-8.

#include <QTest>

#include <string>

#include "app/files/text_codec.h"
#include "encoding/utf8.h"

using namespace orv::files;

namespace orv::test {
namespace {

// Checks the two conversions between stored bytes and the text on screen. Each _data slot fills a
// table and Qt Test runs the slot of the same name once per row, so a new case needs only a new
// row. The display rows also pin down the UTF-8 check that the choice of decoding rests on.
class TestGuiText : public QObject {
    Q_OBJECT

private slots:
    void display_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("Ada.Quist") << "Ada.Quist";
        // The length 5 is given on both sides because the NUL would otherwise end the text after
        // "a".
        QTest::newRow("NUL and controls") << QByteArray("a\0b\tc", 5) << QString::fromUtf16(u"a\0b\tc", 5);
        QTest::newRow("UTF-8 two bytes") << QByteArray("Zo\xc3\xab") << QStringLiteral("Zo\u00eb");
        QTest::newRow("UTF-8 three bytes") << QByteArray("\xe2\x82\xac 5") << QStringLiteral("\u20ac 5");
        // Beyond U+FFFF, so the expected QString holds a surrogate pair, D83C DF82.
        QTest::newRow("UTF-8 four bytes") << QByteArray("\xf0\x9f\x8e\x82") << QString::fromUtf16(u"\U0001F382");
        // Not UTF-8: every byte is read as Windows-1252.
        QTest::newRow("1252 euro") << QByteArray("\x80") << QStringLiteral("\u20ac");
        QTest::newRow("1252 quotes") << QByteArray("\x93hi\x94 \x92") << QStringLiteral("\u201chi\u201d \u2019");
        QTest::newRow("1252 S caron, Y diaeresis") << QByteArray("\x8a\x9f") << QStringLiteral("\u0160\u0178");
        // Windows-1252 assigns these five bytes no character; each must come out as the control
        // code of the same number, not as a replacement character.
        QTest::newRow("1252 undefined bytes")
            << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
        QTest::newRow("Latin-1 range") << QByteArray("M\xfcller \xa0\xff")
                                       << QStringLiteral("M\u00fcller \u00a0\u00ff");
        // Sequences that look like UTF-8 but are not.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
        // Decoded by bit pattern alone this would be U+D800, which UTF-8 forbids.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u20ac");
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\u00f4\u0090\u20ac\u20ac");
        QTest::newRow("cut short") << QByteArray("ok \xe2\x82") << QStringLiteral("ok \u00e2\u201a");
        QTest::newRow("lone continuation") << QByteArray("\xab") << QStringLiteral("\u00ab");
        // C3 AB alone would be U+00EB, but the final E9 lacks its continuation bytes, so the whole
        // text falls back.
        QTest::newRow("one bad byte makes all 1252")
            << QByteArray("\xc3\xab \xe9") << QStringLiteral("\u00c3\u00ab \u00e9");
    }

    void display() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const std::string model = bytes.toStdString();
        QCOMPARE(BytesToDisplay(model), shown);
        // Validity needs no column: only valid UTF-8 comes back unchanged when the shown text is
        // encoded again. 80 is shown as the euro sign, which encodes to E2 82 AC, so false is
        // expected.
        QCOMPARE(encoding::is_valid_utf8(model), shown.toUtf8() == bytes);
    }

    void typedTextIsUtf8_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("ASCII") << "Quist" << QByteArray("Quist");
        // The literal is split because \x85 would otherwise take the "be" of "berg" as more hex
        // digits.
        QTest::newRow("Latin letters") << QStringLiteral("\u00c5berg")
                                       << QByteArray(
                                              "\xc3\x85"
                                              "berg");
        QTest::newRow("euro") << QStringLiteral("\u20ac") << QByteArray("\xe2\x82\xac");
        QTest::newRow("line break") << "a\nb" << QByteArray("a\nb");
    }

    void typedTextIsUtf8() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QCOMPARE(QByteArray::fromStdString(UserToBytes(typed)), stored);
        QCOMPARE(BytesToDisplay(UserToBytes(typed)), typed);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_APPLESS_MAIN(orv::test::TestGuiText)
#include "tst_gui_text.moc"
