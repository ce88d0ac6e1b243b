# Sources are UTF-8; every text the programs carry reaches the binary as
# code page 932 bytes, the ANSI code page of the target systems.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-finput-charset=UTF-8 -fexec-charset=CP932)
else()
    # clang knows no other execution character set than UTF-8. Only the
    # fuzz build uses it: its texts stay UTF-8, which changes no rule it explores.
    message(STATUS "${CMAKE_CXX_COMPILER_ID}: texts stay UTF-8 in this build")
endif()
