# Fails while a translation file misses a text of the sources, keeps one they no longer have, or
# holds a translation not yet done. Called by ctest with -DLUPDATE=... -DTS_FILES=...
# -DSOURCE_DIR=... -DWORK_DIR=... -DOPTIONS=...
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(ts_file IN LISTS TS_FILES)
    get_filename_component(name "${ts_file}" NAME)
    file(COPY "${ts_file}" DESTINATION "${WORK_DIR}")
    execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "${SOURCE_DIR}/src" "${SOURCE_DIR}/cli"
                            -ts "${WORK_DIR}/${name}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(READ "${ts_file}" committed)
    file(READ "${WORK_DIR}/${name}" updated)
    if(NOT committed STREQUAL updated)
        message(FATAL_ERROR "${name} is out of date: cmake --build <build> --target update_translations")
    endif()
    string(FIND "${committed}" "type=\"unfinished\"" unfinished)
    if(NOT unfinished EQUAL -1)
        message(FATAL_ERROR "${name} holds unfinished translations")
    endif()
endforeach()
