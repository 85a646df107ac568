// SPDX-License-Identifier: MIT
#pragma once
// Just enough vCard reading to compare the contacts of two vdirs: vdirsyncer
// rewrites the cards it copies (property order, line ends, folding), so the
// tests compare UID and FN, not bytes.

#include <QMap>
#include <QString>

namespace orv::test {

struct CardPeek {
    QString uid;
    QString fn;
    QString file;  // the .vcf file it was found in
};

// Every card in the *.vcf files of `folder`, by UID. A card without UID or
// a second card with the same UID is kept under "!" + file name, so that a
// comparison fails on it.
QMap<QString, CardPeek> PeekCards(const QString& folder);

// UID -> FN of every card in the folder.
QMap<QString, QString> NamesByUid(const QString& folder);

// Writes one vCard 3.0 with CRLF line ends into folder/UID.vcf.
bool WriteCard(const QString& folder, const QString& uid, const QString& fn, const QString& extraLines = {});

}  // namespace orv::test
