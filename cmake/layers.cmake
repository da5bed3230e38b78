# add_layer(NAME FOLDERS folder... [ABOVE layer] [PLATFORM] [LINKS library...])
#
# A static library of everything in the given folders of src/. Its files may include only those folders and the layers
# beneath, and only a PLATFORM layer may include SDL or curl: anything else fails the build.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg PLATFORM ABOVE "FOLDERS;LINKS")
    set(files "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "src/${folder}/*.cpp" "src/${folder}/*.h")
        list(APPEND files ${found})
    endforeach()

    set(allowed ${arg_FOLDERS})
    if(arg_ABOVE)
        get_target_property(beneath ${arg_ABOVE} ALLOWED_FOLDERS)
        list(APPEND allowed ${beneath})
    endif()
    set(check "${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake")
    set(stamp "${CMAKE_BINARY_DIR}/${name}.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}/src" "-DFOLDERS=${arg_FOLDERS}" "-DALLOWED=${allowed}"
                "-DPLATFORM=${arg_PLATFORM}" -P "${check}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files} "${check}"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${files} "${stamp}")
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX ALLOWED_FOLDERS "${allowed}")
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_ABOVE} PRIVATE ${arg_LINKS})
endfunction()

# add_program(NAME SOURCES pattern... LINKS library...)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${arg_LINKS})
        if(VELMORA_SANITIZE)
            target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tools/sanitizer_defaults.cpp")
        endif()
    endif()
endfunction()
