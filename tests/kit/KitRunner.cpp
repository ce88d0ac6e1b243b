// Runs every test program of the unpacked kit, as tests.txt beside this
// program lists them (folder, program, the filter of its cases that lay
// files in the Windows folder, then its arguments, apart by tabs, paths
// relative to the kit's root, which is the current folder), and keeps
// report.txt there up to date as the run goes: how the run stands, the
// Windows, each program's cases with pass, fail or skip, whether everything
// the tests touched was put back, and the totals on the last line.
//
// What a program may touch is taken before it and put back after it; a
// journal of it lies beside this program while it runs, and a journal found
// at the start is a run that never ended: it is put back first. A program
// runs at most the kit's time limit (kit.ini); Ctrl+C and the console's
// close button end the running one, put back what it touched and write the
// report.
//
//   run-tests.exe           the run
//   run-tests.exe /places   what the tests touch, for run-tests.cmd's notice
//   run-tests.exe /rights   exit 0: the tests can write into the Windows
//                           folder; 1: they cannot and Windows can start the
//                           kit with administrator rights; 2: they cannot
//   run-tests.exe /elevate  starts run-tests.cmd again with administrator
//                           rights; exit 0 when Windows did

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CaseResults.h"
#include "SystemReport.h"
#include "TouchedState.h"

namespace {

struct TestProgram {
    std::string folder, program, needsWindowsFolder;  // the last: a case filter, "" for none
    std::vector<std::string> arguments;
};

std::vector<TestProgram> ReadList(const std::string& path) {
    std::vector<TestProgram> list;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields(1);  // an empty field is a field
        for (char c : line) {
            if (c == '\t') fields.emplace_back();
            else fields.back().push_back(c);
        }
        if (fields.size() < 3) continue;
        list.push_back({fields[0], fields[1], fields[2], std::vector<std::string>(fields.begin() + 3, fields.end())});
    }
    return list;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// An argument that names a file of the kit (relative to its root) is handed
// over whole: the program runs in its own folder.
std::string FullPathIfThere(const std::string& argument) {
    if (GetFileAttributesA(argument.c_str()) == INVALID_FILE_ATTRIBUTES) return argument;
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(argument.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::string(full, length) : argument;
}

std::wstring FullPath(const wchar_t* relative) {
    wchar_t full[MAX_PATH] = {};
    DWORD length = GetFullPathNameW(relative, MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : relative;
}

// Set by Ctrl+C or the close button: the running program is ended, and the
// run with it. The handler waits for the report to be written.
HANDLE stopRequested = nullptr, reportWritten = nullptr;
DWORD stoppedBy = CTRL_C_EVENT;

BOOL WINAPI OnStop(DWORD event) {
    stoppedBy = event;
    SetEvent(stopRequested);
    // Windows ends a closed console's programs about 5 s after asking them.
    WaitForSingleObject(reportWritten, 4500);
    return TRUE;
}

bool StopRequested() { return WaitForSingleObject(stopRequested, 0) == WAIT_OBJECT_0; }

struct Finished {
    bool Started = false;
    DWORD ExitCode = 0;
    Ending How = Ending::Itself;
    DWORD Milliseconds = 0;
    std::string Output;
};

struct Pipe {
    HANDLE ReadEnd = nullptr;
    std::string* Output = nullptr;
};

DWORD WINAPI ReadAll(void* parameter) {
    Pipe& pipe = *static_cast<Pipe*>(parameter);
    char block[4096];
    DWORD count = 0;
    while (ReadFile(pipe.ReadEnd, block, sizeof block, &count, nullptr) && count > 0) pipe.Output->append(block, count);
    return 0;
}

// The program and whatever it starts, in one job: ended together, by the
// time limit or a stop, or when this runner ends, however it ends (where
// Windows gives a job to a program already in one: 8 and later; else the
// program alone is ended).
HANDLE JobForChildren() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (!job) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

// Its output (standard output and error) read as it comes, so that a full pipe never stalls it.
Finished Run(const std::string& commandLineText, const std::string& folder, DWORD limitMilliseconds) {
    Finished finished;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    Pipe pipe{nullptr, &finished.Output};
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&pipe.ReadEnd, &writeEnd, &inherit, 0)) return finished;
    SetHandleInformation(pipe.ReadEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string commandLine = commandLineText;
    PROCESS_INFORMATION process = {};
    const DWORD started = GetTickCount();
    // Tried twice: a start refused once for a passing reason (seen under a
    // loaded Wine) is no fault of the program; one refused again is reported.
    for (int tries = 0; tries < 2 && !finished.Started; ++tries) {
        if (tries) Sleep(500);
        finished.Started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                                          folder.empty() ? nullptr : folder.c_str(), &startup, &process) != FALSE;
    }
    CloseHandle(writeEnd);
    if (!finished.Started) {
        CloseHandle(pipe.ReadEnd);
        return finished;
    }
    HANDLE job = JobForChildren();
    if (job && !AssignProcessToJobObject(job, process.hProcess)) {
        CloseHandle(job);
        job = nullptr;
    }
    ResumeThread(process.hThread);
    HANDLE reader = CreateThread(nullptr, 0, ReadAll, &pipe, 0, nullptr);

    HANDLE waits[2] = {process.hProcess, stopRequested};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, limitMilliseconds);
    if (woke != WAIT_OBJECT_0) {
        finished.How = woke == WAIT_TIMEOUT ? Ending::TimedOut : Ending::Stopped;
        if (!(job && TerminateJobObject(job, 1))) TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    // What it started may hold the pipe a moment longer; one that escaped
    // the job is not waited for.
    if (reader && WaitForSingleObject(reader, 15000) != WAIT_OBJECT_0) {
        TerminateThread(reader, 0);
        finished.Output += "\n(the kit stopped reading the program's output: a program it started still holds it)\n";
    }
    if (reader) CloseHandle(reader);
    CloseHandle(pipe.ReadEnd);
    GetExitCodeProcess(process.hProcess, &finished.ExitCode);
    finished.Milliseconds = GetTickCount() - started;
    if (job) CloseHandle(job);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return finished;
}

std::string CommandLine(const TestProgram& test, const std::vector<std::string>& extra = {}) {
    std::string commandLine = Quoted(test.folder + "\\" + test.program);
    for (const std::string& argument : test.arguments) commandLine += " " + Quoted(FullPathIfThere(argument));
    for (const std::string& argument : extra) commandLine += " " + Quoted(argument);
    return commandLine;
}

std::string WindowsFolder() {
    char path[MAX_PATH] = {};
    UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(path, length) : "";
}

// Whether the tests can lay their files in the Windows folder, which takes
// administrator rights from Vista on: tried for real.
bool CanWriteWindowsFolder() {
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring probe = std::wstring(windows) + L"\\ShuffloKit rights " + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Vista and later ask for administrator rights through the "runas" verb.
bool WindowsCanElevate() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 6;
}

int Elevate() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring kit = self;
    kit.erase(kit.find_last_of(L'\\'));
    const std::wstring root = kit.substr(0, kit.find_last_of(L'\\'));
    // cmd takes the whole line after /c, its outer quotes removed.
    const std::wstring parameters = L"/c \"\"" + root + L"\\run-tests.cmd\" /elevated\"";
    SHELLEXECUTEINFOW execute = {};
    execute.cbSize = sizeof execute;
    execute.lpVerb = L"runas";
    execute.lpFile = L"cmd.exe";
    execute.lpParameters = parameters.c_str();
    execute.lpDirectory = root.c_str();
    execute.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&execute) ? 0 : 1;
}

