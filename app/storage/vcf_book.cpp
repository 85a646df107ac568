// SPDX-License-Identifier: MIT
#include "app/storage/vcf_book.h"

#include <QCoreApplication>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "app/files/message_text.h"
#include "app/files/read_warning_text.h"
#include "app/storage/in_parallel.h"
#include "app/storage/vdir_ids.h"
#include "interchange/ascii.h"
#include "interchange/uid.h"
#include "interchange/vcard_reader.h"
#include "model/uid.h"
#include "serialization/error.h"

namespace orv::storage {

using namespace orv::files;

using orv::interchange::iequals;
using orv::interchange::VcardVersion;

namespace {

constexpr std::string_view index_suffix = ".orv-ids";
// What the index may take beyond the UIDs of the cards, which it holds at
// most once each with an id and its TABs.
constexpr qint64 index_allowance = qint64{1} << 20;
constexpr qint64 index_bytes_per_card = 512;

QString CannotSave(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Storage", "Cannot save %1: %2").arg(DisplayPath(path), reason);
}

// The version a changed card is written in: 2.1 and 3.0 cards as 3.0, so
// the program that made them keeps reading them; anything else as 4.0.
VcardVersion VersionOf(std::string_view card) {
    for (std::size_t at = 0; at < card.size();) {
        const std::size_t end = std::min(card.find_first_of("\r\n", at), card.size());
        const std::string_view line = card.substr(at, end - at);
        if (line.size() >= 8 && iequals(line.substr(0, 8), "VERSION:")) {
            const std::string_view value = orv::interchange::trim_blanks(line.substr(8));
            return value == "2.1" || value == "3.0" ? VcardVersion::v3_0 : VcardVersion::v4_0;
        }
        at = end + 1;
    }
    return VcardVersion::v4_0;
}

// Our export, CR LF at every line end, with the line ends of the card it
// stands for.
void AppendWithLineEnd(orv::Bytes& out, std::string_view card, std::string_view lineEnd) {
    if (lineEnd == "\r\n") {
        out += card;
        return;
    }
    for (std::size_t at = 0; at < card.size();) {
        const std::size_t end = card.find("\r\n", at);
        if (end == std::string_view::npos) {
            out += card.substr(at);
            break;
        }
        out += card.substr(at, end - at);
        out += lineEnd;
        at = end + 2;
    }
}

bool EndsLine(const orv::Bytes& text) { return text.empty() || text.back() == '\n' || text.back() == '\r'; }

// What reading one card gives.
struct CardRead {
    std::optional<orv::Contact> contact;  // none for a card that holds nothing
    QString problem;                      // why it cannot be read
    VcardVersion version = VcardVersion::v4_0;
    std::size_t hash = 0;  // of our export of the contact
};

CardRead ReadCard(std::string_view text, const CardSpan& span) {
    CardRead result;
    const std::string_view bytes = text.substr(span.begin, span.end - span.begin);
    orv::interchange::ReadOptions options;
    // The same card gives the same UID in every run, so it keeps its id.
    options.make_uid = [bytes] {
        return "urn:uuid:" + orv::interchange::name_based_uuid("vcf card " + std::string(bytes));
    };
    orv::interchange::ReadResult read = orv::interchange::read_vcards(bytes, options);
    for (orv::interchange::ReadWarning& warning : read.warnings)
        if (warning.problem == orv::interchange::ReadProblem::card_not_closed ||
            warning.problem == orv::interchange::ReadProblem::card_too_large) {
            warning.line += span.line - 1;
            result.problem = ReadWarningText(warning);
            return result;
        }
    if (read.contacts.size() > 1) {
        result.problem = QCoreApplication::translate("Storage", "line %1: it holds more than one card").arg(span.line);
        return result;
    }
    if (read.contacts.empty()) return result;
    result.contact = std::move(read.contacts.front());
    result.version = VersionOf(bytes);
    result.hash = ContentHash(orv::interchange::write_vcard(*result.contact, 0, result.version).text);
    return result;
}

qint64 IndexLimit(const std::vector<orv::Bytes>& uids) {
    qint64 limit = index_allowance;
    for (const orv::Bytes& uid : uids) limit += 2 * qint64(uid.size()) + index_bytes_per_card;
    return limit;
}

// Reads the index, the folder's own file (a link is not followed), at most
// `limit` bytes; one that is missing is empty. `problem` says what is wrong
// with one that cannot be read.
VdirIds ReadIndex(const QByteArray& index, qint64 limit, std::string& text, QString& problem) {
    VdirIds ids;
    text.clear();
    int fd = -1;
    do {
        fd = open(index.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno != ENOENT)
            problem = errno == ELOOP
                          ? QCoreApplication::translate("Storage", "it is a symbolic link, not a file of its own")
                          : qt_error_string(errno);
        return ids;
    }
    const FileDescriptor file(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = QCoreApplication::translate("Storage", "it is not a regular file");
        return ids;
    }
    switch (ReadToEnd(fd, qint64(info.st_size), limit, text)) {
        case ReadEnd::Done: break;
        case ReadEnd::TooLarge:
            problem = QCoreApplication::translate("Storage", "it is larger than %1 bytes").arg(limit);
            return ids;
        case ReadEnd::Failed: problem = qt_error_string(errno); return ids;
    }
    if (!ids.Parse(text, problem)) ids = VdirIds();
    return ids;
}

bool WriteIndex(const QByteArray& index, const std::string& text, QString& message) {
    SaveTarget target;
    FileIdentity written;
    const QString path = PathFromBytes(index);
    return FindSaveTarget(path, target, message, LinkAtEnd::Replace) &&
           ReplaceFile(path, target, text, written, message);
}

}  // namespace

struct VcfBook::Composed {
    orv::Bytes text;
    std::vector<Card> cards;
    std::size_t tail = 0;
};

bool VcfBook::HasCardFileName(const QString& path) {
    return path.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".vcard"), Qt::CaseInsensitive);
}

