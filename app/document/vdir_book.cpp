#include "app/document/vdir_book.h"

#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "app/document/book_lock.h"
#include "app/document/file_path.h"
#include "app/document/file_read.h"
#include "app/document/file_save.h"
#include "app/document/message_text.h"
#include "interchange/uid.h"
#include "interchange/vcard_reader.h"
#include "model/uid.h"

namespace orv::doc {

using orv::interchange::VcardVersion;

namespace {

constexpr std::string_view card_suffix = ".vcf";
constexpr qint64 largest_card_file = std::numeric_limits<std::uint32_t>::max();
// Temporary files open at once during a save: they are flushed one after
// the other, so one journal commit of the file system covers many.
constexpr std::size_t batch_size = 256;

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_no_case(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (lower(text[i]) != lower(start[i])) return false;
    return true;
}

QString path_in(const QByteArray& folder, const QByteArray& name) { return PathFromBytes(folder + '/' + name); }

QString cannot_save(const QString& folder, const QString& reason) {
    return QStringLiteral("Cannot save %1: %2").arg(DisplayPath(folder), reason);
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
        if (!ends_with(name, card_suffix)) continue;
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

// The whole file `name` of the folder. False with errno set, or with `reason`.
bool read_at(int folder, const QByteArray& name, orv::Bytes& bytes, struct stat& info, QString& reason) {
    int fd = -1;
    do {
        // Not blocking: a FIFO that took the place of a file must not hang the read.
        fd = openat(folder, name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    const FileDescriptor file(fd);
    if (fstat(fd, &info) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = QStringLiteral("it is not a regular file");
        return false;
    }
    switch (ReadToEnd(fd, qint64(info.st_size), largest_card_file, bytes)) {
        case ReadEnd::Done: return true;
        case ReadEnd::TooLarge:
            reason = QStringLiteral("the file is larger than %1 bytes").arg(largest_card_file);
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
            if (c < '0' || c > '9') digits = false;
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
    if (!ends_with(text, end)) return text;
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
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '.' || c == '+' || c == '-';
        name += safe ? c : '_';
    }
    if (name.isEmpty()) name = "contact";
    if (name.startsWith('.')) name[0] = '_';  // not hidden
    return name;
}

bool is_our_file(std::string_view name) { return ends_with(name, card_suffix) || name == VdirIds::file_name; }

// Writes files through temporary files and renames, a batch at a time.
class BatchWriter {
public:
    struct Item {
        QByteArray* name;  // may change when a new file's name is taken meanwhile
        bool fresh;        // a new file: an existing one of that name is never replaced
        std::string_view text;
        FileIdentity written;
    };

    BatchWriter(QByteArray folder_bytes, QString folder_path)
        : folder_bytes_(std::move(folder_bytes)), folder_path_(std::move(folder_path)) {}

    // Writes the items; `done` is called for each one in place. False with the
    // message at the first failure (the items before it stay written).
    bool Write(std::vector<Item>& items, const std::function<void(Item&)>& done, QString& message) {
        for (std::size_t from = 0; from < items.size(); from += batch_size) {
            const std::size_t to = std::min(items.size(), from + batch_size);
            std::vector<TemporaryFile> files(to - from);
            const auto discard = [&] {
                for (TemporaryFile& file : files) DiscardTemporary(file);
            };
            for (std::size_t i = from; i < to; ++i) {
                SaveTarget target;
                const QString path = path_in(folder_bytes_, *items[i].name);
                if (!FindSaveTarget(path, target, message) ||
                    !WriteTemporary(path, target, items[i].text, files[i - from], message)) {
                    discard();
                    return false;
                }
            }
            for (TemporaryFile& file : files)
                if (!FinishTemporary(file, message)) {
                    discard();
                    return false;
                }
            for (std::size_t i = from; i < to; ++i) {
                TemporaryFile& file = files[i - from];
                if (!Commit(items[i], file, message)) {
                    discard();
                    return false;
                }
                items[i].written = IdentityOf(file.target.file, file.info, items[i].text);
                file.name.clear();  // in place now
                done(items[i]);
            }
        }
        return true;
    }

private:
    bool Commit(Item& item, TemporaryFile& file, QString& message) {
        for (int attempt = 2; attempt < 1000; ++attempt) {
            bool exists = false;
            if (CommitTemporary(file, !item.fresh, exists, message)) return true;
            if (!exists) return false;
            // Another program made a file of that name meanwhile: the next name.
            QByteArray base = *item.name;
            base.chop(qsizetype(card_suffix.size()));
            const qsizetype dash = base.lastIndexOf('-');
            if (dash > 0 && attempt > 2) base.truncate(dash);
            *item.name = base + '-' + QByteArray::number(attempt) + QByteArray(card_suffix.data());
            file.target.file = folder_bytes_ + '/' + *item.name;
            file.target.name = *item.name;
            file.path = path_in(folder_bytes_, *item.name);
        }
        message = cannot_save(folder_path_, QStringLiteral("no free file name for a new card"));
        return false;
    }

    QByteArray folder_bytes_;
    QString folder_path_;
};

// Reads the index file; an index that is missing is empty. `problem` says
// what is wrong with one that cannot be read.
VdirIds read_index(int folder, std::string& text, QString& problem) {
    VdirIds ids;
    struct stat info {};
    QString reason;
    text.clear();
    if (!read_at(folder, QByteArray(VdirIds::file_name.data(), qsizetype(VdirIds::file_name.size())), text, info,
                 reason)) {
        if (errno != ENOENT) problem = reason;
        text.clear();
        return ids;
    }
    if (!ids.Parse(text, problem)) ids = VdirIds();
    return ids;
}

QByteArray index_name() { return QByteArray(VdirIds::file_name.data(), qsizetype(VdirIds::file_name.size())); }

bool write_index(const QByteArray& folder_bytes, const QString& folder_path, const std::string& text,
                 QString& message) {
    QByteArray name = index_name();
    BatchWriter writer(folder_bytes, folder_path);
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
    if (!read_at(folder, name, bytes, info, file.problem)) return file;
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
            file.problem = MessageText(warning.text());
            return file;
        }
    if (read.contacts.empty()) {
        file.problem = QStringLiteral("there is no vCard in it");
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

}  // namespace

QByteArray VdirBook::IndexFile(const QByteArray& folder) { return folder + '/' + index_name(); }

bool VdirBook::Open(const QString& folder, orv::ContactBook& book, const VdirAccess& access, QString& message) {
    return Read(folder, book, access, true, nullptr, nullptr, message);
}

bool VdirBook::Reload(orv::ContactBook& book, const VdirAccess& access, QString& message,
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

bool VdirBook::Read(const QString& folder, orv::ContactBook& book, const VdirAccess& access, bool recordIds,
                    std::map<QByteArray, std::vector<Kept>>* reuse, std::set<orv::UnsignedLong>* same,
                    QString& message) {
    message.clear();
    book.clear();
    const QString absolute = AbsolutePath(folder);
    const QByteArray folder_bytes = PathToBytes(absolute);
    const FileDescriptor folder_fd(open_folder(folder_bytes));
    if (folder_fd.get() < 0) {
        message = QStringLiteral("Cannot open %1: %2").arg(DisplayPath(folder), qt_error_string(errno));
        return false;
    }

    // Every card of every file, in file name order and, within a file, in
    // the file's order.
    std::vector<Kept> cards;
    std::vector<orv::UnsignedLong> hints;
    std::vector<bool> reused;
    QStringList problems;
    std::set<QByteArray> unreadable;
    std::set<std::pair<orv::Bytes, std::size_t>> single_cards;  // (UID, hash) of one-card files
    const std::vector<QByteArray> names = card_files(folder_fd.get());
    // The cards a reload may keep: those of files that are as they were.
    std::vector<const FileIdentity*> known(names.size(), nullptr);
    if (reuse != nullptr)
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto old = reuse->find(names[i]);
            if (old != reuse->end() && !old->second.empty()) known[i] = &old->second.front().card.identity;
        }
    std::vector<FileRead> read(names.size());
    in_parallel(names.size(),
                [&](std::size_t i) { read[i] = read_card_file(folder_fd.get(), folder_bytes, names[i], known[i]); });
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QByteArray& name = names[i];
        FileRead& file = read[i];
        if (file.as_it_was) {
            std::vector<Kept>& old = reuse->at(name);
            for (Kept& kept : old) {
                if (file.identity.known) kept.card.identity = file.identity;  // touched only
                if (!kept.card.shared) single_cards.insert({kept.contact.m_uid, kept.card.hash});
                cards.push_back(std::move(kept));
                hints.push_back(0);
                reused.push_back(true);
            }
            reuse->erase(name);
            continue;
        }
        if (!file.problem.isEmpty()) {
            problems << QStringLiteral("Cannot read %1: %2. The file is left as it is.")
                            .arg(DisplayPath(path_in(folder_bytes, name)), file.problem);
            unreadable.insert(name);
            continue;
        }
        for (std::size_t c = 0; c < file.cards.size(); ++c) {
            if (!file.cards[c].card.shared) single_cards.insert({file.cards[c].contact.m_uid, file.cards[c].card.hash});
            cards.push_back(std::move(file.cards[c]));
            hints.push_back(file.hints[c]);
            reused.push_back(false);
        }
    }

    // A save that split a file of several cards and was stopped before it
    // rewrote that file leaves some cards twice: once in their own file,
    // once in the old file. The old file's copy goes; the old file still
    // counts as shared, so the next save writes it anew.
    std::vector<bool> keep(cards.size(), true);
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].card.shared && single_cards.count({cards[i].contact.m_uid, cards[i].card.hash}) != 0)
            keep[i] = false;

    std::vector<orv::Bytes> uids, files;
    std::vector<orv::UnsignedLong> kept_hints;
    std::set<orv::Bytes> read_uids;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!keep[i]) continue;
        uids.push_back(cards[i].contact.m_uid);
        files.push_back(cards[i].card.file.toStdString());
        kept_hints.push_back(hints[i]);
        read_uids.insert(cards[i].contact.m_uid);
    }

