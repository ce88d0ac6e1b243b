# The layers, bottom to top; a layer includes only from the ones below it:
#   base       exceptions, I/O errors, code page 932, path names, categories
#   platform   the ports (platform/*.h) and their fake/ and win32/ implementations
#   common     the settings file, which calls the ports
#   changer    the changer's logic            ui   the component layer
#   editor     the editor's windows and handlers, over ui and common
# A target marked with shufflo_layer() sees, in front of the project's own
# headers, one for every header of a layer it may not use, which stops the
# build with the reason (as cmake/no-windows/ does for <windows.h>). It also
# compiles every header of its own folder once, so a header-only file is
# held to the same rule: the portable folders in the native build, the
# win32/ ones in the x86_64 build, as the other builds would only repeat it.
#   shufflo_layer(TARGET OWN folder USES folder...)
set(SHUFFLO_LAYERS base platform common changer ui editor runtime)

function(shufflo_layer target)
    cmake_parse_arguments(ARG "" "OWN" "USES" ${ARGN})
    string(REGEX REPLACE "/.*" "" own_layer ${ARG_OWN})
    string(REPLACE "/" "_" guard_name ${ARG_OWN})
    set(guards ${CMAKE_BINARY_DIR}/layer-guards/${guard_name})
    foreach(layer IN LISTS SHUFFLO_LAYERS)
        if(layer STREQUAL own_layer OR layer IN_LIST ARG_USES)
            continue()
        endif()
        file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.h)
        foreach(header IN LISTS headers)
            file(CONFIGURE OUTPUT ${guards}/${header} CONTENT
                 "#error \"${ARG_OWN}/ must not include ${header}: it may use only ${ARG_USES}\"\n")
        endforeach()
    endforeach()

    set(own_headers "")
    if(NOT SHUFFLO_FUZZ AND (NOT CMAKE_CROSSCOMPILING OR (ARG_OWN MATCHES "(^|/)win32$"
                                                          AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")))
        file(GLOB own_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_OWN}/*.h)
    endif()
    set(includes "// The headers of ${ARG_OWN}/ this build checks, each compiled under the layer's rule.\n")
    foreach(header IN LISTS own_headers)
        string(APPEND includes "#include \"${header}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${guards}/EveryHeader.cpp CONTENT "${includes}")
    target_sources(${target} PRIVATE ${guards}/EveryHeader.cpp)
    target_include_directories(${target} BEFORE PRIVATE ${guards})
endfunction()
