find_package(Java 11 QUIET COMPONENTS Development)
if(NOT TARGET velmora_jvm OR NOT Java_FOUND)
    return()
endif()

add_library(jvm_probe SHARED jvm/bridge_probe.cc "${CMAKE_SOURCE_DIR}/src/hosts/jvm/jni_host_bridge.cpp")
target_link_libraries(jvm_probe PRIVATE velmora_data JNI::JNI)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS jvm/HostActivity.java)
file(READ jvm/HostActivity.java whole_host)
string(REPLACE "void ShowBanner" "void somethingElse" host_without_banner "${whole_host}")

function(add_jvm_test name source expected_calls)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/jvm/${name}")
    file(WRITE "${folder}/HostActivity.java" "${source}")
    add_test(NAME jvm.${name}
        COMMAND "${Java_JAVA_EXECUTABLE}" -Xcheck:jni "${folder}/HostActivity.java" $<TARGET_FILE:velmora_jvm>
                $<TARGET_FILE:jvm_probe> "${VELMORA_ASSET_FOLDER}" "${folder}/save" "${expected_calls}")
    set_tests_properties(jvm.${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
                         FAIL_REGULAR_EXPRESSION "WARNING in native method")
endfunction()

add_jvm_test(StartsAndCallsTheHost "${whole_host}" "user 42,ad,banner,closed")
add_jvm_test(GoesOnWithoutAMethod "${host_without_banner}" "user 42,ad,closed")
