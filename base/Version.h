#pragma once
// Both programs' version, for the title bar and the version resources.
// Plain macros: the resource compiler reads this too.

#define SHUFFLO_VERSION_MAJOR 1
#define SHUFFLO_VERSION_MINOR 10

#define SHUFFLO_TEXT_OF(x) #x
#define SHUFFLO_TEXT(x) SHUFFLO_TEXT_OF(x)
#define SHUFFLO_VERSION_TEXT SHUFFLO_TEXT(SHUFFLO_VERSION_MAJOR) "." SHUFFLO_TEXT(SHUFFLO_VERSION_MINOR)
