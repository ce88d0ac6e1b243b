# The resource compiler reports no dependencies: a program's resource script
# is rebuilt when the icon, its manifest or the version changes.
function(shufflo_resource_depends script manifest)
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/Shufflo.ico;${PROJECT_SOURCE_DIR}/resources/VersionInfo.rc;${PROJECT_SOURCE_DIR}/base/Version.h;${CMAKE_CURRENT_SOURCE_DIR}/${manifest}")
endfunction()
