#pragma once
// What a printed PDF says, read back with poppler's pdftotext.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv::test {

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

}  // namespace orv::test
