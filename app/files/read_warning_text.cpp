// SPDX-License-Identifier: MIT
#include "app/files/read_warning_text.h"

#include <QCoreApplication>

#include "app/files/message_text.h"

namespace orv::files {

namespace {

// Picks a whole sentence by the kind of problem and puts the detail into it. The switch has no
// default, so a compiler that warns of unhandled enumerators can point out a new one; until it has
// a case here, its warning falls through to the reader's own message at the end.
QString Sentence(const interchange::ReadWarning& warning) {
    using interchange::ReadProblem;
    // Escaped once here, before it goes into a sentence, because the detail can quote the text
    // that was read.
    const QString detail = MessageText(warning.detail);
    // Looks the sentence up at run time. QT_TRANSLATE_NOOP only marks the literal for lupdate, so
    // the context given there has to be the same as the one here, or the translation is not found
    // and the English text is shown.
    const auto shown = [](const char* text) { return QCoreApplication::translate("VcardReading", text); };
    switch (warning.problem) {
        case ReadProblem::card_not_closed:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "the card has no END:VCARD and was skipped"));
        case ReadProblem::empty_card:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "the card is empty and was skipped"));
        case ReadProblem::outside_card:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "text outside a card was ignored"));
        case ReadProblem::not_a_property:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "\"%1\" is not a vCard property and was ignored"))
                .arg(detail);
        case ReadProblem::unknown_version:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "unknown vCard version \"%1\", read like 4.0")).arg(detail);
        case ReadProblem::unknown_charset:
            return shown(
                       QT_TRANSLATE_NOOP("VcardReading", "unknown character set \"%1\", read as UTF-8 or Windows-1252"))
                .arg(detail);
        case ReadProblem::not_a_date:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "%1 is not a date and was kept as text")).arg(detail);
        case ReadProblem::unreadable_event:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "X-ORV-EVENT \"%1\" cannot be read and was kept as text"))
                .arg(detail);
        case ReadProblem::card_too_large:
            // Without a detail the other sentence would show empty quotes, so a shorter one is
            // used.
            return detail.isEmpty()
                       ? shown(QT_TRANSLATE_NOOP("VcardReading", "the card is larger than 16 MB and was skipped"))
                       : shown(
                             QT_TRANSLATE_NOOP("VcardReading", "the card \"%1\" is larger than 16 MB and was skipped"))
                             .arg(detail);
        case ReadProblem::row_not_closed:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "a quote in the row is never closed; the row was skipped"));
        case ReadProblem::row_too_long:
            return shown(QT_TRANSLATE_NOOP("VcardReading",
                                           "the row has %1 cells, more than the heading row, and was skipped"))
                .arg(detail);
        case ReadProblem::empty_row:
            // Here the detail is a fixed word that selects the sentence and is not shown itself,
            // so it is compared unescaped. Another word leaves the switch for the general message
            // below.
            if (warning.detail == "row")
                return shown(QT_TRANSLATE_NOOP("VcardReading", "the row holds nothing of a contact and was skipped"));
            if (warning.detail == "entry")
                return shown(QT_TRANSLATE_NOOP("VcardReading", "the entry holds nothing of a contact and was skipped"));
            break;
        case ReadProblem::not_ldif:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "\"%1\" is not an LDIF line; the entry was skipped"))
                .arg(detail);
        case ReadProblem::not_base64:
            return shown(QT_TRANSLATE_NOOP("VcardReading", "the value of %1 is not base64; the entry was skipped"))
                .arg(detail);
        case ReadProblem::mailing_list:
            return shown(QT_TRANSLATE_NOOP("VcardReading",
                                           "the mailing list \"%1\" was skipped: a contact book holds no lists"))
                .arg(detail);
    }
    // This text is not translated, but its control characters are escaped like those of a detail.
    return MessageText(warning.message());
}

}  // namespace

QString ReadWarningText(const interchange::ReadWarning& warning) {
    // The line number goes in first. It contains no place marker, and the sentence is inserted
    // last and not searched again, so a "%1" or "%2" quoted in a detail stays as it is.
    return QCoreApplication::translate("VcardReading", "line %1: %2").arg(warning.line).arg(Sentence(warning));
}

}  // namespace orv::files
