// SPDX-License-Identifier: MIT
#include "app/cli/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::cli {

namespace {

// Maps a file in the constructor and unmaps it in the destructor, with a SIGBUS handler in place
// for as long as the mapping lives. The handler belongs to the whole process and each object saves
// the one it replaced, so objects that overlap must end in reverse order of their making.
void OnBusError(int) {
    static const char message[] = "orv: the book was cut short by another program while it was read\n";
    const ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    // exit would run atexit handlers and flush stdio in the middle of whatever the signal
    // interrupted.
    _exit(1);
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then turns it away.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat info {};
    // mmap refuses a length of 0, so an empty file counts as not mapped.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            m_data = static_cast<const char*>(data);
            m_size = static_cast<std::size_t>(info.st_size);
            struct sigaction action {};
            action.sa_handler = OnBusError;
            sigaction(SIGBUS, &action, &m_busAction);
        }
    }
    // The mapping outlives the descriptor.
    close(fd);
}

MappedFile::~MappedFile() {
    if (m_data == nullptr) return;
    munmap(const_cast<char*>(m_data), m_size);
    sigaction(SIGBUS, &m_busAction, nullptr);
}

}  // namespace orv::cli
