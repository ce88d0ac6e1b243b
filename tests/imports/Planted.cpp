// A program that breaks every rule the import check holds import tables to,
// and under -DCLEAN one that keeps them: the check's own test builds both,
// and links some asking for a newer Windows than their architecture's floor.
#include <windows.h>

#include <string>

int main(int argc, char**) {
    std::string name(static_cast<std::size_t>(argc), 'x');
#ifdef CLEAN
    return MessageBoxA(nullptr, name.c_str(), "", MB_OK);
#else
    CONTEXT context;
    RtlCaptureContext(&context);  // 64-bit Windows only, as seen from Windows 95
    SendMessageW(nullptr, 0, 0, 0);  // to be looked up at run time, never imported
    return GetAncestor(nullptr, GA_ROOT) != nullptr || GetFileVersionInfoSizeA(name.c_str(), nullptr) != 0;
#endif
}
