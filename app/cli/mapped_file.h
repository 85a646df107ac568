// SPDX-License-Identifier: MIT
#pragma once
// A regular file's bytes mapped into memory, read only: the text is there at
// once, without a copy. Should another program cut the file short in place
// while it is mapped (this program's writers replace files instead), the
// next read of the lost part ends the process with a message and status 1.

#include <csignal>
#include <cstddef>
#include <string>
#include <string_view>

namespace orv::cli {

class MappedFile {
public:
    // Maps the file named by those bytes when it is a regular file that
    // can be read; otherwise the view stays empty and Mapped() false.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Mapped() const { return m_data != nullptr; }
    std::string_view View() const { return {m_data, m_size}; }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    struct sigaction m_busAction {};  // the handler before ours
};

}  // namespace orv::cli
