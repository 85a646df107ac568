// SPDX-License-Identifier: MIT
#pragma once
// Printing to a PDF file through the print dialog, and what the PDF says,
// read back with poppler's pdftotext.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/gui/print_options.h"

namespace orv::test {

// The print dialog's answer of a user who prints `layout` (the Contents
// tab) of `range` (for a PageRange, pages `from` to `to`) to the file `pdf`.
inline std::function<int(QDialog&)> PrintTo(const QString& pdf, gui::PrintLayout layout,
                                            QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::AllPages,
                                            int from = 0, int to = 0) {
    return [=](QDialog& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        auto* contents = dialog.findChild<gui::CPrintOptions*>();
        if (!contents) return int(QDialog::Rejected);  // no tab to choose in: nothing printed
        contents->SetLayout(layout);
        print.setPrintRange(range);
        if (range == QAbstractPrintDialog::PageRange) print.setFromTo(from, to);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
}

// Runs a poppler tool; its standard output, or a null array when it fails.
inline QByteArray Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// The text of each page, lines trimmed, empty lines left out.
inline QList<QStringList> PdfPages(const QString& pdf) {
    const QByteArray text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QList<QStringList> pages;
    for (const QByteArray& page : text.split('\f')) {
        QStringList lines;
        for (const QByteArray& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << QString::fromUtf8(line).simplified();
        if (!lines.isEmpty()) pages << lines;
    }
    return pages;
}

// The leftmost word of each printed line, top to bottom, with its left
// edge, from the word boxes of pdftotext -bbox (one page).
inline QList<std::pair<QString, double>> FirstWords(const QString& pdf) {
    const QString html =
        QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    struct Word {
        double x, y;
        QString text;
    };
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.y < b.y; });
    QList<std::pair<QString, double>> first;
    double lineY = -100;
    for (const Word& w : words) {
        if (w.y - lineY > 1) {
            first.push_back({w.text, w.x});
            lineY = w.y;
        } else if (w.x < first.back().second) {
            first.back() = {w.text, w.x};
        }
    }
    return first;
}

// A word as pdftotext -bbox reads it: its left edge and top, in points.
struct PdfWord {
    double x, y;
    QString text;
};

// A page as pdftotext -bbox reads it: its width in points and its words,
// in pdftotext's reading order.
struct PdfPage {
    double width = 0;
    QList<PdfWord> words;
};

inline QList<PdfPage> PdfWords(const QString& pdf) {
    const QString html =
        QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression item(
        QStringLiteral(R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append(PdfPage{m.captured(1).toDouble(), {}});
        } else if (!pages.isEmpty()) {
            QString text = m.captured(4);
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            pages.back().words.append(PdfWord{m.captured(2).toDouble(), m.captured(3).toDouble(), text});
        }
    }
    return pages;
}

// The lines of each page in the order they were drawn (pdftotext -raw),
// simplified, empty ones left out.
inline QList<QStringList> PdfDrawnLines(const QString& pdf) {
    const QByteArray text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QList<QStringList> pages;
    QList<QByteArray> parts = text.split('\f');
    if (!parts.isEmpty() && parts.constLast().trimmed().isEmpty()) parts.removeLast();  // after the last page
    for (const QByteArray& page : parts) {
        QStringList lines;
        for (const QByteArray& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << QString::fromUtf8(line).simplified();
        pages << lines;
    }
    return pages;
}

}  // namespace orv::test