// The cases that will skip for want of rights: those of the programs' own
// filter, as the programs list them.
int CasesNeedingRights(const std::vector<TestProgram>& list) {
    int count = 0;
    for (const TestProgram& test : list) {
        if (test.needsWindowsFolder.empty()) continue;
        Finished listed = Run(CommandLine(test, {"--gtest_list_tests", "--gtest_filter=" + test.needsWindowsFolder}),
                              test.folder, 60000);
        std::istringstream lines(listed.Output);
        for (std::string line; std::getline(lines, line);)
            if (line.compare(0, 2, "  ") == 0) ++count;
    }
    return count;
}

std::string HowStopped() {
    switch (stoppedBy) {
    case CTRL_C_EVENT: return "Ctrl+C";
    case CTRL_BREAK_EVENT: return "Ctrl+Break";
    case CTRL_CLOSE_EVENT: return "the window was closed";
    default: return "Windows logs off or shuts down";
    }
}

std::string Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return text;
}

// report.txt, written whole again after each program and flushed, so that
// whatever ends the run leaves the report as far as it got.
struct Report {
    std::string state, header, body;
    bool Write() const {
        const std::string text = "Shufflo tests\r\nRun: " + state + "\r\n" + header + "\r\n" + body;
        HANDLE file = CreateFileA("report.txt", GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        const bool wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                           written == text.size();
        FlushFileBuffers(file);
        CloseHandle(file);
        return wrote;
    }
};

void Say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// A journal beside the runner is a run that did not end: put back what it
// had taken, before anything else.
std::string ReplayJournal(const std::wstring& journal, const std::wstring& laid) {
    if (GetFileAttributesW(journal.c_str()) == INVALID_FILE_ATTRIBUTES) return "";
    std::string said;
    TouchedState earlier;
    if (TouchedState::Load(journal, earlier)) {
        said = "An earlier run of the kit did not end. What its running test program had changed was put back first:\r\n";
        std::vector<std::string> notes = earlier.PutBack(laid);
        if (notes.empty()) said += "   (nothing differed)\r\n";
        for (const std::string& note : notes) said += "   " + note + "\r\n";
    } else {
        said = "An earlier run of the kit left a journal that cannot be read (cut short while it was written, before "
               "its program started): nothing was put back from it.\r\n";
    }
    DeleteFileW(journal.c_str());
    DeleteFileW(laid.c_str());
    return said;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "/places") {
        for (const std::string& place : TouchedState::Places()) std::printf("  %s\n", place.c_str());
        return 0;
    }
    if (command == "/rights") return CanWriteWindowsFolder() ? 0 : WindowsCanElevate() ? 1 : 2;
    if (command == "/elevate") return Elevate();