QByteArray VcfBook::IndexFile(const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    return file.left(slash + 1) + '.' + file.mid(slash + 1) +
           QByteArray(index_suffix.data(), qsizetype(index_suffix.size()));
}

bool VcfBook::Open(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message) {
    message.clear();
    book.clear();
    orv::Bytes bytes;
    FileIdentity identity;
    if (!ReadWholeFile(path, bytes, &identity)) {
        message = QCoreApplication::translate("Storage", "Cannot open %1").arg(DisplayPath(path));
        return false;
    }
    TextForm form = TextForm::Utf8;
    bool exact = true;
    orv::Bytes text = DecodeText(std::move(bytes), form, exact);

    // The cards, and what stands between them.
    const std::vector<CardSpan> spans = FindCards(text);
    std::vector<Card> cards;
    std::vector<orv::Contact> contacts;
    QStringList problems;
    std::size_t gap = 0;
    bool unreadable = false;
    std::vector<CardRead> reads(spans.size());
    InParallel(spans.size(), [&](std::size_t i) { reads[i] = ReadCard(text, spans[i]); });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CardSpan& span = spans[i];
        CardRead read = std::move(reads[i]);
        if (!read.problem.isEmpty()) {
            problems << QCoreApplication::translate(
                            "Storage", "Cannot read a card of %1: %2. The card stays in the file as it is.")
                            .arg(DisplayPath(path), read.problem);
            unreadable = true;
            continue;
        }
        if (!read.contact) continue;  // an empty card stays as it is, between the others
        cards.push_back(Card{gap, span.begin, span.end, 0, read.hash, read.version});
        contacts.push_back(std::move(*read.contact));
        gap = span.end;
    }

    // Their ids, by the index beside the file.
    std::vector<orv::Bytes> uids;
    uids.reserve(contacts.size());
    for (const orv::Contact& contact : contacts) uids.push_back(contact.m_uid);
    const QByteArray index = IndexFile(FollowSymlinks(AbsolutePath(path)));
    std::string indexText;
    QString indexProblem;
    VdirIds ids = ReadIndex(index, IndexLimit(uids), indexText, indexProblem);
    std::vector<orv::UnsignedLong> given = ids.Assign(uids, {}, {});
    const std::set<orv::Bytes> readUids(uids.begin(), uids.end());
    SaveTarget target;
    QString ignored;
    if ((ids.GaveNewIds() || !indexProblem.isEmpty()) && !uids.empty() && FindSaveTarget(path, target, ignored)) {
        // Recorded with the lock held, from the index as it is then, so that
        // two programs opening the file at once give the same ids. A file
        // whose index cannot be written still opens.
        const bool held = access.lock != nullptr && access.lock->Covers(target.file);
        BookLock ownLock;
        if ((held || access.recordIds) && (held || ownLock.Acquire(path, target.file, access.lockWait, ignored))) {
            QString again;
            ids = ReadIndex(index, IndexLimit(uids), indexText, again);
            given = ids.Assign(uids, {}, {});
            std::vector<VdirIds::Card> entries;
            for (std::size_t i = 0; i < uids.size(); ++i)
                if (given[i] != 0) entries.push_back({given[i], uids[i], {}});
            ids.Update(entries, readUids, unreadable);
            const std::string newText = ids.Text();
            if (newText != indexText) (void)WriteIndex(IndexFile(target.file), newText, ignored);
        }
    }

    std::size_t withoutId = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].id = given[i];
        if (given[i] == 0)
            ++withoutId;
        else
            book[given[i]] = std::move(contacts[i]);
    }
    if (!indexProblem.isEmpty())
        problems.prepend(
            QCoreApplication::translate("Storage",
                                        "The contact ids of %1 were given anew: its index %2 cannot be read (%3).")
                .arg(DisplayPath(path), DisplayPath(PathFromBytes(index).section(QLatin1Char('/'), -1)), indexProblem));
    if (!exact)
        problems << QStringLiteral(
                        "%1 holds UTF-16 that is not whole characters: it cannot be saved again as it "
                        "is. Save As writes a copy.")
                        .arg(DisplayPath(path));
    if (withoutId > 0)
        problems << QCoreApplication::translate("Storage", "%1 contacts of %2 were left out: every id is given.")
                        .arg(withoutId)
                        .arg(DisplayPath(path));
    message = problems.join(QLatin1Char('\n'));
    if (withoutId > 0) return false;

    m_path = AbsolutePath(path);
    m_disk = identity;
    m_text = std::move(text);
    m_form = form;
    m_formExact = exact;
    m_tail = gap;
    m_cards = std::move(cards);
    m_unreadable = unreadable;
    m_readUids = readUids;
    m_indexIds = unreadable ? ids.Ids() : std::unordered_set<orv::UnsignedLong>();
    return true;
}

