# Removes every file the last `cmake --install` of this build put down, as listed in its manifest, and
# the folders that leaves empty below the prefix. Run as: cmake --build build --target uninstall (with the
# DESTDIR of the install, if it had one)
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} not found: nothing was installed from this build")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders)
foreach(listed IN LISTS files)
  # The manifest of a staged install names the files without the stage: give the same DESTDIR again.
  set(f "$ENV{DESTDIR}${listed}")
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
  endif()
  get_filename_component(folder "${f}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # inner folders first
# Only the program's own folders; shared ones like share/icons/hicolor stay for other programs.
foreach(folder IN LISTS folders)
  if(folder MATCHES "/murvelmate$|/murvelmate/" AND IS_DIRECTORY "${folder}")
    file(GLOB left "${folder}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
