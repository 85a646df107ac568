// SPDX-License-Identifier: MIT
#include "app/storage/batch_writer.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "app/files/file_path.h"

namespace orv::storage {

using namespace orv::files;

namespace {

constexpr std::string_view card_suffix = ".vcf";
// Flushes under way at once. They wait for the disk, not for a processor,
// so there are many more of them than processors (on a virtual machine's
// disk 64 threads flushed 100,000 files in 1.8 s, 128 in 1.3 s, 256 no
// faster).
constexpr std::size_t flushers = 128;
// The first batch is small, so that the first files are in place soon; the
// batches then double up to this many files, the most temporary files a
// failure or a kill leaves to remove.
constexpr std::size_t first_batch = 64;
constexpr std::size_t largest_batch = 4096;

// Threads that make the unnamed files of a batch while the calling thread
// names the batch before.
constexpr std::size_t unnamed_makers = 4;

QString path_in(const QByteArray& folder, const QByteArray& name) { return PathFromBytes(folder + '/' + name); }

// How many unnamed files may be open at once: half of what the process may
// open, and no more than two of the largest batches.
std::size_t open_files_allowed() {
    std::size_t allowed = 2 * largest_batch;
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        allowed = std::min<std::size_t>(allowed, std::size_t(limit.rlim_cur) / 2);
    return std::max<std::size_t>(allowed, 32);
}

}  // namespace

// Threads that take one job at a time, all of them together with the
// calling thread: Run(count, work) calls work(i) for every i below count
// and returns once all calls are done; what one of them throws is thrown
// there, once the others have stopped.
class BatchWriter::Pool {
public:
    explicit Pool(std::size_t threads) {
        try {
            for (std::size_t t = 0; t < threads; ++t) threads_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // As many threads as could be started; with none, Run works alone.
        }
    }
    ~Pool() {
        {
            const std::lock_guard<std::mutex> held(lock_);
            quit_ = true;
        }
        begun_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    std::size_t Threads() const { return threads_.size(); }

    // The job on all threads, this one too.
    void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
        Start(count, work, threads_.size());
        Take(work, count);
        Wait();
    }
    // The job on `helpers` of the pool's threads (at least one), while this
    // thread does other work; on this thread when the pool has none. `work`
    // must live until Wait.
    void Start(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t helpers) {
        {
            const std::lock_guard<std::mutex> held(lock_);
            work_ = &work;
            count_ = count;
            next_ = 0;
            busy_ = seats_ = std::min(std::max<std::size_t>(helpers, 1), threads_.size());
            ++job_;
        }
        if (threads_.empty())
            Take(work, count);
        else
            begun_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> held(lock_);
        ended_.wait(held, [this] { return busy_ == 0; });
        work_ = nullptr;
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void Serve() {
        std::size_t seen = 0;
        std::unique_lock<std::mutex> held(lock_);
        for (;;) {
            begun_.wait(held, [&] { return quit_ || job_ != seen; });
            if (quit_) return;
            seen = job_;
            if (seats_ == 0) continue;
            --seats_;
            const std::function<void(std::size_t)>& work = *work_;
            const std::size_t count = count_;
            held.unlock();
            Take(work, count);
            held.lock();
            if (--busy_ == 0) ended_.notify_one();
        }
    }
    void Take(const std::function<void(std::size_t)>& work, std::size_t count) {
        try {
            for (std::size_t i; (i = next_.fetch_add(1)) < count;) work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> held(lock_);
            if (!failure_) failure_ = std::current_exception();
            next_ = count;  // the others stop too
        }
    }

    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::condition_variable begun_, ended_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0, busy_ = 0, seats_ = 0, job_ = 0;
    std::atomic<std::size_t> next_{0};
    std::exception_ptr failure_;
    bool quit_ = false;
};

namespace {

// One item's temporary file while it is written, and why it failed.
struct Temporary {
    SaveTarget target;
    TemporaryFile file;
    QString message;
    bool failed = false;
    bool unsupported = false;  // the file system has no unnamed files
};

// The items from `from` on, while they are written.
struct Batch {
    std::size_t from = 0;
    std::vector<Temporary> files;

