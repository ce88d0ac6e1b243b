#include <gtest/gtest.h>

#include <string>

#include "support/SettingsExample.h"
#include "common/LineReader.h"
#include "common/SettingsWriter.h"

namespace {

// The fixed lines spelled out byte by byte in code page 932, independent
// of the texts the writer carries.
const std::string FolderHeader =
    "\x81\x79\x20\x82\x76\x82\x60\x82\x75\x82\x64\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x83\x74\x83\x48\x83\x8b"
    "\x83\x5f\x82\xf0\x8e\x77\x92\xe8\x20\x81\x7a";
const std::string StartHeader =
    "\x81\x79\x20\x8b\x4e\x93\xae\x8e\x9e\x82\xc9\x8d\xc4\x90\xb6\x82\xb7\x82\xe9\x83\x54\x83\x45\x83\x93\x83\x68"
    "\x82\xf0\x8e\x77\x92\xe8(Max:5)\x20\x81\x7a";
const std::string ExitHeader =
    "\x81\x79\x20\x8f\x49\x97\xb9\x8e\x9e\x82\xc9\x8d\xc4\x90\xb6\x82\xb7\x82\xe9\x83\x54\x83\x45\x83\x93\x83\x68"
    "\x82\xf0\x8e\x77\x92\xe8(Max:5)\x20\x81\x7a";
const std::string SaverHeader =
    "\x81\x79\x20\x83\x58\x83\x4e\x83\x8a\x81\x5b\x83\x93\x83\x5a\x81\x5b\x83\x6f\x81\x5b\x82\xf0\x8e\x77\x92\xe8"
    "(Max:5)\x20\x81\x7a";
const std::string WallpaperHeader = "\x81\x79\x20\x95\xc7\x8e\x86\x82\xf0\x8e\x77\x92\xe8(Max:5)\x20\x81\x7a";
const std::string Notes[] = {
    "",
    "(\x92\x8d\x88\xd3)",
    "\x81\x45\x82\x54\x8c\x8f\x96\xa2\x96\x9e\x82\xcc\x8e\x9e\x82\xcd\x8e\x67\x97\x70\x82\xb5\x82\xc8\x82\xa2\x83"
    "\x47\x83\x8a\x83\x41\x82\xc9\x83\x4c\x81\x5b\x83\x8f\x81\x5b\x83\x68\"Not use\"\x82\xf0\x8e\x77\x92\xe8\x81\x42",
    "\x81\x45\x95\xcf\x8d\x58\x82\xb5\x82\xbd\x82\xad\x82\xc8\x82\xa2\x8d\x80\x96\xda\x82\xcd\x91\x53\x82\xc4"
    "\"Not use\"\x82\xf0\x8e\x77\x92\xe8\x82\xb7\x82\xe9\x82\xc6\x95\xcf\x8d\x58\x82\xb3\x82\xea\x82\xdc\x82\xb9"
    "\x82\xf1\x81\x42",
    "\x81\x45\x8e\x77\x92\xe8\x95\xb6\x8e\x9a\x97\xf1\x82\xcc\x8c\xe3\x82\xeb\x82\xc9\x83\x58\x83\x79\x81\x5b\x83"
    "\x58\x82\xf0\x95\x74\x82\xaf\x82\xc8\x82\xa2\x82\xc5\x89\xba\x82\xb3\x82\xa2\x81\x42",
    "\x81\x45\x8d\x73\x82\xcd\x90\xe2\x91\xce\x82\xc9\x82\xb8\x82\xe7\x82\xb3\x82\xc8\x82\xa2\x82\xc5\x89\xba\x82"
    "\xb3\x82\xa2\x81\x42",
    "[EOF]",
};
const std::string Sunset = "\x97\x5b\x8f\xc4\x82\xaf.bmp";  // 夕焼け.bmp

std::string Line(const std::string& text) { return text + "\r\n"; }

std::string NotesBlock() {
    std::string text;
    for (const std::string& note : Notes) text += Line(note);
    return text;
}

TEST(SettingsWriter, WritesTheExampleFileByteForByte) {
    CandidateLists lists = {{
        {"chime.wav", "fanfare.wav"},
        {"gong.wav"},
        {},
        {Sunset, "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"},
    }};
    std::string expected = Line(FolderHeader) + Line("D:\\SOUNDS\\") +
                           Line(StartHeader) + Line("chime.wav") + Line("fanfare.wav") + Line("Not use") +
                           Line("Not use") + Line("Not use") +
                           Line(ExitHeader) + Line("gong.wav") + Line("Not use") + Line("Not use") + Line("Not use") +
                           Line("Not use") +
                           Line(SaverHeader) + Line("Not use") + Line("Not use") + Line("Not use") + Line("Not use") +
                           Line("Not use") +
                           Line(WallpaperHeader) + Line(Sunset) + Line("forest.bmp") + Line("lake.bmp") +
                           Line("stones.bmp") + Line("clouds.bmp") + NotesBlock();
    EXPECT_EQ(FormatSettings("D:\\SOUNDS", lists), expected);
    EXPECT_EQ(FormatSettings("D:\\SOUNDS", lists), settings_example::Join(settings_example::CompleteLines()));
}

TEST(SettingsWriter, EmptyListsAndNoFolder) {
    std::string notUse5 = Line("Not use") + Line("Not use") + Line("Not use") + Line("Not use") + Line("Not use");
    std::string expected = Line(FolderHeader) + Line("\\") + Line(StartHeader) + notUse5 + Line(ExitHeader) +
                           notUse5 + Line(SaverHeader) + notUse5 + Line(WallpaperHeader) + notUse5 + NotesBlock();
    std::string text = FormatSettings("", CandidateLists{});
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.find('\x1A'), std::string::npos);
}

// Names are written as they stand: no test against the placeholder, no
// trimming; a sixth name and beyond are not written.
TEST(SettingsWriter, NamesAreWrittenUnchangedAndAtMostFive) {
    CandidateLists lists;
    lists[IndexOf(Category::StartSound)] = {" a.wav ", "Not use.wav", "c", "d", "e", "sixth.wav"};
    std::string text = FormatSettings("C:\\ソ", lists);
    EXPECT_EQ(text.substr(Line(FolderHeader).size()), Line("C:\\ソ\\") + Line(StartHeader) + Line(" a.wav ") +
                                                          Line("Not use.wav") + Line("c") + Line("d") + Line("e") +
                                                          text.substr(text.find(ExitHeader)));
    EXPECT_EQ(text.find("sixth"), std::string::npos);
}

// What the writer writes, the reader reads back (but for a name that
// begins with the placeholder, which reads as an empty slot).
TEST(SettingsWriter, ReadsBackWhatItWrote) {
    CandidateLists lists = {{{"1.wav", "2 .wav", "ソ.wav"}, {"x.wav", "y.wav", "z.wav", "w.wav", "v.wav"},
                             {"Flying Windows.scr"}, {}}};
    std::string text = FormatSettings("D:\\表", lists);
    MemorySource source(text);
    SelectionLists read = ReadSettings(source);
    EXPECT_EQ(read.SoundFolder, "D:\\表\\");
    EXPECT_EQ(read.Names, lists);
}

}  // namespace
