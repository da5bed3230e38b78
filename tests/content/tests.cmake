foreach(suite pipeline rig whole_pack)
    add_test(NAME content.${suite} COMMAND /usr/bin/python3 -B -m unittest tests/content/${suite}_test.py
             WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
endforeach()
set_tests_properties(content.whole_pack PROPERTIES PROCESSORS 4 TIMEOUT 900)
