// Times programs from their start until their main window is visible, in
// turns, and closes each again. Usage:
//   startup_timer RUNS PROGRAM CLASS [PROGRAM CLASS]... YARDSTICK CLASS
// Prints the median of each and its ratio to the last one's.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/ProcessWindows.h"

namespace {

// Milliseconds from the start of program to its visible window; negative when it never showed.
double TimeToWindow(const char* program, const char* windowClass) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = std::string("\"") + program + "\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    HWND found = nullptr;
    double elapsed = -1;
    for (int spin = 0; spin < 200000; ++spin) {
        found = FindVisibleWindow(process.dwProcessId, windowClass);
        if (found) {
            QueryPerformanceCounter(&now);
            elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
            break;
        }
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
        Sleep(1);  // a spinning poll would take the CPU from the program it times
    }
    if (found) PostMessageA(found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM CLASS [PROGRAM CLASS]... YARDSTICK CLASS\n", argv[0]);
        return 2;
    }
    int runs = std::atoi(argv[1]);
    struct Program {
        const char* Path;
        const char* WindowClass;
        std::vector<double> Times;
    };
    std::vector<Program> programs;
    for (int at = 2; at < argc; at += 2) programs.push_back({argv[at], argv[at + 1], {}});
    for (Program& program : programs) TimeToWindow(program.Path, program.WindowClass);  // warm up
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs) program.Times.push_back(TimeToWindow(program.Path, program.WindowClass));
    double yardstick = Median(programs.back().Times);
    for (const Program& program : programs) {
        double median = Median(program.Times);
        std::printf("%s: median %.1f ms to its visible window, %.3f times the last\n", program.Path, median,
                    median / yardstick);
    }
    std::printf("over %d runs each, in turns\n", runs);
    return 0;
}
