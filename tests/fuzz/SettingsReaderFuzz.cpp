// Feeds the settings reader any bytes at all. Beyond the sanitizers' own
// checks it asserts what must hold for every input:
// - the result does not depend on how the reads cut the file;
// - no category ever holds more than five names;
// - what the reader found, written again, reads back the same.

#include <cstdint>
#include <string>

#include "Invariant.h"
#include "common/SettingsReader.h"
#include "common/SettingsWriter.h"
#include "support/ChunkedSource.h"
#include "support/SettingsExample.h"  // the comparison of two readings

namespace {

SelectionLists Read(std::string_view data, std::size_t chunk) {
    ChunkedSource source(data, chunk);
    return ReadSettings(source);
}

// A name survives a round trip when it holds no line end or Ctrl-Z and is
// not taken for the placeholder.
bool Survives(const std::string& name) {
    return name.find_first_of("\r\x1A") == std::string::npos && !IsEmptySlot(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view data(reinterpret_cast<const char*>(bytes), size);

    SelectionLists whole = Read(data, 64 * 1024);
    CHECK(Read(data, 1) == whole);
    CHECK(Read(data, 3) == whole);
    for (const auto& names : whole.Names) CHECK(names.size() <= MaxEntries);

    std::string folder = whole.SoundFolder;
    if (folder.find_first_of("\r\x1A") != std::string::npos) return 0;
    CandidateLists lists;
    for (int i = 0; i < CategoryCount; ++i)
        for (const std::string& name : whole.Names[i])
            if (Survives(name)) lists[i].push_back(name);

    SelectionLists again = Read(FormatSettings(folder, lists), 64 * 1024);
    CHECK(again.SoundFolder == folder + '\\');
    CHECK(again.Names == lists);
    return 0;
}