    // The first failed item, or the batch's size.
    std::size_t FirstFailed() const {
        return std::size_t(std::find_if(files.begin(), files.end(), [](const Temporary& t) { return t.failed; }) -
                           files.begin());
    }
    void Discard() {
        for (Temporary& temporary : files) DiscardTemporary(temporary.file);
    }
};

}  // namespace

BatchWriter::Outcome BatchWriter::WriteInBatches(Pool& pool, std::vector<Item>& items, std::size_t& from,
                                                 std::size_t to, bool unnamed, const std::function<void(Item&)>& done,
                                                 QString& message) {
    Batch current, next;
    // Unnamed files stay open from their making to their names: two
    // batches of them at once.
    const std::size_t largest = unnamed ? std::min(largest_batch, open_files_allowed() / 2) : largest_batch;
    const auto begin = [&](Batch& batch, std::size_t first, std::size_t size) {
        batch.from = first;
        batch.files.assign(std::min(size, to - first), Temporary());
    };
    const auto path_of = [&](const Batch& batch, std::size_t i) {
        return path_in(folder_bytes_, *items[batch.from + i].name);
    };
    // The steps of one item, on any thread.
    const auto check = [&](Batch& batch, std::size_t i) {
        Temporary& temporary = batch.files[i];
        if (unnamed) {
            // A new name, checked when the file takes it, as the name
            // refuses to replace any file.
            SaveTarget& target = temporary.target;
            target.name = *items[batch.from + i].name;
            target.folder = folder_bytes_;
            target.file = folder_bytes_ + '/' + target.name;
            return;
        }
        temporary.failed = !FindSaveTarget(path_of(batch, i), temporary.target, temporary.message, LinkAtEnd::Replace,
                                           FolderCheck::Done);
    };
    const auto make = [&](Batch& batch, std::size_t i) {
        Temporary& temporary = batch.files[i];
        if (temporary.failed) return;
        if (unnamed) {
            temporary.failed = !files::WriteUnnamed(path_of(batch, i), temporary.target, items[batch.from + i].text,
                                                    temporary.file, temporary.unsupported, temporary.message);
            return;
        }
        temporary.failed = !WriteTemporary(path_of(batch, i), temporary.target, owner_, items[batch.from + i].text,
                                           temporary.file, temporary.message);
        if (temporary.failed) return;
        // Closed: the flush opens it again, so that no more files are open
        // at once than there are threads.
        close(temporary.file.fd);
        temporary.file.fd = -1;
    };
    const auto flush = [&](Batch& batch, std::size_t i) {
        Temporary& temporary = batch.files[i];
        if (temporary.failed) return;
        TemporaryFile& file = temporary.file;
        if (unnamed) {
            temporary.failed = !FlushUnnamed(file, temporary.message);
            return;
        }
        do {
            file.fd = open(file.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        } while (file.fd < 0 && errno == EINTR);
        if (file.fd < 0) {
            temporary.message = QCoreApplication::translate("Storage", "Cannot save %1: %2")
                                    .arg(DisplayPath(file.path), qt_error_string(errno));
            DiscardTemporary(file);
            temporary.failed = true;
            return;
        }
        temporary.failed = !FinishTemporary(file, temporary.message);
    };
    const auto discard = [&] {
        current.Discard();
        next.Discard();
    };

    // Unnamed files do not change the folder until they are named: several
    // threads make them.
    const std::size_t makers = unnamed ? unnamed_makers : 1;
    std::size_t size = std::min(first_batch, largest);
    begin(current, from, size);
    const std::function<void(std::size_t)> check_current = [&](std::size_t i) { check(current, i); };
    const std::function<void(std::size_t)> make_current = [&](std::size_t i) { make(current, i); };
    try {
        pool.Run(current.files.size(), check_current);
        pool.Start(current.files.size(), make_current, makers);
        pool.Wait();
    } catch (...) {
        discard();
        throw;
    }
    // Some file systems have no unnamed files: the first says so.
    if (unnamed && !current.files.empty() && current.files.front().unsupported) {
        discard();
        return Outcome::Unsupported;
    }
    while (!current.files.empty()) {
        size = std::min(2 * size, largest);
        begin(next, current.from + current.files.size(), size);
        // While this batch is flushed, the next one's targets are checked
        // (that changes nothing in the folder); while this batch is renamed
        // or named here, other threads make the next one's files. Making a
        // named file and a rename each take the folder's lock in the kernel:
        // more threads at it only wait for each other.
        const std::size_t flushes = current.files.size();
        const std::function<void(std::size_t)> flush_and_check = [&](std::size_t i) {
            if (i < flushes)
                flush(current, i);
            else
                check(next, i - flushes);
        };
        const std::function<void(std::size_t)> make_next = [&](std::size_t i) { make(next, i); };
        try {
            pool.Run(flushes + next.files.size(), flush_and_check);
            pool.Start(next.files.size(), make_next, makers);
        } catch (...) {
            discard();
            throw;
        }
        bool ok = true, unsupported = false;
        std::exception_ptr thrown;
        try {
            const std::size_t flushed = current.FirstFailed();
            for (std::size_t i = 0; ok && i < flushed; ++i) {
                Item& item = items[current.from + i];
                TemporaryFile& file = current.files[i].file;
                ok = Commit(item, file, unnamed, unsupported, message);
                if (!ok) {
                    from = current.from + i;
                    break;
                }
                item.written = IdentityOf(file.target.file, file.info, item.text);
                file.name.clear();  // in place now
                done(item);
            }
            if (ok && flushed < current.files.size()) {
                message = current.files[flushed].message;
                unsupported = current.files[flushed].unsupported;
                from = current.from + flushed;
                ok = false;
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        try {
            pool.Wait();
        } catch (...) {
            if (!thrown) thrown = std::current_exception();
        }
        if (thrown) {
            discard();
            std::rethrow_exception(thrown);
        }
        if (!ok) {
            discard();
            return unsupported ? Outcome::Unsupported : Outcome::Failed;
        }
        std::swap(current, next);
    }
    from = to;
    return Outcome::Written;
}

bool BatchWriter::Write(std::vector<Item>& items, const std::function<void(Item&)>& done, QString& message) {
    if (items.empty()) return true;
    // The folder once, rather than with every file.
    if (access(folder_bytes_.constData(), W_OK | X_OK) != 0) {
        const QString first = path_in(folder_bytes_, *items.front().name);
        message = errno == EACCES || errno == EPERM || errno == EROFS
                      ? FolderNotWritableMessage(first, folder_bytes_)
                      : QStringLiteral("Cannot save %1: %2").arg(DisplayPath(first), qt_error_string(errno));
        return false;
    }
    // New names are given in the folder's descriptor, not walked to from the root each time.
    const bool any_new = new_files_ == NewFiles::Unnamed &&
                         std::any_of(items.begin(), items.end(), [](const Item& item) { return item.fresh; });
    const int folder_fd = any_new ? open(folder_bytes_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    folder_fd_ = folder_fd >= 0 ? folder_fd : AT_FDCWD;
    const std::unique_ptr<const int, void (*)(const int*)> closed(&folder_fd, [](const int* fd) {
        if (*fd >= 0) close(*fd);
    });
    // One file (the index, a single changed card) is written by this thread alone.
    Pool pool(items.size() > 1 ? std::min(flushers, items.size()) - 1 : 0);
    bool unnamed = new_files_ == NewFiles::Unnamed;
    // Runs of new items, and runs of the others.
    for (std::size_t from = 0; from < items.size();) {
        const bool fresh = unnamed && items[from].fresh;
        std::size_t to = from;
        while (to < items.size() && (unnamed && items[to].fresh) == fresh) ++to;
        const Outcome outcome = WriteInBatches(pool, items, from, to, fresh, done, message);
        if (outcome == Outcome::Failed) return false;
        if (outcome == Outcome::Unsupported) {
            unnamed = false;  // the rest as named files
            message.clear();
        }
    }
    return true;
}

bool BatchWriter::Commit(Item& item, TemporaryFile& file, bool unnamed, bool& unsupported, QString& message) {
    for (int attempt = 2; attempt < 1000; ++attempt) {
        bool exists = false;
        if (unnamed ? LinkUnnamed(file, folder_fd_, exists, unsupported, message)
                    : CommitTemporary(file, !item.fresh, exists, message))
            return true;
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
    message =
        QCoreApplication::translate("Storage", "Cannot save %1: %2")
            .arg(DisplayPath(folder_path_), QCoreApplication::translate("Storage", "no free file name for a new card"));
    return false;
}

}  // namespace orv::storage
