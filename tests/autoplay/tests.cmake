# add_scenario(NAME [PARTS count] [SEEDS seed...] [SANITIZED])
#
# One test for each seed and part. A sanitized build is many times slower, so it plays only the scenarios that are
# labelled SANITIZED, and those with their first seed.
function(add_scenario name)
    cmake_parse_arguments(PARSE_ARGV 1 arg SANITIZED PARTS SEEDS)
    if(NOT arg_PARTS)
        set(arg_PARTS 1)
    endif()
    if(NOT arg_SEEDS)
        set(arg_SEEDS 1)
    endif()
    set(labels autoplay)
    if(arg_SANITIZED)
        list(APPEND labels sanitized)
    elseif(VELMORA_SANITIZE)
        return()
    endif()
    if(VELMORA_SANITIZE)
        list(GET arg_SEEDS 0 arg_SEEDS)
    endif()

    foreach(seed IN LISTS arg_SEEDS)
        foreach(part RANGE 1 ${arg_PARTS})
            set(test autoplay.${name}.seed${seed}.part${part})
            add_test(NAME ${test} COMMAND velmora-autoplay ${name} --seed ${seed} --part ${part}/${arg_PARTS})
            set_tests_properties(${test} PROPERTIES LABELS "${labels}" TIMEOUT 1800 COST 100)
        endforeach()
    endforeach()
endfunction()

# add_same_save(NAME SEED seed [PART k/m])
#
# One test that plays the scenario twice with one seed and expects the same save of both runs.
function(add_same_save name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SEED;PART" "")
    if(VELMORA_SANITIZE)
        return()
    endif()
    set(test autoplay.${name}.same_save)
    add_test(NAME ${test}
             COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:velmora-autoplay> -DSCENARIO=${name} -DSEED=${arg_SEED}
                     -DPART=${arg_PART} -DFOLDER=${CMAKE_CURRENT_BINARY_DIR}/same_save/${name}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/same_save.cmake)
    set_tests_properties(${test} PROPERTIES LABELS autoplay TIMEOUT 1800 COST 100)
endfunction()

add_scenario(bosses PARTS 4)
add_scenario(rooms PARTS 2 SANITIZED)
add_scenario(fights SEEDS 1 2)
add_scenario(inventory PARTS 3 SANITIZED)
add_scenario(stages PARTS 4 SANITIZED)
add_scenario(town PARTS 3 SANITIZED)
add_scenario(arena SANITIZED)
add_scenario(campaign PARTS 3 SEEDS 1 2)
add_scenario(tutorial PARTS 6)
add_scenario(monkey PARTS 4 SEEDS 1 2 3 SANITIZED)
if(VELMORA_SANITIZE)
    # LeakSanitizer's own tracer crashes on a block of dynamic thread storage in the monkey's process, which draws
    # while the arena's threads run. Only the leak check is off: addresses and undefined behaviour are still checked.
    foreach(part RANGE 1 4)
        set_tests_properties(autoplay.monkey.seed1.part${part} PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endforeach()
endif()

# The monkey's last share visits the local arena and ends with a run of the bot, and a stage is fought monster by
# monster: between them they take the paths on which a run once drew from the world.
add_same_save(monkey SEED 3 PART 4/4)
add_same_save(stages SEED 77)
