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

# The manifest element that gives a program the ANSI code page of Japanese
# Windows wherever it runs: Windows 11 and Server 2022 (build 20348) on, and
# Wine, take a locale's code page from it; older Windows ignore it. The test
# kit runs so on the hosted Windows images, whose code page is 1252.
set(shufflo_japanese_code_page
    "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">ja-JP</activeCodePage>")

# A manifest with that element added, beside the others of its settings.
function(shufflo_japanese_manifest in out)
    file(READ ${in} manifest)
    if(manifest MATCHES "</windowsSettings>")
        string(REPLACE "</windowsSettings>" "  ${shufflo_japanese_code_page}\n    </windowsSettings>" manifest "${manifest}")
    else()
        string(REPLACE "</assembly>" "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n    <windowsSettings>\n      ${shufflo_japanese_code_page}\n    </windowsSettings>\n  </application>\n</assembly>" manifest "${manifest}")
    endif()
    file(CONFIGURE OUTPUT ${out} CONTENT "${manifest}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${in})
endfunction()

# The test kit's copy of a program (kit/NAME.exe in its build folder): the
# same code, linked the same way, with its manifest asking for code page 932.
# The release's own program keeps its manifest as it is.
function(shufflo_kit_program target script manifest)
    set(kit ${CMAKE_CURRENT_BINARY_DIR}/kit)
    shufflo_japanese_manifest(${CMAKE_CURRENT_BINARY_DIR}/${manifest} ${kit}/${manifest})
    get_target_property(sources ${target} SOURCES)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(options ${target} LINK_OPTIONS)
    add_executable(${target}_kit WIN32 ${sources})
    set_target_properties(${target}_kit PROPERTIES OUTPUT_NAME ${target} RUNTIME_OUTPUT_DIRECTORY ${kit})
    # The kit's manifest first: the script names the file, the folder decides which.
    target_include_directories(${target}_kit BEFORE PRIVATE ${kit})
    target_include_directories(${target}_kit PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target}_kit PRIVATE ${libraries})
    target_link_options(${target}_kit PRIVATE ${options})
    set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${kit}/${manifest})
endfunction()
