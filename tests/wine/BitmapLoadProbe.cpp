// Runs the editor's bitmap loader on each file a list names, from a given
// line on, and prints the line's number once the loader has returned: the
// test that starts it tells a file that ends or stalls the process by the
// number missing. A fault ends the process at once, without Wine's debugger.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/win32/BitmapFile.h"

namespace {

LONG WINAPI EndAtOnce(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    SetUnhandledExceptionFilter(EndAtOnce);
    std::ifstream list(argv[1]);
    const long first = std::atol(argv[2]);
    std::string path;
    for (long line = 0; std::getline(list, path); ++line) {
        if (line < first) continue;
        LoadedBitmap loaded = ReadBitmapFile(path.c_str());
        if (loaded.Error) return 3;
        if (loaded.Bitmap) DeleteObject(loaded.Bitmap);
        std::printf("%ld\n", line);
        std::fflush(stdout);
    }
    return 0;
}
