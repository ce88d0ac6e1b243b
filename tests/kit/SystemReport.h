#pragma once
// The lines of the report that say which Windows ran the tests, as the
// system itself reports it.

#include <string>

// Version, build, the name the user knows it by, edition and architecture;
// whether this program runs under WOW64; its ANSI code page and the
// system's; the display scale, the theme and Smart App Control; the date.
// Each line ends in CR LF.
std::string SystemReport();
