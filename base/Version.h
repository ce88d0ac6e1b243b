#pragma once
// The version of both programs: the editor's title bar and the version
// resources of both executables are made from these two numbers.
// Read by the resource compiler too, so plain macros only.

#define SHUFFLO_VERSION_MAJOR 1
#define SHUFFLO_VERSION_MINOR 10

#define SHUFFLO_TEXT_OF(x) #x
#define SHUFFLO_TEXT(x) SHUFFLO_TEXT_OF(x)
// "1.10"
#define SHUFFLO_VERSION_TEXT SHUFFLO_TEXT(SHUFFLO_VERSION_MAJOR) "." SHUFFLO_TEXT(SHUFFLO_VERSION_MINOR)
