// SPDX-License-Identifier: MIT
#include "tests/sync/vcard_peek.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace orv::test {

namespace {

// Lines with folding undone (a line that begins with a space or TAB
// continues the one before), for CRLF and LF files alike.
QStringList UnfoldedLines(const QString& text) {
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        // Only the one folding character goes: "FN:Ann" followed by a line of two spaces and "Lee"
        // gives "FN:Ann Lee". A first line that begins with a space has nothing to continue and
        // stays a line.
        if (!lines.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t')))
            lines.last() += line.mid(1);
        else
            lines << line;
    }
    return lines;
}

// The property name (group and parameters left out) and the raw value.
bool SplitProperty(const QString& line, QString& name, QString& value) {
    // A colon inside quotes belongs to a parameter. In item1.fn;X="a:b":Ann the first colon is
    // passed over and the second one splits, giving FN and Ann.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"') quoted = !quoted;
        if (line[i] != u':' || quoted) continue;
        QString head = line.left(i);
        // The parameters are cut off before the group is, because a dot in a parameter would
        // otherwise be taken for the one after the group.
        head = head.left(head.indexOf(u';') < 0 ? head.size() : head.indexOf(u';'));
        name = head.mid(head.lastIndexOf(u'.') + 1).toUpper();
        value = line.mid(i + 1);
        return true;
    }
    return false;
}

// Works in one pass, so two backslashes and an n give a backslash and an n, not a line end. A lone
// backslash at the very end is kept.
QString Unescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            text += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            text += value[i];
        }
    }
    return text;
}

}  // namespace

// Cards are keyed by UID. What cannot be is keyed by "!" and the file name, so that a comparison
// of two folders shows it instead of passing over it. A file without BEGIN:VCARD gives no entry.
QMap<QString, CardPeek> PeekCards(const QString& folder) {
    QMap<QString, CardPeek> cards;
    // Sorted by name, so that of two files with one UID it is always the first that keeps the UID
    // as its key.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    for (const QString& fileName : files) {
        QFile file(QDir(folder).filePath(fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            cards.insert(u'!' + fileName, CardPeek{{}, QStringLiteral("unreadable"), fileName});
            continue;
        }
        CardPeek card;
        bool inCard = false;
        for (const QString& line : UnfoldedLines(QString::fromUtf8(file.readAll()))) {
            QString name, value;
            if (!SplitProperty(line, name, value)) continue;
            if (name == QLatin1String("BEGIN") && value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
                card = CardPeek{{}, {}, fileName};
                inCard = true;
            } else if (name == QLatin1String("END") && inCard) {
                // With the UID u in both a.vcf and b.vcf, the first card is found under "u" and
                // the second under "!b.vcf".
                const QString key = card.uid.isEmpty() || cards.contains(card.uid) ? u'!' + fileName : card.uid;
                cards.insert(key, card);
                inCard = false;
            } else if (name == QLatin1String("UID") && inCard) {
                card.uid = Unescaped(value);
            } else if (name == QLatin1String("FN") && inCard) {
                card.fn = Unescaped(value);
            }
        }
        // The file ended inside a card, cut short for instance; the name is replaced by a note
        // that shows up in NamesByUid.
        if (inCard) cards.insert(u'!' + fileName, CardPeek{card.uid, QStringLiteral("no END:VCARD"), fileName});
    }
    return cards;
}

QMap<QString, QString> NamesByUid(const QString& folder) {
    QMap<QString, QString> names;
    const QMap<QString, CardPeek> cards = PeekCards(folder);
    for (auto it = cards.begin(); it != cards.end(); ++it) names.insert(it.key(), it.value().fn);
    return names;
}

// `uid` is also the file name, so it must be usable as one. `uid` and `fn` are written as they
// are, so a comma, semicolon or backslash has to come already escaped.
bool WriteCard(const QString& folder, const QString& uid, const QString& fn, const QString& extraLines) {
    QString text = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\n").arg(uid, fn);
    for (const QString& line : extraLines.split(u'\n', Qt::SkipEmptyParts)) text += line + QStringLiteral("\r\n");
    text += QStringLiteral("END:VCARD\r\n");
    const QByteArray bytes = text.toUtf8();
    // Through a new file and a rename, as a careful writer does.
    const QString path = QDir(folder).filePath(uid + QStringLiteral(".vcf"));
    QFile file(path + QStringLiteral(".tmp"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return false;
    file.close();
    // QFile::rename does not replace an existing file, so the old card goes first. For a new card
    // there is nothing to remove, which is why the result is ignored; an old file that could not
    // be removed makes the rename fail.
    QFile::remove(path);
    return QFile::rename(path + QStringLiteral(".tmp"), path);
}

}  // namespace orv::test
