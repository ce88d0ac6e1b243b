# A program's resources: its script, and its manifest made from a template
# with the version of base/Version.h, the one place that holds it. The
# resource compiler reports no dependencies, so the script is rebuilt when
# the icon, the manifest or the version changes.
file(STRINGS ${PROJECT_SOURCE_DIR}/base/Version.h version_lines REGEX "^#define SHUFFLO_VERSION_M[A-Z]+ [0-9]+$")
foreach(line IN LISTS version_lines)
    string(REGEX REPLACE "^#define (SHUFFLO_VERSION_M[A-Z]+) ([0-9]+)$" "\\1;\\2" pair "${line}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    set(${name} ${value})
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/base/Version.h)

function(shufflo_program_resources target script manifest)
    configure_file(${manifest}.in ${CMAKE_CURRENT_BINARY_DIR}/${manifest} @ONLY)
    target_sources(${target} PRIVATE ${script})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/Shufflo.ico;${PROJECT_SOURCE_DIR}/resources/VersionInfo.rc;${PROJECT_SOURCE_DIR}/base/Version.h;${CMAKE_CURRENT_BINARY_DIR}/${manifest}")
endfunction()
