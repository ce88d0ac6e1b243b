// Linked into every test program of the Windows builds: under the test
// kit's runner (which sets SHUFFLO_KIT), the program says first which ANSI
// code page it runs in, which its manifest asks for and Windows may or may
// not give (tests/kit/KitRunner.cpp puts it in the report).

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

const bool codePageSaid = [] {
    if (!std::getenv("SHUFFLO_KIT")) return false;
    std::printf("ANSI code page: %u\n", GetACP());
    std::fflush(stdout);
    return true;
}();

}  // namespace
