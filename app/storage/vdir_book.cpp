// SPDX-License-Identifier: MIT
#include "app/storage/vdir_book.h"

#include <QCoreApplication>
#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>

#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "app/files/message_text.h"
#include "app/files/read_warning_text.h"
#include "app/storage/batch_writer.h"
#include "interchange/ascii.h"
#include "interchange/uid.h"
#include "interchange/vcard_reader.h"
#include "model/uid.h"
#include "serialization/error.h"

namespace orv::storage {

using namespace orv::files;

using orv::interchange::iequals;
using orv::interchange::is_alpha;
using orv::interchange::is_digit;
using orv::interchange::VcardVersion;

namespace {

constexpr std::string_view card_suffix = ".vcf";
// One contact's card: larger than this, a file is refused (and named), not
// read, whatever it holds.
constexpr qint64 largest_card_file = qint64{16} << 20;
// What the index may take beyond the UIDs of the folder's cards, which it
// holds at most once each with an id, a file name and its TABs.
constexpr qint64 index_allowance = qint64{1} << 20;
constexpr qint64 index_bytes_per_card = 512;

bool starts_with_no_case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && iequals(text.substr(0, start.size()), start);
}

QString path_in(const QByteArray& folder, const QByteArray& name) { return PathFromBytes(folder + '/' + name); }

QString cannot_save(const QString& folder, const QString& reason) {
    return QCoreApplication::translate("Storage", "Cannot save %1: %2").arg(DisplayPath(folder), reason);
}

int open_folder(const QByteArray& folder) {
    int fd = -1;
    do {
        fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The names of the *.vcf files of the folder that are regular files (or
// symlinks to them, as vdirsyncer takes them), in byte order.
std::vector<QByteArray> card_files(int folder) {
    std::vector<QByteArray> names;
    const int listing_fd = dup(folder);
    if (listing_fd < 0) return names;
    DIR* listing = fdopendir(listing_fd);
    if (listing == nullptr) {
        close(listing_fd);
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (!name.ends_with(card_suffix)) continue;
        if (entry->d_type != DT_REG) {
            struct stat info {};
            if (fstatat(folder, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        }
        names.emplace_back(entry->d_name, qsizetype(name.size()));
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// The whole file `name` of the folder, at most `limit` bytes. False with
// errno set, or with `reason`. A card may be a link (vdirsyncer reads it
// through); the index must be the folder's own file.
bool read_at(int folder, const QByteArray& name, qint64 limit, bool follow, orv::Bytes& bytes, struct stat& info,
             QString& reason) {
    int fd = -1;
    do {
        // Not blocking: a FIFO that took the place of a file must not hang the read.
        fd = openat(folder, name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (follow ? 0 : O_NOFOLLOW));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        reason = !follow && errno == ELOOP
                     ? QCoreApplication::translate("Storage", "it is a symbolic link, not a file of the folder")
                     : qt_error_string(errno);
        return false;
    }
    const FileDescriptor file(fd);
    if (fstat(fd, &info) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = QCoreApplication::translate("Storage", "it is not a regular file");
        return false;
    }
    switch (ReadToEnd(fd, qint64(info.st_size), limit, bytes)) {
        case ReadEnd::Done: return true;
        case ReadEnd::TooLarge:
            errno = EFBIG;
            reason = QCoreApplication::translate("Storage", "the file is larger than %1 bytes").arg(limit);
            break;
        case ReadEnd::Failed: reason = qt_error_string(errno); break;
    }
    return false;
}

// The version a card file was written in: 2.1 and 3.0 cards are written
// back as 3.0, so the program that made them keeps reading them; anything
// else as 4.0.
VcardVersion version_of(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string_view line = bytes.substr(at, end - at);
        if (starts_with_no_case(line, "VERSION:")) {
            const std::string_view value = line.substr(8, 3);
            return value == "2.1" || value == "3.0" ? VcardVersion::v3_0 : VcardVersion::v4_0;
        }
        at = end + 1;
    }
    return VcardVersion::v4_0;
}

// Takes the id suggestion out of the contact's kept lines; 0 when there is none.
orv::UnsignedLong take_hint(orv::Contact& contact) {
    orv::UnsignedLong hint = 0;
    const std::string_view name = VdirBook::id_property;
    for (auto it = contact.m_kept.begin(); it != contact.m_kept.end();) {
        const std::string_view line = *it;
        if (!starts_with_no_case(line, name) || line.size() == name.size() ||
            (line[name.size()] != ':' && line[name.size()] != ';')) {
            ++it;
            continue;
        }
        const std::string_view value = line.substr(std::min(line.find(':'), line.size() - 1) + 1);
        std::uint64_t number = 0;
        bool digits = !value.empty() && value.size() <= 10;
        for (const char c : value) {
            if (!is_digit(c)) digits = false;
            if (digits) number = number * 10 + std::uint64_t(c - '0');
        }
        if (hint == 0 && digits && number > 0 && number <= std::numeric_limits<orv::UnsignedLong>::max())
            hint = orv::UnsignedLong(number);
        it = contact.m_kept.erase(it);
    }
    return hint;
}

// The card text with the id suggestion before its END line.
orv::Bytes with_hint(const orv::Bytes& text, orv::UnsignedLong id) {
    static constexpr std::string_view end = "END:VCARD\r\n";
    if (!text.ends_with(end)) return text;
    orv::Bytes hinted = text.substr(0, text.size() - end.size());
    hinted += VdirBook::id_property;
    hinted += ':' + std::to_string(id) + "\r\n";
    hinted += end;
    return hinted;
}

// A file name for a new card: its UID without "urn:uuid:", with the
// characters vdirsyncer takes as they are ([A-Za-z0-9_.+-]), others as "_".
QByteArray name_for(const orv::Bytes& uid) {
    std::string_view rest = uid;
    if (starts_with_no_case(rest, "urn:uuid:")) rest.remove_prefix(9);
    QByteArray name;
    for (const char c : rest.substr(0, 200)) {
        const bool safe = is_alpha(c) || is_digit(c) || c == '_' || c == '.' || c == '+' || c == '-';
        name += safe ? c : '_';
    }
    if (name.isEmpty()) name = "contact";
    if (name.startsWith('.')) name[0] = '_';  // not hidden
    return name;
}

bool is_our_file(std::string_view name) { return name.ends_with(card_suffix) || name == VdirIds::file_name; }

QByteArray index_name() { return QByteArray(VdirIds::file_name.data(), qsizetype(VdirIds::file_name.size())); }

// The most an index may hold for a folder of `files` card files whose
// cards have the UIDs `uids`.
qint64 index_limit(std::size_t files, const std::vector<orv::Bytes>& uids) {
    qint64 limit = index_allowance + qint64(files) * index_bytes_per_card;
    for (const orv::Bytes& uid : uids) limit += 2 * qint64(uid.size()) + index_bytes_per_card;
    return limit;
}

// Reads the index file, the folder's own (a link is not followed) and at
// most `limit` bytes; an index that is missing is empty. `problem` says
// what is wrong with one that cannot be read.
VdirIds read_index(int folder, qint64 limit, std::string& text, QString& problem) {
    VdirIds ids;
    struct stat info {};
    QString reason;
    text.clear();
    if (!read_at(folder, index_name(), limit, false, text, info, reason)) {
        if (errno != ENOENT) problem = reason;
        text.clear();
        return ids;
    }
    if (!ids.Parse(text, problem)) ids = VdirIds();
    return ids;
}

bool write_index(const QByteArray& folder_bytes, const QString& folder_path, const std::string& text,
                 QString& message) {
    QByteArray name = index_name();
    BatchWriter writer(folder_bytes, folder_path, index_name());
    std::vector<BatchWriter::Item> items{{&name, false, text, {}}};
    return writer.Write(
        items, [](BatchWriter::Item&) {}, message);
}

bool same_folder(const QString& a, const QString& b) {
    if (a == b) return true;
    struct stat first {
    }, second{};
    return stat(PathToBytes(a).constData(), &first) == 0 && stat(PathToBytes(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

struct VdirBook::Kept {
    orv::Contact contact;
    VdirCard card;
    orv::UnsignedLong id = 0;
};

struct VdirBook::Place {
    QString shown;     // the folder as the caller named it, for messages and the lock
    QByteArray bytes;  // absolute
    int fd = -1;
};

namespace {

// What one card file holds.
struct FileRead {
    bool as_it_was = false;  // the cards a reload holds for it stand (`identity`: of a touched file)
    FileIdentity identity;
    std::vector<VdirBook::Kept> cards;
    std::vector<orv::UnsignedLong> hints;  // beside `cards`
    QString problem;                       // why it cannot be read
};

// Reads and takes apart one card file. `known`: what the file was when its
// cards were read last, for a reload that keeps them when it is as it was.
FileRead read_card_file(int folder, const QByteArray& folder_bytes, const QByteArray& name, const FileIdentity* known) {
    FileRead file;
    struct stat info {};
    if (known != nullptr && fstatat(folder, name.constData(), &info, 0) == 0 && SameStatus(*known, info)) {
        file.as_it_was = true;
        return file;
    }
    orv::Bytes bytes;
    if (!read_at(folder, name, largest_card_file, true, bytes, info, file.problem)) return file;
    const FileIdentity identity = IdentityOf(folder_bytes + '/' + name, info, bytes);
    // A new time alone (a touch) is no change either.
    if (known != nullptr && identity.size == known->size && identity.hash == known->hash) {
        file.as_it_was = true;
        file.identity = identity;
        return file;
    }
    // A card without UID is named after its file, so that it keeps its id.
    int made = 0;
    orv::interchange::ReadOptions options;
    options.make_uid = [&name, &made] {
        return "urn:uuid:" +
               orv::interchange::name_based_uuid("vdir card " + std::to_string(made++) + " of " + name.toStdString());
    };
    orv::interchange::ReadResult read = orv::interchange::read_vcards(bytes, options);
    for (const orv::interchange::ReadWarning& warning : read.warnings)
        if (warning.problem == orv::interchange::ReadProblem::card_not_closed ||
            warning.problem == orv::interchange::ReadProblem::card_too_large) {
            // Written back, the file would lose the card that was cut off or left out.
            file.problem = ReadWarningText(warning);
            return file;
        }
    if (read.contacts.empty()) {
        file.problem = QCoreApplication::translate("Storage", "there is no vCard in it");
        return file;
    }
    const VcardVersion version = version_of(bytes);
    const bool shared = read.contacts.size() > 1;
    int position = 0;
    for (orv::Contact& contact : read.contacts) {
        VdirBook::Kept kept;
        file.hints.push_back(take_hint(contact));
        kept.card.uid = contact.m_uid;
        kept.card.file = name;
        kept.card.identity = identity;
        kept.card.version = version;
        kept.card.shared = shared;
        kept.card.position = position++;
        kept.card.hash = ContentHash(orv::interchange::write_vcard(contact, 0, version).text);
        kept.contact = std::move(contact);
        file.cards.push_back(std::move(kept));
    }
    return file;
}

// work(0) ... work(count - 1) on several processors when there is enough to
// do; what one of them throws is thrown here once all have stopped.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t chunk = 64;
    const unsigned threads = count < 8 * chunk ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failure_lock;
    const auto worker = [&] {
        try {
            for (std::size_t from; (from = next.fetch_add(chunk)) < count;)
                for (std::size_t i = from; i < std::min(count, from + chunk); ++i) work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> guard(failure_lock);
            if (!failure) failure = std::current_exception();
            next = count;  // the others stop too
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

QByteArray index_file(const QByteArray& folder) { return folder + '/' + index_name(); }

// --- Reading a folder ------------------------------------------------------

// Every card of a folder's files, in file name order and, within a file, in
// the file's order: what a read found before its cards are given ids.
struct FolderCards {
    std::vector<VdirBook::Kept> cards;
    std::vector<orv::UnsignedLong> hints;  // beside `cards`: the id each suggests, 0 for none
    std::vector<bool> reused;              // beside `cards`: kept from the last read
    std::size_t files = 0;                 // card files in the folder
    std::set<QByteArray> unreadable;
    QStringList problems;  // one line for each file that cannot be read
};

// Lists and reads the folder's card files, several at once. The cards in
// `reuse` stand for their files while those are as they were (a reload);
// those taken leave it.
FolderCards collect_cards(const VdirBook::Place& place, std::map<QByteArray, std::vector<VdirBook::Kept>>* reuse) {
    FolderCards found;
    const std::vector<QByteArray> names = card_files(place.fd);
    found.files = names.size();
    std::vector<const FileIdentity*> known(names.size(), nullptr);
    if (reuse != nullptr)
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto old = reuse->find(names[i]);
            if (old != reuse->end() && !old->second.empty()) known[i] = &old->second.front().card.identity;
        }
    std::vector<FileRead> read(names.size());
    in_parallel(names.size(),
                [&](std::size_t i) { read[i] = read_card_file(place.fd, place.bytes, names[i], known[i]); });
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QByteArray& name = names[i];
        FileRead& file = read[i];
        if (file.as_it_was) {
            for (VdirBook::Kept& kept : reuse->at(name)) {
                if (file.identity.known) kept.card.identity = file.identity;  // touched only
                found.cards.push_back(std::move(kept));
                found.hints.push_back(0);
                found.reused.push_back(true);
            }
            reuse->erase(name);
            continue;
        }
        if (!file.problem.isEmpty()) {
            found.problems << QCoreApplication::translate("Storage", "Cannot read %1: %2. The file is left as it is.")
                                  .arg(DisplayPath(path_in(place.bytes, name)), file.problem);
            found.unreadable.insert(name);
            continue;
        }
        for (std::size_t c = 0; c < file.cards.size(); ++c) {
            found.cards.push_back(std::move(file.cards[c]));
            found.hints.push_back(file.hints[c]);
            found.reused.push_back(false);
        }
    }
    return found;
}

// A save that split a file of several cards and was stopped before it
// rewrote that file leaves some cards twice: once in their own file, once
// in the old file. The old file's copy goes; the old file still counts as
// shared, so the next save writes it anew.
void drop_split_copies(FolderCards& found) {
    std::set<std::pair<orv::Bytes, std::size_t>> single;  // (UID, hash) of one-card files
    for (const VdirBook::Kept& kept : found.cards)
        if (!kept.card.shared) single.insert({kept.contact.m_uid, kept.card.hash});
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.cards.size(); ++i) {
        const VdirCard& card = found.cards[i].card;
        if (card.shared && single.count({found.cards[i].contact.m_uid, card.hash}) != 0) continue;
        if (kept != i) {
            found.cards[kept] = std::move(found.cards[i]);
            found.hints[kept] = found.hints[i];
            found.reused[kept] = found.reused[i];
        }
        ++kept;
    }
    found.cards.erase(found.cards.begin() + std::ptrdiff_t(kept), found.cards.end());
    found.hints.resize(kept);
    found.reused.resize(kept);
}

// The ids a read gives the cards it found, by the folder's index.
struct IdPlan {
    std::vector<orv::Bytes> uids, files;  // beside the cards
    std::set<orv::Bytes> read_uids;
    qint64 limit = 0;  // the most the index may hold
    VdirIds ids;
    std::string index_text;
    QString index_problem;                 // why the index cannot be read
    std::vector<orv::UnsignedLong> given;  // beside the cards: 0 where every id is given
};

IdPlan plan_ids(int folder, const FolderCards& found) {
    IdPlan plan;
    for (const VdirBook::Kept& kept : found.cards) {
        plan.uids.push_back(kept.contact.m_uid);
        plan.files.push_back(kept.card.file.toStdString());
        plan.read_uids.insert(kept.contact.m_uid);
    }
    plan.limit = index_limit(found.files, plan.uids);
    plan.ids = read_index(folder, plan.limit, plan.index_text, plan.index_problem);
    plan.given = plan.ids.Assign(plan.uids, plan.files, found.hints);
    return plan;
}

// Records the ids given in the index, with the book's lock held (`held`:
// the document's; otherwise one taken here), from the index as it is then,
// so that two programs opening the folder at once give the same ids. A
// folder that cannot take the index still opens; its ids are given the
// same way the next time.
void record_ids(const VdirBook::Place& place, const QByteArray& index, const StoreAccess& access, bool held,
                const FolderCards& found, IdPlan& plan) {
    BookLock own_lock;
    QString ignored;
    SaveTarget target;
    const bool locked = held || (FindSaveTarget(PathFromBytes(index), target, ignored, LinkAtEnd::Replace) &&
                                 own_lock.Acquire(place.shown, index, access.lockWait, ignored));
    if (!locked) return;
    QString again;
    plan.ids = read_index(place.fd, plan.limit, plan.index_text, again);
    plan.given = plan.ids.Assign(plan.uids, plan.files, found.hints);
    std::vector<VdirIds::Card> contacts;
    for (std::size_t i = 0; i < plan.uids.size(); ++i)
        if (plan.given[i] != 0) contacts.push_back({plan.given[i], plan.uids[i], plan.files[i]});
    plan.ids.Update(contacts, plan.read_uids, !found.unreadable.empty());
    const std::string text = plan.ids.Text();
    if (text != plan.index_text) (void)write_index(place.bytes, place.shown, text, ignored);
}

// --- Saving into a folder --------------------------------------------------

// One file a save writes.
struct PlannedWrite {
    orv::UnsignedLong id = 0;
    QByteArray name;
    bool fresh = false;  // a new file: an existing one of that name is never replaced
    orv::Bytes text;     // as written, with the id suggestion
    std::size_t hash = 0;
    VcardVersion version = VcardVersion::v4_0;
};

// What a save does to the folder.
struct SavePlan {
    std::vector<PlannedWrite> writes;
    std::vector<QByteArray> removals;
    std::map<QByteArray, FileIdentity> as_read;  // files that must still be as they were read
    bool ids_changed = false;                    // contacts came or went, or a UID changed
    QStringList warnings;                        // what a card could not hold
};

// Our export of a contact, beside the card it had.
struct Exported {
    const orv::Contact* contact = nullptr;
    orv::UnsignedLong id = 0;
    const VdirCard* card = nullptr;  // none for a new contact
    orv::interchange::WrittenText written;
    std::size_t hash = 0;
};

// Our export of every contact, made beside each other on several
// processors; only the texts of the cards that changed are kept.
std::vector<Exported> export_contacts(const orv::ContactBook& book,
                                      const std::map<orv::UnsignedLong, VdirCard>& cards) {
    std::vector<Exported> exported;
    exported.reserve(book.size());
    for (const auto& [id, contact] : book) {
        const auto card = cards.find(id);
        exported.push_back({&contact, id, card == cards.end() ? nullptr : &card->second, {}, 0});
    }
    in_parallel(exported.size(), [&](std::size_t i) {
        Exported& one = exported[i];
        one.written = orv::interchange::write_vcard(*one.contact, one.id,
                                                    one.card != nullptr ? one.card->version : VcardVersion::v4_0);
        one.hash = ContentHash(one.written.text);
        if (one.card != nullptr && !one.card->shared && one.card->hash == one.hash) one.written.text.clear();
    });
    return exported;
}

// Which files to write, which to remove, and which must still be as they
// were read: the contacts whose export differs from their card's, a file
// of several cards split into one file per card (the first keeping its
// name), and the files of `orphans`, the cards of contacts not in the book.
SavePlan plan_save(const orv::ContactBook& book, const std::map<orv::UnsignedLong, VdirCard>& cards,
                   const std::vector<VdirCard>& orphans) {
    SavePlan plan;
    plan.ids_changed = !orphans.empty();
    std::map<QByteArray, std::vector<std::pair<int, std::size_t>>> shared;  // file: (position, write)
    for (Exported& one : export_contacts(book, cards)) {
        const VdirCard* card = one.card;
        if (card == nullptr || card->uid != one.contact->m_uid) plan.ids_changed = true;
        for (const orv::interchange::WriteWarning& warning : one.written.warnings)
            plan.warnings << MessageText(warning.text);
        if (card != nullptr && !card->shared && card->hash == one.hash) continue;
        PlannedWrite planned;
        planned.id = one.id;
        planned.version = card != nullptr ? card->version : VcardVersion::v4_0;
        planned.hash = one.hash;
        planned.text = std::move(one.written.text);
        if (card == nullptr) {
            planned.fresh = true;
        } else {
            plan.as_read[card->file] = card->identity;
            if (card->shared)
                shared[card->file].emplace_back(card->position, plan.writes.size());
            else
                planned.name = card->file;
        }
        plan.writes.push_back(std::move(planned));
    }
    for (auto& [file, members] : shared) {
        std::sort(members.begin(), members.end());
        plan.writes[members.front().second].name = file;
        for (std::size_t i = 1; i < members.size(); ++i) plan.writes[members[i].second].fresh = true;
    }
    for (const VdirCard& orphan : orphans) {
        if (shared.count(orphan.file) != 0 ||
            std::find(plan.removals.begin(), plan.removals.end(), orphan.file) != plan.removals.end())
            continue;
        plan.removals.push_back(orphan.file);
        plan.as_read[orphan.file] = orphan.identity;
    }
    return plan;
}

// The files that other programs changed or removed since the folder was
// read: each one the question allows (false cancels the save, without a
// message), or, without a question, a failed save that names them. `gone`
// receives the files no longer there; their removals are dropped.
bool check_changes_elsewhere(const VdirBook::Place& place, const StoreAccess& access, SavePlan& plan,
                             std::set<QByteArray>& gone, QString& message) {
    QStringList changed, removed;
    for (auto& [file, identity] : plan.as_read) {
        FileIdentity now = identity;
        const QString path = path_in(place.bytes, file);
        const DiskState state = CompareWithDisk(path, now);
        if (state == DiskState::Gone) gone.insert(file);
        const bool removal = std::find(plan.removals.begin(), plan.removals.end(), file) != plan.removals.end();
        if (state == DiskState::Unchanged || (removal && state == DiskState::Gone)) continue;
        if (access.overwrite) {
            if (!access.overwrite(path)) return false;
            continue;
        }
        (state == DiskState::Gone ? removed : changed) << DisplayPath(path);
    }
    if (changed.size() + removed.size() == 1) {
        message = cannot_save(place.shown,
                              (changed.isEmpty() ? QCoreApplication::translate("Storage",
                                                                               "another program removed %1 after it "
                                                                               "was opened here")
                                                 : QCoreApplication::translate("Storage",
                                                                               "another program changed %1 after it "
                                                                               "was opened here"))
                                  .arg((changed + removed).front()));
        return false;
    }
    if (!changed.isEmpty() || !removed.isEmpty()) {
        message = cannot_save(place.shown,
                              QCoreApplication::translate("Storage",
                                                          "another program changed or removed these files after they "
                                                          "were opened here: %1")
                                  .arg((changed + removed).join(QStringLiteral(", "))));
        return false;
    }
    std::erase_if(plan.removals, [&](const QByteArray& file) { return gone.count(file) != 0; });
    return true;
}

// The names of the folder's entries that end in ".vcf", whatever they are;
// none when the folder cannot be listed.
std::optional<std::unordered_set<QByteArray>> card_names_in(int folder) {
    const int listing_fd = dup(folder);
    if (listing_fd < 0) return std::nullopt;
    DIR* listing = fdopendir(listing_fd);
    if (listing == nullptr) {
        close(listing_fd);
        return std::nullopt;
    }
    std::unordered_set<QByteArray> names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.ends_with(card_suffix)) names.emplace(entry->d_name, qsizetype(name.size()));
    }
    closedir(listing);
    return names;
}

// Names the new files after their contacts' UIDs, never one in use; a file
// another program removed is made again under its name. Then every text
// gets its id suggestion, and the new files go first. `known`: the card
// files the folder held when it was read.
void name_new_files(const VdirBook::Place& place, const orv::ContactBook& book, std::size_t known,
                    const std::set<QByteArray>& unreadable, const std::set<QByteArray>& gone, SavePlan& plan) {
    std::unordered_set<QByteArray> taken;
    taken.reserve(plan.writes.size());
    std::size_t fresh = 0;
    for (const PlannedWrite& planned : plan.writes) {
        if (!planned.fresh) taken.insert(planned.name);
        fresh += planned.fresh ? 1 : 0;
    }
    // Whether the folder has an entry of a name: for many new files the
    // folder is listed once, rather than asked for each (100,000 times for
    // a new folder of 100,000 cards).
    const std::optional<std::unordered_set<QByteArray>> listed =
        fresh > known / 4 ? card_names_in(place.fd) : std::nullopt;
    const auto in_use = [&](const QByteArray& name) {
        if (listed) return listed->count(name) != 0;
        struct stat info {};
        return fstatat(place.fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
    };
    for (PlannedWrite& planned : plan.writes) {
        if (!planned.fresh) {
            if (gone.count(planned.name) != 0) planned.fresh = true;
            continue;
        }
        const QByteArray base = name_for(book.find(planned.id)->m_uid);
        for (int n = 1;; ++n) {
            QByteArray name = base + (n == 1 ? QByteArray() : '-' + QByteArray::number(n)) + QByteArray(".vcf");
            if (taken.count(name) == 0 && unreadable.count(name) == 0 && !in_use(name)) {
                planned.name = std::move(name);
                break;
            }
        }
        taken.insert(planned.name);
    }
    // Every card written says which id it has here, for a folder that meets
    // it first (another device's): not part of the contact, so it never makes
    // a card count as changed.
    in_parallel(plan.writes.size(),
                [&](std::size_t i) { plan.writes[i].text = with_hint(plan.writes[i].text, plan.writes[i].id); });
    // New files first, then the changed ones, then the removals: stopped at
    // any moment, the save leaves every contact in a complete file.
    std::stable_sort(plan.writes.begin(), plan.writes.end(),
                     [](const PlannedWrite& a, const PlannedWrite& b) { return a.fresh && !b.fresh; });
}

// Writes and removes the planned files. Each card's record follows its file
// as it is written, so that a save that fails half way leaves the records
// as the folder is (what was written stays written; the next save goes on
// from there).
bool carry_out(const VdirBook::Place& place, const orv::ContactBook& book, SavePlan& plan,
               std::map<orv::UnsignedLong, VdirCard>& cards, QString& message) {
    std::vector<BatchWriter::Item> items;
    items.reserve(plan.writes.size());
    for (PlannedWrite& planned : plan.writes) items.push_back({&planned.name, planned.fresh, planned.text, {}});
    BatchWriter writer(place.bytes, place.shown, index_name());
    std::size_t done = 0;
    const bool written = writer.Write(
        items,
        [&](BatchWriter::Item& item) {
            const PlannedWrite& planned = plan.writes[done++];
            VdirCard& card = cards[planned.id];
            card.uid = book.find(planned.id)->m_uid;
            card.file = *item.name;
            card.identity = item.written;
            card.hash = planned.hash;
            card.version = planned.version;
            card.shared = false;
            card.position = 0;
        },
        message);
    if (!written) return false;
    for (const QByteArray& file : plan.removals) {
        if (unlinkat(place.fd, file.constData(), 0) != 0 && errno != ENOENT) {
            message =
                cannot_save(place.shown, QCoreApplication::translate("Storage", "%1 cannot be removed: %2")
                                             .arg(DisplayPath(path_in(place.bytes, file)), qt_error_string(errno)));
            return false;
        }
    }
    std::erase_if(cards, [&](const auto& entry) { return book.find(entry.first) == nullptr; });
    return true;
}

}  // namespace

bool VdirBook::Open(const QString& folder, orv::ContactBook& book, const StoreAccess& access, QString& message) {
    return Read(folder, book, access, true, nullptr, nullptr, message) && m_leftOut == 0;
}

bool VdirBook::Reload(orv::ContactBook& book, const StoreAccess& access, QString& message,
                      std::vector<orv::UnsignedLong>& changed) {
    changed.clear();
    std::map<QByteArray, std::vector<Kept>> reuse;
    std::set<orv::UnsignedLong> before;
    for (auto& [id, contact] : book) {
        before.insert(id);
        const auto card = m_cards.find(id);
        if (card == m_cards.end()) continue;
        reuse[card->second.file].push_back({std::move(contact), card->second, id});
    }
    std::set<orv::UnsignedLong> same;
    if (!Read(m_folder, book, access, true, &reuse, &same, message)) {
        // The folder cannot be listed: the book stays as it was.
        for (auto& [file, kept] : reuse)
            for (Kept& one : kept) book[one.id] = std::move(one.contact);
        return false;
    }
    for (const auto& [id, contact] : book)
        if (same.count(id) == 0) changed.push_back(id);
    for (const orv::UnsignedLong id : before)
        if (book.find(id) == nullptr) changed.push_back(id);
    std::sort(changed.begin(), changed.end());
    return true;
}

bool VdirBook::Read(const QString& folder, orv::ContactBook& book, const StoreAccess& access, bool recordIds,
                    std::map<QByteArray, std::vector<Kept>>* reuse, std::set<orv::UnsignedLong>* same,
                    QString& message) {
    message.clear();
    book.clear();
    const QString absolute = AbsolutePath(folder);
    const QByteArray folder_bytes = PathToBytes(absolute);
    const FileDescriptor folder_fd(open_folder(folder_bytes));
    if (folder_fd.get() < 0) {
        message = QCoreApplication::translate("Storage", "Cannot open %1: %2")
                      .arg(DisplayPath(folder), qt_error_string(errno));
        return false;
    }

    // The plan: the cards the folder holds and the ids they get.
    const Place place{folder, folder_bytes, folder_fd.get()};
    FolderCards found = collect_cards(place, reuse);
    drop_split_copies(found);
    IdPlan plan = plan_ids(folder_fd.get(), found);
    const QByteArray index = index_file(FollowSymlinks(absolute));
    const bool held = access.lock != nullptr && access.lock->Covers(index);
    // A command that only reads (without the folder's lock) writes nothing in it.
    if (recordIds && (access.recordIds || held) && (plan.ids.GaveNewIds() || !plan.index_problem.isEmpty()) &&
        !plan.uids.empty())
        record_ids(place, index, access, held, found, plan);

    // Carried out: the book and the records of its cards.
    m_cards.clear();
    std::size_t without_id = 0;
    for (std::size_t i = 0; i < found.cards.size(); ++i) {
        const orv::UnsignedLong id = plan.given[i];
        if (id == 0) {
            ++without_id;
            continue;
        }
        if (same != nullptr && found.reused[i] && found.cards[i].id == id) same->insert(id);
        m_cards[id] = std::move(found.cards[i].card);
        book[id] = std::move(found.cards[i].contact);
    }
    QStringList& problems = found.problems;
    if (!plan.index_problem.isEmpty())
        problems.prepend(QCoreApplication::translate(
                             "Storage", "The contact ids of %1 were given anew: its index %2 cannot be read (%3).")
                             .arg(DisplayPath(folder), QLatin1String(VdirIds::file_name.data()), plan.index_problem));
    if (without_id > 0)
        problems << QCoreApplication::translate("Storage", "%1 contacts of %2 were left out: every id is given.")
                        .arg(without_id)
                        .arg(DisplayPath(folder));
    message = problems.join(QLatin1Char('\n'));
    m_leftOut = without_id;
    // Without card files that could not be read, the ids of entries no card
    // has are of cards that are gone: the next write of the index drops them.
    m_indexIds = found.unreadable.empty() ? std::unordered_set<orv::UnsignedLong>() : plan.ids.Ids();
    m_folder = absolute;
    m_unreadable = std::move(found.unreadable);
    m_readUids = std::move(plan.read_uids);
    return true;
}

bool VdirBook::Save(const QString& folder, orv::ContactBook& book, const StoreAccess& access, QString& message,
                    QString& notes) {
    message.clear();
    notes.clear();
    const QString absolute = AbsolutePath(folder);
    const QByteArray folder_bytes = PathToBytes(absolute);
    const bool own = !m_folder.isEmpty() && same_folder(absolute, m_folder);

    if (::access(folder_bytes.constData(), W_OK | X_OK) != 0) {
        message = errno == EACCES || errno == EPERM || errno == EROFS ? FolderNotWritableMessage(folder, folder_bytes)
                                                                      : cannot_save(folder, qt_error_string(errno));
        return false;
    }
    const FileDescriptor folder_fd(open_folder(folder_bytes));
    if (folder_fd.get() < 0) {
        message = cannot_save(folder, qt_error_string(errno));
        return false;
    }
    const QByteArray index = index_file(FollowSymlinks(absolute));
    BookLock own_lock;
    if (!(access.lock != nullptr && access.lock->Covers(index)) &&
        !own_lock.Acquire(folder, index, access.lockWait, message))
        return false;
    RemoveLeftoversIn(folder_bytes, index_name(), is_our_file);

    // Every contact needs a UID in a vdir: a new one here, or for a book
    // written into a folder the one its vCard export gives it, so that a
    // second export of an unchanged book meets the same cards.
    for (auto& [id, contact] : book)
        if (contact.m_uid.empty()) contact.m_uid = own ? orv::make_uid() : orv::interchange::contact_uid(contact, id);

    const Place place{folder, folder_bytes, folder_fd.get()};
    QStringList warnings;
    if (own) {
        std::vector<VdirCard> orphans;
        for (const auto& [id, card] : m_cards)
            if (book.find(id) == nullptr) orphans.push_back(card);
        if (!Write(place, book, orphans, false, access, message, warnings)) return false;
    } else {
        // Another folder becomes this book's only once all is written; its
        // index is written whatever changed, since it may give other ids.
        VdirBook other;
        StoreAccess held = access;
        held.lock = own_lock.Covers(index) ? &own_lock : access.lock;
        orv::ContactBook found;
        if (!other.Read(absolute, found, held, false, nullptr, nullptr, message)) return false;
        notes = message;  // the files it cannot read, which stay
        message.clear();
        const std::vector<VdirCard> orphans = other.MatchByUid(book, found);
        if (!other.Write(place, book, orphans, true, access, message, warnings)) return false;
        m_cards = std::move(other.m_cards);
        m_unreadable = std::move(other.m_unreadable);
        m_readUids = std::move(other.m_readUids);
        m_indexIds = std::move(other.m_indexIds);
    }
    m_folder = absolute;
    if (!warnings.isEmpty())
        notes = (notes.isEmpty() ? QString() : notes + QLatin1Char('\n')) +
                QCoreApplication::translate("Storage", "Saved %1, but what a vCard cannot hold was left out of it:\n")
                    .arg(DisplayPath(folder)) +
                warnings.join(QLatin1Char('\n'));
    return true;
}

std::vector<VdirCard> VdirBook::MatchByUid(const orv::ContactBook& book, const orv::ContactBook& found) {
    std::map<orv::Bytes, std::deque<orv::UnsignedLong>> by_uid;
    for (const auto& [id, contact] : found) by_uid[contact.m_uid].push_back(id);
    std::map<orv::UnsignedLong, VdirCard> matched;
    for (const auto& [id, contact] : book) {
        auto match = by_uid.find(contact.m_uid);
        if (match == by_uid.end() || match->second.empty()) continue;
        matched[id] = m_cards.at(match->second.front());
        match->second.pop_front();
    }
    std::vector<VdirCard> orphans;
    for (const auto& [uid, rest] : by_uid)
        for (const orv::UnsignedLong id : rest) orphans.push_back(m_cards.at(id));
    m_cards = std::move(matched);
    return orphans;
}

bool VdirBook::Write(const Place& place, orv::ContactBook& book, const std::vector<VdirCard>& orphans, bool indexAnyway,
                     const StoreAccess& access, QString& message, QStringList& warnings) {
    SavePlan plan = plan_save(book, m_cards, orphans);
    std::set<QByteArray> gone;
    if (!check_changes_elsewhere(place, access, plan, gone, message)) return false;
    name_new_files(place, book, m_cards.size() + m_unreadable.size(), m_unreadable, gone, plan);
    if (!carry_out(place, book, plan, m_cards, message)) return false;
    // The ids, recorded once the cards are in place; then the folder's new
    // names, cards and index, are flushed in one go.
    if ((plan.ids_changed || indexAnyway) && !RecordIds(place, book, message)) return false;
    SyncFolder(place.bytes);
    warnings = std::move(plan.warnings);
    return true;
}

bool VdirBook::RecordIds(const Place& place, const orv::ContactBook& book, QString& message) {
    std::vector<VdirIds::Card> contacts;
    std::vector<orv::Bytes> all_uids;
    contacts.reserve(book.size());
    all_uids.reserve(book.size());
    // The book and the cards in the same order, by id.
    auto card = m_cards.begin();
    for (const auto& [id, contact] : book) {
        while (card != m_cards.end() && card->first < id) ++card;
        if (card == m_cards.end() || card->first != id) card = m_cards.emplace_hint(card, id, VdirCard());
        contacts.push_back({id, contact.m_uid, card->second.file.toStdString()});
        all_uids.push_back(contact.m_uid);
    }
    std::vector<orv::Bytes> sorted_uids = all_uids;
    std::sort(sorted_uids.begin(), sorted_uids.end());
    std::set<orv::Bytes> uids(sorted_uids.begin(), sorted_uids.end());
    std::string index_text;
    QString index_problem;
    VdirIds ids =
        read_index(place.fd, index_limit(m_cards.size() + m_unreadable.size(), all_uids), index_text, index_problem);
    // Card files this book did not read (cut off, or new from another
    // program) may hold the UIDs of entries not read here.
    std::unordered_set<QByteArray> known;
    known.reserve(m_cards.size());
    for (const auto& [id, kept] : m_cards) known.insert(kept.file);
    bool unread = !m_unreadable.empty();
    for (const QByteArray& name : card_files(place.fd))
        if (known.count(name) == 0) unread = true;
    ids.Update(contacts, m_readUids, unread);
    const std::string text = ids.Text();
    if (text != index_text && !write_index(place.bytes, place.shown, text, message)) return false;
    m_readUids = std::move(uids);
    m_indexIds = ids.Ids();
    return true;
}

bool VdirBook::FindLockTarget(const QString& folder, SaveTarget& target, QString& message) const {
    const QByteArray followed = FollowSymlinks(folder);
    if (::access(followed.constData(), W_OK | X_OK) != 0) {
        message = FolderNotWritableMessage(folder, followed);
        return false;
    }
    return FindSaveTarget(PathFromBytes(index_file(followed)), target, message, LinkAtEnd::Replace);
}

bool VdirBook::KeepsSavingAt(const QString& path) const {
    return !m_folder.isEmpty() && AbsolutePath(path) == m_folder;
}

orv::UnsignedLong VdirBook::NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const {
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

DiskState VdirBook::CheckDisk() {
    if (m_folder.isEmpty()) return DiskState::Unchanged;
    const QByteArray folder_bytes = PathToBytes(m_folder);
    const FileDescriptor folder_fd(open_folder(folder_bytes));
    if (folder_fd.get() < 0) return errno == ENOENT || errno == ENOTDIR ? DiskState::Gone : DiskState::Changed;
    std::map<QByteArray, const FileIdentity*> known;
    for (const auto& [id, card] : m_cards) known.emplace(card.file, &card.identity);
    std::size_t seen = 0;
    for (const QByteArray& name : card_files(folder_fd.get())) {
        const auto found = known.find(name);
        if (found == known.end()) {
            if (m_unreadable.count(name) != 0) continue;
            return DiskState::Changed;  // a new card
        }
        ++seen;
        struct stat info {};
        if (fstatat(folder_fd.get(), name.constData(), &info, 0) == 0 && SameStatus(*found->second, info)) continue;
        FileIdentity now = *found->second;
        if (CompareWithDisk(path_in(folder_bytes, name), now) != DiskState::Unchanged) return DiskState::Changed;
    }
    return seen == known.size() ? DiskState::Unchanged : DiskState::Changed;
}

}  // namespace orv::storage
