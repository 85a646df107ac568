// SPDX-License-Identifier: MIT
#include "serialization/output.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "serialization/byte_scan.h"

namespace orv {

// Grows one realloc buffer that write appends to, ending each append with a NUL that size_ leaves
// out.
StringOutput::~StringOutput() { std::free(data_); }

void StringOutput::reserve(std::size_t capacity) {
    if (capacity + 1 <= capacity_) return;
    void* grown = std::realloc(data_, capacity + 1);
    // Until this check passes data_ still owns the old block, so a failed growth loses nothing.
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity + 1;
}

void StringOutput::write(std::string_view bytes) {
    const std::size_t needed = size_ + bytes.size();
    if (needed + 1 > capacity_) {
        // Doubling keeps repeated appends cheap; a first write of 5000 bytes exceeds 4096 and
        // takes 5001.
        std::size_t wanted = capacity_ < 4096 ? 4096 : capacity_ * 2;
        if (wanted < needed + 1) wanted = needed + 1;
        reserve(wanted - 1);
    }
    detail::copy_bytes(data_ + size_, bytes.data(), bytes.size());
    size_ = needed;
    data_[size_] = '\0';
}

const char* StringOutput::text() const { return data_ != nullptr ? data_ : ""; }

}  // namespace orv