    std::string index_text;
    QString index_problem;
    VdirIds ids = read_index(folder_fd.get(), index_text, index_problem);
    std::vector<orv::UnsignedLong> given = ids.Assign(uids, files, kept_hints);
    if (recordIds && (ids.GaveNewIds() || !index_problem.isEmpty()) && !uids.empty()) {
        // Recorded with the lock held, from the index as it is then, so that
        // two programs opening the folder at once give the same ids.
        const QByteArray index_file = IndexFile(FollowSymlinks(absolute));
        BookLock own_lock;
        QString ignored;
        SaveTarget target;
        const bool locked = (access.lock != nullptr && access.lock->Covers(index_file)) ||
                            (FindSaveTarget(PathFromBytes(index_file), target, ignored) &&
                             own_lock.Acquire(folder, index_file, access.lockWait, ignored));
        if (locked) {
            QString again;
            ids = read_index(folder_fd.get(), index_text, again);
            given = ids.Assign(uids, files, kept_hints);
            std::vector<VdirIds::Card> contacts;
            for (std::size_t i = 0; i < uids.size(); ++i)
                if (given[i] != 0) contacts.push_back({given[i], uids[i], files[i]});
            ids.Update(contacts, read_uids);
            const std::string text = ids.Text();
            // A folder that cannot take the index still opens; its ids are
            // given the same way the next time.
            if (text != index_text) (void)write_index(folder_bytes, folder, text, ignored);
        }
    }

