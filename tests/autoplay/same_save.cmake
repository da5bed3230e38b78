# cmake -DPLAYER=program -DSCENARIO=name -DSEED=n [-DPART=k/m] -DFOLDER=dir -P same_save.cmake
#
# Plays one scenario twice with one seed, each time from an empty save folder, and fails unless both runs leave the
# same save, byte for byte.
set(part "")
if(PART)
    set(part --part ${PART})
endif()
foreach(run first second)
    file(REMOVE_RECURSE "${FOLDER}/${run}")
    execute_process(COMMAND "${PLAYER}" ${SCENARIO} --seed ${SEED} ${part} --save-dir "${FOLDER}/${run}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The ${run} run of ${SCENARIO} has failed")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${FOLDER}/first/myDB.json" "${FOLDER}/second/myDB.json"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "Two runs of ${SCENARIO} with seed ${SEED} have left different saves in ${FOLDER}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
