# The system logic never talks to Windows directly: targets marked with
# shufflo_forbid_windows_headers() see a windows.h that stops the build.
function(shufflo_forbid_windows_headers target)
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no-windows)
endfunction()