VcfBook::Composed VcfBook::Compose(const orv::ContactBook& book, std::vector<orv::Bytes>& warnings) const {
    const std::string_view old = m_text;
    // What goes into the file, in its order: the cards read whose contacts
    // are still in the book, each after the text that stood before it, then
    // the new contacts.
    struct Entry {
        orv::UnsignedLong id = 0;
        const orv::Contact* contact = nullptr;
        const Card* card = nullptr;  // none for a new contact
        std::string_view gap;        // written before it
        orv::interchange::WrittenText written;
        std::size_t hash = 0;
    };
    std::vector<Entry> entries;
    entries.reserve(book.size());
    std::unordered_set<orv::UnsignedLong> placed;
    for (const Card& card : m_cards) {
        const std::string_view gap = old.substr(card.gap, card.begin - card.gap);
        const orv::Contact* contact = book.find(card.id);
        if (contact == nullptr) {
            // A deleted card takes its blank lines along; anything else between the cards stays.
            if (!IsBlank(gap)) entries.push_back({0, nullptr, &card, gap, {}, 0});
            continue;
        }
        placed.insert(card.id);
        entries.push_back({card.id, contact, &card, gap, {}, 0});
    }
    for (const auto& [id, contact] : book)
        if (placed.count(id) == 0) entries.push_back({id, &contact, nullptr, {}, {}, 0});

    // Our export of each contact, made beside each other; only the texts of
    // the cards that changed are kept.
    InParallel(entries.size(), [&](std::size_t i) {
        Entry& entry = entries[i];
        if (entry.contact == nullptr) return;
        const VcardVersion version = entry.card != nullptr ? entry.card->version : VcardVersion::v4_0;
        entry.written = orv::interchange::write_vcard(*entry.contact, entry.id, version);
        entry.hash = ContentHash(entry.written.text);
        if (entry.card != nullptr && entry.card->hash == entry.hash) entry.written = {};
    });

    Composed out;
    out.text.reserve(m_text.size() + m_text.size() / 8);
    std::string_view separator;  // the blank lines before the last card, which new cards get too
    std::string_view lineEnd = "\r\n";
    for (Entry& entry : entries) {
        const std::size_t gapAt = out.text.size();
        if (entry.card != nullptr) {
            out.text += entry.gap;
            if (entry.contact == nullptr) continue;
            lineEnd = LineEndAt(old, entry.card->begin);
            separator = IsBlank(entry.gap) ? entry.gap : std::string_view();
        } else {
            if (!EndsLine(out.text)) out.text += lineEnd;
            if (!out.text.empty()) out.text += separator;
        }
        Card card{gapAt,    out.text.size(), 0,
                  entry.id, entry.hash,      entry.card != nullptr ? entry.card->version : VcardVersion::v4_0};
        if (entry.card != nullptr && entry.card->hash == entry.hash) {
            out.text += old.substr(entry.card->begin, entry.card->end - entry.card->begin);
        } else {
            AppendWithLineEnd(out.text, entry.written.text, lineEnd);
            for (orv::interchange::WriteWarning& warning : entry.written.warnings)
                warnings.push_back(std::move(warning.text));
        }
        card.end = out.text.size();
        out.cards.push_back(card);
    }
    out.tail = out.text.size();
    const std::string_view tail = old.substr(std::min(m_tail, old.size()));
    if (!tail.empty() && !IsBlank(tail) && !EndsLine(out.text)) out.text += lineEnd;
    out.text += tail;
    return out;
}

