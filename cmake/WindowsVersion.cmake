# The Windows version a program asks for in its PE header (OS version and
# subsystem version). Windows 95 refuses to start a program that asks for
# more than 4.0, and the i686 programs, which must run there, would get 4.0
# only as binutils' default: it is written here so that no new default can
# raise it. The x86_64 programs keep the linker's 5.2 (Windows XP x64 and
# Server 2003, the first 64-bit Windows). scripts/check-imports.sh holds each
# program to its architecture's floor.
include_guard(GLOBAL)

function(shufflo_windows_version target)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(${target} PRIVATE
            -Wl,--major-os-version,4 -Wl,--minor-os-version,0
            -Wl,--major-subsystem-version,4 -Wl,--minor-subsystem-version,0)
    endif()
endfunction()
