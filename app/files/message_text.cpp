// SPDX-License-Identifier: MIT
#include "app/files/message_text.h"

#include <QCoreApplication>

#include "app/files/text_codec.h"
#include "encoding/utf8.h"

namespace orv::files {

namespace {

const QChar ellipsis(0x2026);

// Carriage return counts as a control, so EscapeControls has to handle it. The whole set lies
// below U+0100, so one UTF-16 unit decides and half of a surrogate pair cannot match.
bool is_control(char16_t c) { return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F); }

void append_hex_byte(QString& out, unsigned byte) {
    static const char digits[] = "0123456789abcdef";
    out += QLatin1String("\\x");
    out += QLatin1Char(digits[byte >> 4]);
    out += QLatin1Char(digits[byte & 0xF]);
}

// Characters as a reader counts them: a surrogate pair is one.
qsizetype characters(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
    return count;
}

// Cut positions never split a surrogate pair.
qsizetype head_end(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() ? at - 1 : at;
}

// Where head_end moves a cut inside a pair back, this one moves it forward: the pair is dropped
// whole and neither side gets longer than asked.
qsizetype tail_start(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at + 1 : at;
}

// The limit is compared in UTF-16 units, while the printed length comes from characters(). With a
// limit of 300, a run of 200 emoji of two units each is cut to 150 of them, followed by "(200
// characters)".
QString shorten_runs(const QString& message, qsizetype longest_run) {
    QString out;
    const qsizetype n = message.size();
    qsizetype copied = 0;  // message[0, copied) is in out or was shortened into it
    qsizetype i = 0;
    while (i < n) {
        if (message[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !message[i].isSpace()) ++i;
        if (i - start <= longest_run) continue;
        const QStringView run = QStringView(message).sliced(start, i - start);
        out += QStringView(message).sliced(copied, start - copied);
        out += run.first(head_end(run, longest_run));
        out += ellipsis + QStringLiteral(" (") +
               QCoreApplication::translate("FileAccess", "%1 characters").arg(characters(run)) + QLatin1Char(')');
        copied = i;
    }
    if (copied == 0) return message;
    out += QStringView(message).sliced(copied);
    return out;
}

// text[0, head) + gap + text[from, end)
QString join_around(QStringView text, qsizetype head, const QString& gap, qsizetype from) {
    QString out;
    out.reserve(head + gap.size() + text.size() - from);
    out += text.first(head);
    out += gap;
    out += text.sliced(from);
    return out;
}

qsizetype line_count(QStringView text) { return text.count(QLatin1Char('\n')) + 1; }

// Where the first `lines` lines end, or where the last `lines` lines begin;
// the text has more line feeds than that.
qsizetype first_lines_end(QStringView text, qsizetype lines) {
    // Starting at -1 lets the first search begin at 0. In "a\nb\nc" the first two lines end at 4,
    // behind their line feed.
    qsizetype at = -1;
    for (qsizetype k = 0; k < lines; ++k) at = text.indexOf(u'\n', at + 1);
    return at + 1;
}

// In "a\nb\nc" the last line starts at 4, the last two at 2. Having more line feeds than `lines`
// keeps `at - 1` from going negative, which lastIndexOf would count from the end of the text.
qsizetype last_lines_start(QStringView text, qsizetype lines) {
    qsizetype at = text.size();
    for (qsizetype k = 0; k < lines; ++k) at = text.lastIndexOf(u'\n', at - 1);
    return lines == 0 ? text.size() : at + 1;
}

}  // namespace

QString EscapeControls(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !is_control(text[first].unicode())) ++first;
    if (first == text.size()) return text;
    QString out = text.first(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!is_control(c)) {
            out += QChar(c);
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else {
            char bytes[4];  // the bytes UTF-8 stores it as
            // The controls end at U+009F, so one or two bytes come out: U+0085 gives c2 85.
            const std::size_t length = encoding::encode_code_point(c, bytes);
            for (std::size_t k = 0; k < length; ++k) append_hex_byte(out, static_cast<unsigned char>(bytes[k]));
        }
    }
    return out;
}

QString MessageText(std::string_view bytes) { return EscapeControls(BytesToDisplay(bytes)); }

// Long runs are cut first, so one huge word need not cost the message its middle. The totals in
// the gaps are taken from the uncut `message`. The gap comes on top of `longest_message`, so the
// result can be somewhat longer than that.
QString ShortenForDisplay(const QString& message, qsizetype longest_run, qsizetype longest_message,
                          qsizetype most_lines) {
    QString out = shorten_runs(message, longest_run);
    if (out.size() > longest_message) {
        const QString gap = QStringLiteral(" ") + ellipsis + QStringLiteral(" (") +
                            QCoreApplication::translate("FileAccess", "%1 characters in all").arg(characters(message)) +
                            QStringLiteral(") ") + ellipsis + QStringLiteral(" ");
        // A limit of 2000 keeps the last 500 units and the first 1500; the text is longer than
        // both together, so the parts cannot overlap.
        const qsizetype tail = longest_message / 4;
        out = join_around(out, head_end(out, longest_message - tail), gap, tail_start(out, out.size() - tail));
    }
    if (line_count(out) > most_lines) {
        const qsizetype tail_lines = most_lines / 5;
        // One line is set aside for the gap: a limit of 30 gives 23 lines, the gap line and 6
        // lines.
        const qsizetype head_lines = most_lines - tail_lines - 1;
        const QString gap = ellipsis + QStringLiteral(" (") +
                            QCoreApplication::translate("FileAccess", "%1 lines in all").arg(line_count(message)) +
                            QStringLiteral(") ") + ellipsis + QLatin1Char('\n');
        out = join_around(out, first_lines_end(out, head_lines), gap, last_lines_start(out, tail_lines));
    }
    return out;
}

}  // namespace orv::files
