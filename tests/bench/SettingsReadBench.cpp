// Reads a settings file with the shared reader several times and prints
// the reader's throughput. Usage: settings_read_bench FILE [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Exception.h"
#include "common/SettingsReader.h"

#ifdef _WIN32
#include "platform/win32/Win32Ports.h"
#else
#include <fcntl.h>
#include <unistd.h>

// The file read with read(2), as the Win32 port reads it with ReadFile.
class PosixSource : public ByteSource {
public:
    explicit PosixSource(int fd) : fd_(fd) {}
    ~PosixSource() override { close(fd_); }
    BytesRead Read(char* buffer, std::size_t capacity) override {
        ssize_t count = read(fd_, buffer, capacity);
        if (count < 0) return {0, 5};
        return {static_cast<std::size_t>(count), 0};
    }

private:
    int fd_;
};

OpenedSource OpenPosix(const char* path) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) return {nullptr, 2};
    return {std::make_unique<PosixSource>(fd), 0};
}
#endif

namespace {

// Counts the bytes the reader asks of the file.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(std::unique_ptr<ByteSource> inner) : inner_(std::move(inner)) {}
    BytesRead Read(char* buffer, std::size_t capacity) override {
        BytesRead read = inner_->Read(buffer, capacity);
        Bytes += read.Count;
        return read;
    }
    std::size_t Bytes = 0;

private:
    std::unique_ptr<ByteSource> inner_;
};

struct Reading {
    std::size_t read = 0;  // bytes of the file
    std::size_t kept = 0;  // bytes of the folder line and the names
};

Reading ReadOnce(const char* path) {
#ifdef _WIN32
    Win32FileSystem files;
    OpenedSource opened = files.OpenForReading(path);
#else
    OpenedSource opened = OpenPosix(path);
#endif
    CheckIo(opened.Error);
    CountingSource counted(std::move(opened.File));
    const SelectionLists content = ReadSettings(counted);
    Reading reading{counted.Bytes, content.SoundFolder.size()};
    for (const auto& names : content.Names)
        for (const std::string& name : names) reading.kept += name.size();
    return reading;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS]\n", argv[0]);
        return 2;
    }
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<double> seconds;
    Reading reading;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        reading = ReadOnce(argv[1]);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    double megabytes = static_cast<double>(reading.read) / 1e6;
    std::printf("reader: best %.0f MB/s, median %.0f MB/s over %d runs (%.1f MB read, %.1f MB kept)\n",
                megabytes / seconds.front(), megabytes / seconds[seconds.size() / 2], runs, megabytes,
                static_cast<double>(reading.kept) / 1e6);
    return 0;
}
