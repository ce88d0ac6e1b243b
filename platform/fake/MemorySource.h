#pragma once
// Reads in pieces of at most a given size, so a test can cut the data anywhere a real read might.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/FileSystem.h"

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view data, std::size_t chunk = 64 * 1024)
        : data_(data), chunk_(chunk) {}

    BytesRead Read(char* buffer, std::size_t capacity) override {
        std::size_t count = std::min({capacity, chunk_, data_.size()});
        std::memcpy(buffer, data_.data(), count);
        data_.remove_prefix(count);
        return {count, 0};
    }

private:
    std::string_view data_;
    std::size_t chunk_;
};
