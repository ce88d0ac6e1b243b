# Link-time optimisation makes the programs smaller, and costs build time:
# every object of the libraries is compiled twice over (its optimiser form
# and plain code for the tests), and the programs link in one partition.
# It is on where it pays: for i686, the target, whose changer would not fit
# its size budget without it (122,880 bytes, tests/release/release-test.sh).
# Measured with Debian 12's mingw-w64 gcc 12, stripped programs in bytes, and
# the time to build both programs from nothing on 2 cores:
#
#   program        i686 plain   i686 LTO   x86_64 plain   x86_64 LTO
#   Shufflo.exe       126,464    116,224         96,768       87,552
#   Utility.exe       194,560    170,496        160,256      140,288
#   build time           28 s       57 s           34 s         66 s
#
# The x86_64 programs stay well within the same budgets without it.
# -DSHUFFLO_LTO=ON or OFF overrides the choice for a build folder.
if(WIN32 AND CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(shufflo_lto_default ON)
else()
    set(shufflo_lto_default OFF)
endif()
option(SHUFFLO_LTO "Link the Windows programs with link-time optimisation" ${shufflo_lto_default})
if(SHUFFLO_LTO AND NOT WIN32)
    message(FATAL_ERROR "SHUFFLO_LTO is for the Windows programs only")
endif()
