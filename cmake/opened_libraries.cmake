# opened_library(VARIABLE MODULE)
#
# Sets VARIABLE to the file name that the interface of pkg-config's MODULE carries, for a program that opens the
# library when it first needs it instead of linking it.
function(opened_library variable module)
    pkg_check_modules(${variable} REQUIRED QUIET ${module})
    list(GET ${variable}_LINK_LIBRARIES 0 file)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed OR NOT dump MATCHES "SONAME +([^\n]+)")
        message(FATAL_ERROR "${file}, the library of ${module}, has no interface name")
    endif()
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
