# Installs the build under /usr into a staging folder (DESTDIR) and compares the files with the
# expected list, so a file that stops being installed, or a stray new one, fails the test.
# The example puzzles are expected exactly as they stand in examples/.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
if(IS_DIRECTORY ${SOURCE_DIR}/examples)
  file(GLOB_RECURSE examples RELATIVE ${SOURCE_DIR}/examples ${SOURCE_DIR}/examples/*)
  foreach(file IN LISTS examples)
    list(APPEND expected usr/share/murvelmate/examples/${file})
  endforeach()
endif()
list(SORT installed)
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " extra "${extra}")
  message(FATAL_ERROR "installed files differ from ${EXPECTED}\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed as expected")

# The removal step the README gives for this route (the uninstall target runs this script) takes away
# every file again.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND}
                        -DMANIFEST=${BUILD_DIR}/install_manifest.txt -P ${SOURCE_DIR}/cmake/uninstall.cmake
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the uninstall target failed: ${rc}")
endif()
file(GLOB_RECURSE left RELATIVE ${STAGE} ${STAGE}/*)
if(left)
  string(REPLACE ";" "\n  " left "${left}")
  message(FATAL_ERROR "left after the uninstall target:\n  ${left}")
endif()