    // A program that needs a newer Windows, or one that crashes, ends with its
    // code rather than a box that would hold the run (the children inherit it).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    stopRequested = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    reportWritten = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnStop, TRUE);
    const std::wstring journal = FullPath(L"kit\\journal.bin"), laid = FullPath(L"kit\\laid.txt");
    SetEnvironmentVariableA("SHUFFLO_KIT", "1");
    SetEnvironmentVariableW(LaidFilesVariable, laid.c_str());
    const UINT limitSeconds = GetPrivateProfileIntW(L"kit", L"TimeLimitSeconds", 600, FullPath(L"kit\\kit.ini").c_str());

    Report report;
    report.state = "still going (started " + Now() + ")";
    report.header = SystemReport();
    report.Write();  // at once: a report an earlier run left says nothing of this one
    if (std::string replayed = ReplayJournal(journal, laid); !replayed.empty()) {
        Say(replayed);
        report.header += replayed;
    }
    std::vector<TestProgram> list = ReadList("kit\\tests.txt");
    if (CanWriteWindowsFolder()) {
        report.header += "Rights: the tests can write into " + WindowsFolder() + "\r\n";
    } else {
        const std::string said = "Rights: NO. The tests cannot write into " + WindowsFolder() + ", so " +
                                 std::to_string(CasesNeedingRights(list)) +
                                 " tests will skip. Start run-tests.cmd as administrator (right-click it, "
                                 "\"Run as administrator\") to run them.";
        Say(said);
        report.header += said + "\r\n";
    }
    report.header += "Time limit of each test program: " + std::to_string(limitSeconds) + " s\r\n";
    report.Write();

    Totals totals;
    std::vector<std::string> notBack;
    std::string stoppedIn;
    for (const TestProgram& test : list) {
        std::printf("%s\\%s", test.folder.c_str(), test.program.c_str());
        std::fflush(stdout);
        const TouchedState before = TouchedState::Take();
        DeleteFileW(laid.c_str());
        const bool journalled = before.Save(journal);
        const Finished finished =
            journalled ? Run(CommandLine(test), test.folder, limitSeconds * 1000) : Finished{};
        std::string lines;
        for (const std::string& note : before.PutBack(laid)) {
            lines += "   " + note + "\r\n";
            if (note.find("COULD NOT") != std::string::npos) notBack.push_back(note);
        }
        DeleteFileW(laid.c_str());
        DeleteFileW(journal.c_str());
        const std::string codePage = CodePageOf(finished.Output);
        Totals mine;
        lines += journalled ? CaseLines(finished.Started, finished.ExitCode, finished.Output, mine, finished.How, limitSeconds)
                            : "fail  (the kit could not write its journal beside itself: the program did not run)\r\n";
        if (!journalled) ++mine.Failed;
        report.body += "== " + test.program + " (code page " + (codePage.empty() ? "not said" : codePage) + ", " +
                       std::to_string(finished.Milliseconds / 1000) + " s)\r\n" + lines;
        totals.Passed += mine.Passed, totals.Failed += mine.Failed, totals.Skipped += mine.Skipped;
        std::printf(": %d passed, %d failed, %d skipped%s\n", mine.Passed, mine.Failed, mine.Skipped,
                    finished.How == Ending::TimedOut ? " (timed out)" : "");
        std::fflush(stdout);
        if (finished.How == Ending::Stopped || StopRequested()) {
            stoppedIn = test.program;
            break;
        }
        report.Write();
    }

    report.state = stoppedIn.empty() ? "ended, every test program ran (" + Now() + ")" : "stopped by the user (" + HowStopped() + ", " + Now() + ")";
    report.body += "\r\nEverything the tests touched was put back: " +
                   std::string(notBack.empty() ? "yes" : "NO (see the lines above marked COULD NOT)") + "\r\n";
    const std::string totalsLine = std::to_string(totals.Passed) + " passed, " + std::to_string(totals.Failed) +
                                   " failed, " + std::to_string(totals.Skipped) + " skipped";
    report.body += totalsLine + "\r\n";
    if (!stoppedIn.empty()) report.body += "Stopped by the user in " + stoppedIn + ": the programs after it did not run.\r\n";
    report.Write();
    SetEvent(reportWritten);
    Say(totalsLine + (stoppedIn.empty() ? "" : ", stopped by the user"));
    return totals.Failed == 0 && notBack.empty() && !list.empty() && stoppedIn.empty() ? 0 : 1;
}