bool VcfBook::Save(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message,
                   QString& notes) {
    message.clear();
    notes.clear();
    SaveTarget target;
    if (!FindSaveTarget(path, target, message)) return false;
    BookLock forThisSave;
    if (!(access.lock != nullptr && access.lock->Covers(target.file))) {
        if (!forThisSave.Acquire(path, target.file, access.lockWait, message)) return false;
        // What the file is now that no other writer can change it.
        if (!FindSaveTarget(path, target, message)) return false;
    }
    const bool own =
        (!m_path.isEmpty() && AbsolutePath(path) == m_path) || (m_disk.known && m_disk.file == target.file);
    if (own && !m_formExact) {
        message = CannotSave(
            path, QCoreApplication::translate("Storage",
                                              "its UTF-16 text is not whole characters, and writing it again "
                                              "would change them. Save As writes a copy."));
        return false;
    }
    if (own && CompareWithDisk(path, m_disk) == DiskState::Changed) {
        if (!access.overwrite) {
            message = CannotSave(
                path, QCoreApplication::translate("Storage", "another program changed it after it was opened here"));
            return false;
        }
        if (!access.overwrite(path)) return false;
    }

    // Every card has a UID: a new one here, or for a book written into
    // another file the one its vCard export gives it, so that a second
    // export of an unchanged book gives the same cards.
    for (auto& [id, contact] : book)
        if (contact.m_uid.empty()) contact.m_uid = own ? orv::make_uid() : orv::interchange::contact_uid(contact, id);

    std::vector<orv::Bytes> warnings;
    Composed composed = Compose(book, warnings);
    FileIdentity written;
    if (!ReplaceFile(path, target, EncodeText(composed.text, m_form), written, message)) return false;
    m_path = AbsolutePath(path);
    m_disk = written;
    m_text = std::move(composed.text);
    m_cards = std::move(composed.cards);
    m_tail = composed.tail;
    m_formExact = true;

    QStringList notesList;
    QString problem;
    if (!RecordIds(target.file, book, problem))
        notesList << QCoreApplication::translate(
                         "Storage",
                         "Saved %1, but the ids of its contacts could not be kept in %2 (%3): the next "
                         "open may give them other ids.")
                         .arg(DisplayPath(path), DisplayPath(PathFromBytes(IndexFile(target.file))), problem);
    if (!warnings.empty()) {
        QStringList lines;
        for (const orv::Bytes& warning : warnings) lines << MessageText(warning);
        notesList << QCoreApplication::translate("Storage",
                                                 "Saved %1, but what a vCard cannot hold was left out of it:\n")
                             .arg(DisplayPath(path)) +
                         lines.join(QLatin1Char('\n'));
    }
    notes = notesList.join(QLatin1Char('\n'));
    return true;
}

bool VcfBook::RecordIds(const QByteArray& file, const orv::ContactBook& book, QString& problem) {
    std::vector<VdirIds::Card> contacts;
    std::vector<orv::Bytes> uids;
    contacts.reserve(book.size());
    uids.reserve(book.size());
    for (const auto& [id, contact] : book) {
        contacts.push_back({id, contact.m_uid, {}});
        uids.push_back(contact.m_uid);
    }
    const QByteArray index = IndexFile(file);
    std::string before;
    QString unreadable;  // an index that cannot be read is written anew
    VdirIds ids = ReadIndex(index, IndexLimit(uids), before, unreadable);
    // While the file holds cards that cannot be read, the entries of UIDs
    // not read here may be theirs.
    ids.Update(contacts, m_readUids, m_unreadable);
    m_readUids = std::set<orv::Bytes>(uids.begin(), uids.end());
    m_indexIds = m_unreadable ? ids.Ids() : std::unordered_set<orv::UnsignedLong>();
    const std::string text = ids.Text();
    return text == before || WriteIndex(index, text, problem);
}

DiskState VcfBook::CheckDisk() {
    if (m_path.isEmpty()) return DiskState::Unchanged;
    return CompareWithDisk(m_path, m_disk);
}

bool VcfBook::FindLockTarget(const QString& path, SaveTarget& target, QString& message) const {
    return FindSaveTarget(path, target, message);
}

bool VcfBook::KeepsSavingAt(const QString& path) const { return !m_path.isEmpty() && AbsolutePath(path) == m_path; }

orv::UnsignedLong VcfBook::NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const {
    constexpr orv::UnsignedLong highest = std::numeric_limits<orv::UnsignedLong>::max();
    if (after == 0 && !book.empty()) after = book.largest_id();
    const auto taken = [&](orv::UnsignedLong id) { return book.find(id) != nullptr || m_indexIds.count(id) != 0; };
    orv::UnsignedLong id = after;
    bool wrapped = false;
    do {
        if (id == highest) {
            if (wrapped) orv::throw_error("No contact id is left");
            wrapped = true;
            id = 1;
        } else {
            ++id;
        }
    } while (taken(id));
    return id;
}

}  // namespace orv::storage
