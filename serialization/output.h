// SPDX-License-Identifier: MIT
#pragma once
// The text target of the writer.

#include <cstddef>
#include <string_view>

namespace orv {

class IOutput {
public:
    virtual ~IOutput() = default;
    // Appends the bytes.
    virtual void write(std::string_view bytes) = 0;
    // Everything written so far, contiguous and NUL-terminated.
    virtual const char* text() const = 0;
};

// Accumulates the whole document in memory. The buffer grows with realloc so
// that a document of hundreds of megabytes is never held twice while growing.
class StringOutput final : public IOutput {
public:
    StringOutput() = default;
    ~StringOutput() override;
    StringOutput(const StringOutput&) = delete;
    StringOutput& operator=(const StringOutput&) = delete;

    void write(std::string_view bytes) override;
    const char* text() const override;

    std::size_t size() const { return size_; }
    std::string_view view() const { return {text(), size_}; }
    void reserve(std::size_t capacity);

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // bytes of data_, the terminating NUL included
};

}  // namespace orv
