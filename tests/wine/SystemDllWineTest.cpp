// A DLL of a system DLL's name beside the program never runs: the programs
// load their system DLLs from the system folder, and have the system search
// there for what it loads by name for them. Wine takes its built-in DLL
// whatever lies beside a program, unless told per program to search as
// Windows does (DllOverride); each case tells it so for the planted names.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EditorWineFixture.h"
#include "ProgramRunner.h"
#include "WineFiles.h"
#include "WineDifference.h"
#include "WineRegistry.h"
#include "base/UserTexts.h"
#include "editor/EditorTexts.h"

namespace {

std::string ProbeBuild() { return HelperBuild(0); }    // system_dll_probe.exe
std::string PlantedBuild() { return HelperBuild(1); }  // planted.dll


std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Lays planted.dll in folder under each name, and tells Wine to search the
// folder first for them when program runs.
class PlantedDlls {
public:
    PlantedDlls(const std::string& folder, const std::string& program, std::vector<std::string> names)
        : folder_(folder), names_(std::move(names)) {
        for (const std::string& name : names_) {
            EXPECT_TRUE(CopyFileA(PlantedBuild().c_str(), Dll(name).c_str(), FALSE)) << Dll(name);
            overrides_.push_back(std::make_unique<DllOverride>(program, name, "native,builtin"));
        }
    }
    ~PlantedDlls() {
        for (const std::string& name : names_) {
            DeleteFileA(Dll(name).c_str());
            DeleteFileA((Dll(name) + ".ran").c_str());
        }
    }
    // The planted DLLs whose code ran (each leaves "<its path>.ran").
    std::vector<std::string> Ran() const {
        std::vector<std::string> ran;
        for (const std::string& name : names_)
            if (GetFileAttributesA((Dll(name) + ".ran").c_str()) != INVALID_FILE_ATTRIBUTES) ran.push_back(name);
        return ran;
    }

private:
    std::string Dll(const std::string& name) const { return folder_ + "\\" + name + ".dll"; }
    std::string folder_;
    std::vector<std::string> names_;
    std::vector<std::unique_ptr<DllOverride>> overrides_;
};

class SystemDllsOnWine : public EditorOnWine {};

// The probe starts as the programs do and looks functions up through their
// table; what it writes is held to one row each.
TEST_F(SystemDllsOnWine, TheProbeLoadsEveryDllFromTheSystemFolder) {
    ASSERT_FALSE(ProbeBuild().empty()) << "usage: system_dll_wine_tests Utility.exe Shufflo.exe system_dll_probe.exe planted.dll";
    const std::string probe = folder_ + "\\system_dll_probe.exe";
    ASSERT_TRUE(CopyFileA(ProbeBuild().c_str(), probe.c_str(), FALSE));
    const std::string report = folder_ + "\\probe.txt";
    {
        // winmm: the look-up of the editor's play; msimg32: a DLL the probe
        // has loaded by its bare name after the start, as the system loads
        // one for a program.
        PlantedDlls planted(folder_, "system_dll_probe.exe", {"winmm", "msimg32"});
        ProgramResult run = RunProgram(probe, false);
        EXPECT_EQ(run.ExitCode, 0u);
        EXPECT_EQ(planted.Ran(), std::vector<std::string>{});
    }
    const std::string system = Lower(Directory(GetSystemDirectoryA));
    // Windows 2000 knows no side-by-side assemblies (Microsoft's list of
    // them, "Supported Microsoft Side-by-side Assemblies", starts with XP):
    // whatever the manifest asks, it loads the system folder's COMCTL32 5.81
    // ("What is the default version of the shell common controls?", The Old
    // New Thing).
    const bool windows2000 = WindowsBefore(5, 1);
    struct Row {
        const char* Key;             // lower case, as the report is read
        std::string Expected;        // the start of the value
        std::string OnWindows2000;   // the start of the value there, if other
    };
    // clang-format off
    const Row rows[] = {
        {"bare-name",            system + "\\msimg32.dll", ""},  // loaded by name after the start
        {"sndplaysounda",        system + "\\winmm.dll",   ""},  // the look-up of the editor's play
        // The manifest's COMCTL32, version 6 of its own assembly, not the system folder's 5.
        {"initcommoncontrolsex", Lower(Directory(GetWindowsDirectoryA)) + "\\winsxs\\", system + "\\comctl32.dll"},
    };
    // clang-format on
    const std::string seen = "\n" + Lower(ReadFileBytes(report));
    const auto wrote = [&seen](const std::string& line) { return seen.find("\n" + line) != std::string::npos; };
    for (const Row& row : rows)
        EXPECT_TRUE(wrote(row.Key + ("=" + row.Expected)) ||
                    Broken(windows2000 && !row.OnWindows2000.empty() && wrote(row.Key + ("=" + row.OnWindows2000))))
            << row.Key << " should start with " << row.Expected << "; the probe wrote:\n"
            << seen;
    EXPECT_TRUE(seen.find("common-controls_6595b64144ccf1df_6.") != std::string::npos || Broken(windows2000)) << seen;
    // Wine's COMCTL32 of the version 6 assembly reports version 5 of itself.
    ExpectAsOnWindows(wrote("comctl32-version=6\n") || Broken(windows2000 && wrote("comctl32-version=5\n")),
                      "DllGetVersion of the looked-up COMCTL32 gives 6",
                      "the version 6 assembly's COMCTL32 reports 6.x (DllGetVersion, "
                      "https://learn.microsoft.com/windows/win32/controls/common-control-versions); "
                      "Windows 2000's own reports 5.81");
    DeleteFileA(report.c_str());
    DeleteFileA(probe.c_str());
}

// The editor's play button on a sound: the planted winmm.dll never runs, and
// the system's plays (or, with no sound device on the bench, says the sound
// could not be played, not that WINMM.dll is missing).
TEST_F(SystemDllsOnWine, PlayTakesTheSystemsWinmm) {
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    // winmm alone: Wine's own COMCTL32 imports other DLLs by name (msimg32),
    // which the system resolves before the program's first instruction.
    PlantedDlls planted(folder_, "Utility.exe", {"winmm"});
    {
        RunningProgram editor(Program());
        Window main = MainWindow(editor);
        ASSERT_TRUE(main.Handle);
        SendMessageW(main["ListBox1"], LB_SETCURSEL, 0, 0);
        BoxSeen box = PressAndAnswer(editor, main["btPlay1"]);
        if (box.Caption != "<no box>") {
            EXPECT_NE(box.Text.find(UserText::SoundNotPlayable), std::string::npos) << box.Text;
        }
    }
    EXPECT_EQ(planted.Ran(), std::vector<std::string>{});
}

}  // namespace
