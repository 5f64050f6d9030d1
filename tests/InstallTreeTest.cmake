# Installs the build into a fresh prefix and checks that a desktop finds everything there.
# Called by ctest with -DBUILD_DIR=... -DWORK_DIR=...
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/abspannwerk
    bin/abspannwerk-cli
    share/applications/de.abspannwerk.Abspannwerk.desktop
    share/metainfo/de.abspannwerk.Abspannwerk.metainfo.xml
    share/mime/packages/abspannwerk.xml
    share/icons/hicolor/scalable/apps/abspannwerk.svg
    share/doc/abspannwerk/copyright
    share/doc/abspannwerk/examples/beispiel.rba
    share/doc/abspannwerk/examples/schriften.rbs)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/abspannwerk.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${WORK_DIR}/${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()

function(check tool)
    find_program(program ${tool})
    if(NOT program)
        message(STATUS "${tool} not found, skipped")
        return()
    endif()
    execute_process(COMMAND ${program} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR out MATCHES "error")
        message(FATAL_ERROR "${tool} ${ARGN}: ${out}")
    endif()
    unset(program CACHE)
endfunction()

check(desktop-file-validate "${WORK_DIR}/share/applications/de.abspannwerk.Abspannwerk.desktop")
check(xmllint --noout "${WORK_DIR}/share/mime/packages/abspannwerk.xml")
check(xmllint --noout "${WORK_DIR}/share/metainfo/de.abspannwerk.Abspannwerk.metainfo.xml")
check(appstreamcli validate --no-net
      "${WORK_DIR}/share/metainfo/de.abspannwerk.Abspannwerk.metainfo.xml")

# The installed command-line tool runs and names the build's version.
execute_process(COMMAND "${WORK_DIR}/bin/abspannwerk-cli" --version OUTPUT_VARIABLE version
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "${EXPECTED_VERSION}")
    message(FATAL_ERROR "abspannwerk-cli --version gave '${version}' (${result})")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