    m_cards.clear();
    std::size_t without_id = 0;
    for (std::size_t i = 0, k = 0; i < cards.size(); ++i) {
        if (!keep[i]) continue;
        const orv::UnsignedLong id = given[k++];
        if (id == 0) {
            ++without_id;
            continue;
        }
        if (same != nullptr && reused[i] && cards[i].id == id) same->insert(id);
        m_cards[id] = std::move(cards[i].card);
        book[id] = std::move(cards[i].contact);
    }
    if (!index_problem.isEmpty())
        problems.prepend(QStringLiteral("The contact ids of %1 were given anew: its index %2 cannot be read (%3).")
                             .arg(DisplayPath(folder), QLatin1String(VdirIds::file_name.data()), index_problem));
    if (without_id > 0)
        problems << QStringLiteral("%1 contacts of %2 were left out: every id is given.")
                        .arg(without_id)
                        .arg(DisplayPath(folder));
    message = problems.join(QLatin1Char('\n'));
    m_folder = absolute;
    m_unreadable = std::move(unreadable);
    m_readUids = std::move(read_uids);
    return true;
}

bool VdirBook::Save(const QString& folder, orv::ContactBook& book, const VdirAccess& access, QString& message,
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
    const QByteArray index_file = IndexFile(FollowSymlinks(absolute));
    BookLock own_lock;
    if (!(access.lock != nullptr && access.lock->Covers(index_file)) &&
        !own_lock.Acquire(folder, index_file, access.lockWait, message))
        return false;
    RemoveLeftoversIn(folder_bytes, is_our_file);

    // Every contact needs a UID in a vdir: a new one here, or for a book
    // written into a folder the one its vCard export gives it, so that a
    // second export of an unchanged book meets the same cards.
    for (auto& [id, contact] : book)
        if (contact.m_uid.empty()) contact.m_uid = own ? orv::make_uid() : orv::interchange::contact_uid(contact, id);

    // What the folder holds: the cards read here, or, for another folder,
    // its cards matched to the contacts by UID.
    // The records of the folder read here are brought up to date in place,
    // card by card as they are written, so that a save that fails half way
    // leaves them as the folder is; another folder's only when all is done.
    std::map<orv::UnsignedLong, VdirCard> other_cards;
    std::set<orv::Bytes> other_uids;
    std::set<QByteArray> other_unreadable;
    std::map<orv::UnsignedLong, VdirCard>& cards = own ? m_cards : other_cards;
    const std::set<orv::Bytes>& read_uids = own ? m_readUids : other_uids;
    const std::set<QByteArray>& unreadable = own ? m_unreadable : other_unreadable;
    std::vector<VdirCard> orphans;  // cards of contacts not in the book
    if (own) {
        for (const auto& [id, card] : m_cards)
            if (book.find(id) == nullptr) orphans.push_back(card);
    } else {
        VdirBook scan;
        orv::ContactBook found;
        VdirAccess held = access;
        held.lock = own_lock.Covers(index_file) ? &own_lock : access.lock;
        if (!scan.Read(absolute, found, held, false, nullptr, nullptr, message)) return false;
        notes = message;  // the files it cannot read, which stay
        message.clear();
        std::map<orv::Bytes, std::deque<orv::UnsignedLong>> by_uid;
        for (const auto& [id, contact] : found) by_uid[contact.m_uid].push_back(id);
        for (const auto& [id, contact] : book) {
            auto match = by_uid.find(contact.m_uid);
            if (match == by_uid.end() || match->second.empty()) continue;
            cards[id] = scan.m_cards.at(match->second.front());
            match->second.pop_front();
        }
        for (const auto& [uid, rest] : by_uid)
            for (const orv::UnsignedLong id : rest) orphans.push_back(scan.m_cards.at(id));
        other_uids = std::move(scan.m_readUids);
        other_unreadable = std::move(scan.m_unreadable);
    }

    // The plan: which files to write, which to remove, and which must still
    // be as they were read.
    struct Planned {
        orv::UnsignedLong id = 0;
        QByteArray name;
        bool fresh = false;
        orv::Bytes text;  // as written, with the id suggestion
        std::size_t hash = 0;
        VcardVersion version = VcardVersion::v4_0;
    };
    std::vector<Planned> writes;
    std::map<QByteArray, FileIdentity> as_read;
    // The index changes only when contacts come or go or a UID changes.
    bool ids_changed = !orphans.empty();
    std::map<QByteArray, std::vector<std::pair<int, std::size_t>>> shared;  // file: (position, write)
    QStringList warnings;
    // Our export of every contact, made beside each other on several
    // processors; only the texts of the cards that changed are kept.
    struct Exported {
        const orv::Contact* contact = nullptr;
        orv::UnsignedLong id = 0;
        const VdirCard* card = nullptr;
        orv::interchange::WrittenText written;
        std::size_t hash = 0;
    };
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
    for (Exported& one : exported) {
        const orv::UnsignedLong id = one.id;
        const orv::Contact& contact = *one.contact;
        const auto card = cards.find(id);
        if (card == cards.end() || card->second.uid != contact.m_uid) ids_changed = true;
        Planned planned;
        planned.id = id;
        planned.version = card != cards.end() ? card->second.version : VcardVersion::v4_0;
        orv::interchange::WrittenText& written = one.written;
        for (const orv::interchange::WriteWarning& warning : written.warnings) warnings << MessageText(warning.text);
        planned.hash = one.hash;
        if (card != cards.end() && !card->second.shared && card->second.hash == planned.hash) continue;
        planned.text = std::move(written.text);
        if (card == cards.end()) {
            planned.fresh = true;
        } else {
            as_read[card->second.file] = card->second.identity;
            if (card->second.shared) {
                shared[card->second.file].emplace_back(card->second.position, writes.size());
            } else {
                planned.name = card->second.file;
            }
        }
        writes.push_back(std::move(planned));
    }
    // The first card of a file of several keeps its name; the others become
    // files of their own.
    for (auto& [file, members] : shared) {
        std::sort(members.begin(), members.end());
        writes[members.front().second].name = file;
        for (std::size_t i = 1; i < members.size(); ++i) writes[members[i].second].fresh = true;
    }
    std::vector<QByteArray> removals;
    for (const VdirCard& orphan : orphans) {
        if (shared.count(orphan.file) != 0 ||
            std::find(removals.begin(), removals.end(), orphan.file) != removals.end())
            continue;
        removals.push_back(orphan.file);
        as_read[orphan.file] = orphan.identity;
    }

    // Changes made by other programs since the folder was read.
    QStringList changed_elsewhere, removed_elsewhere;
    std::set<QByteArray> gone;
    for (auto& [file, identity] : as_read) {
        FileIdentity now = identity;
        const DiskState state = CompareWithDisk(path_in(folder_bytes, file), now);
        const bool removal = std::find(removals.begin(), removals.end(), file) != removals.end();
        if (state == DiskState::Unchanged || (removal && state == DiskState::Gone)) {
            if (state == DiskState::Gone) gone.insert(file);
            continue;
        }
        if (state == DiskState::Gone) gone.insert(file);
        const QString path = path_in(folder_bytes, file);
        if (access.overwrite) {
            if (!access.overwrite(path)) return false;  // cancelled: no message
            continue;
        }
        (state == DiskState::Gone ? removed_elsewhere : changed_elsewhere) << DisplayPath(path);
    }
    if (changed_elsewhere.size() + removed_elsewhere.size() == 1) {
        message = cannot_save(
            folder, QStringLiteral("another program %1 %2 after it was opened here")
                        .arg(changed_elsewhere.isEmpty() ? QStringLiteral("removed") : QStringLiteral("changed"),
                             (changed_elsewhere + removed_elsewhere).front()));
        return false;
    }
    if (!changed_elsewhere.isEmpty() || !removed_elsewhere.isEmpty()) {
        message = cannot_save(folder, QStringLiteral("another program changed or removed these files after they "
                                                     "were opened here: %1")
                                          .arg((changed_elsewhere + removed_elsewhere).join(QStringLiteral(", "))));
        return false;
    }
    removals.erase(
        std::remove_if(removals.begin(), removals.end(), [&](const QByteArray& file) { return gone.count(file) != 0; }),
        removals.end());

    // Names of new files, from their UIDs, never one in use.
    std::set<QByteArray> taken;
    for (const Planned& planned : writes)
        if (!planned.fresh) taken.insert(planned.name);
    for (Planned& planned : writes) {
        if (!planned.fresh) {
            // A file another program removed is made again under its name.
            if (gone.count(planned.name) != 0) planned.fresh = true;
            continue;
        }
        const QByteArray base = name_for(book.find(planned.id)->m_uid);
        for (int n = 1;; ++n) {
            QByteArray name = base + (n == 1 ? QByteArray() : '-' + QByteArray::number(n)) + QByteArray(".vcf");
            struct stat info {};
            if (taken.count(name) == 0 && unreadable.count(name) == 0 &&
                fstatat(folder_fd.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
                planned.name = std::move(name);
                break;
            }
        }
        taken.insert(planned.name);
    }
    // Every card written says which id it has here, for a folder that meets
    // it first (another device's): not part of the contact, so it never makes
    // a card count as changed.
    for (Planned& planned : writes) planned.text = with_hint(planned.text, planned.id);
    // New files first, then the changed ones, then the removals: stopped at
    // any moment, the save leaves every contact in a complete file.
    std::stable_sort(writes.begin(), writes.end(),
                     [](const Planned& a, const Planned& b) { return a.fresh && !b.fresh; });

    std::vector<BatchWriter::Item> items;
    items.reserve(writes.size());
    for (Planned& planned : writes) items.push_back({&planned.name, planned.fresh, planned.text, {}});
    BatchWriter writer(folder_bytes, folder);
    std::size_t done = 0;
    const bool written = writer.Write(
        items,
        [&](BatchWriter::Item& item) {
            const Planned& planned = writes[done++];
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
    // What was written stays written; the next save goes on from there.
    if (!written) return false;
    for (const QByteArray& file : removals) {
        if (unlinkat(folder_fd.get(), file.constData(), 0) != 0 && errno != ENOENT) {
            message = cannot_save(folder, QStringLiteral("%1 cannot be removed: %2")
                                              .arg(DisplayPath(path_in(folder_bytes, file)), qt_error_string(errno)));
            return false;
        }
    }
    for (auto it = cards.begin(); it != cards.end();)
        it = book.find(it->first) == nullptr ? cards.erase(it) : std::next(it);
    SyncFolder(folder_bytes);

    // The ids, recorded once the cards are in place (and for another
    // folder always: its index may give other ids).
    if (ids_changed || !own) {
        std::string index_text;
        QString index_problem;
        VdirIds ids = read_index(folder_fd.get(), index_text, index_problem);
        std::vector<VdirIds::Card> contacts;
        std::set<orv::Bytes> uids;
        for (const auto& [id, contact] : book) {
            contacts.push_back({id, contact.m_uid, cards[id].file.toStdString()});
            uids.insert(contact.m_uid);
        }
        ids.Update(contacts, read_uids);
        const std::string text = ids.Text();
        if (text != index_text && !write_index(folder_bytes, folder, text, message)) return false;
        m_readUids = std::move(uids);
    }

    if (!own) {
        m_cards = std::move(other_cards);
        m_unreadable = std::move(other_unreadable);
    }
    m_folder = absolute;
    if (!warnings.isEmpty())
        notes =
            (notes.isEmpty() ? QString() : notes + QLatin1Char('\n')) +
            QStringLiteral("Saved %1, but what a vCard cannot hold was left out of it:\n").arg(DisplayPath(folder)) +
            warnings.join(QLatin1Char('\n'));
    return true;
}

DiskState VdirBook::CheckDisk() const {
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

}  // namespace orv::doc
