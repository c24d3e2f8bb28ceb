# Packs the installed program folder into the update archive.
# cmake -D BUILD_DIR=... -D PROGRAM_DIR=... -D ARCHIVE=... -P update-archive.cmake

set(stage "${BUILD_DIR}/update-archive")
file(REMOVE_RECURSE "${stage}")
foreach(component program folder)
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component ${component} --strip
            --prefix "${stage}/prefix"
        OUTPUT_QUIET
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Could not install the program folder into ${stage}")
    endif()
endforeach()
file(RENAME "${stage}/prefix/${PROGRAM_DIR}" "${stage}/Guildkeep")
file(REMOVE "${ARCHIVE}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf "${ARCHIVE}" --format=zip Guildkeep
    WORKING_DIRECTORY "${stage}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Could not write ${ARCHIVE}")
endif()
file(REMOVE_RECURSE "${stage}")
