# Builds the Build-engine ports of the source snapshot once: eduke32, rednukem, nblood and
# voidsw, the games alone (no editors), without optimisation, which compiles in a fraction of
# the time. The result is kept in OUT/<the snapshot's hash>/, so a later run, or the same
# snapshot in another build tree's cache, builds nothing. When the snapshot or a tool or
# library the build needs is missing, OUT/skip.txt says which, and the port tests skip with
# that reason; the build itself never fails the run for it.
#
#   cmake -DSNAPSHOT=<nblood-*.tar.xz> -DOUT=<folder> -P build_ports.cmake
cmake_minimum_required(VERSION 3.20)

set(skip_file "${OUT}/skip.txt")
set(ready_file "${OUT}/ports.txt")
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${skip_file}")

function(skip reason)
  file(WRITE "${skip_file}" "${reason}\n")
  file(REMOVE "${ready_file}")
  message(STATUS "Build ports skipped: ${reason}")
  return()
endfunction()

if(NOT EXISTS "${SNAPSHOT}")
  skip("the port snapshot ${SNAPSHOT} is not there")
  return()
endif()

file(SHA256 "${SNAPSHOT}" hash)
string(SUBSTRING "${hash}" 0 16 key)
set(tree "${OUT}/${key}")
set(ports eduke32 rednukem nblood voidsw)

set(all_built TRUE)
foreach(port IN LISTS ports)
  if(NOT EXISTS "${tree}/src/${port}")
    set(all_built FALSE)
  endif()
endforeach()

if(NOT all_built)
  foreach(tool make nasm pkg-config)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      skip("the port build needs ${tool} (scripts/setup --tests installs it)")
      return()
    endif()
  endforeach()
  foreach(lib sdl2 flac vpx gl)
    execute_process(COMMAND "${found_pkg-config}" --exists ${lib} RESULT_VARIABLE missing)
    if(missing)
      skip("the port build needs the ${lib} development files (scripts/setup --tests installs them)")
      return()
    endif()
  endforeach()

  # A build of another snapshot, or one cut short, goes first.
  file(GLOB builds LIST_DIRECTORIES true "${OUT}/*")
  foreach(old IN LISTS builds)
    if(IS_DIRECTORY "${old}")
      file(REMOVE_RECURSE "${old}")
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${tree}")
  file(ARCHIVE_EXTRACT INPUT "${SNAPSHOT}" DESTINATION "${tree}/unpacked")
  file(GLOB top LIST_DIRECTORIES true "${tree}/unpacked/*")
  file(RENAME "${top}" "${tree}/src")
  file(REMOVE_RECURSE "${tree}/unpacked")

  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  # At most four jobs: the machine may be shared with other builds.
  if(cores GREATER 4)
    set(cores 4)
  endif()
  list(JOIN ports ", " names)
  message(STATUS "Building ${names} from ${SNAPSHOT} with ${cores} jobs")
  execute_process(
    COMMAND "${found_make}" -j${cores} ${ports} HAVE_GTK2=0 RELEASE=0 POLYMER=0
    WORKING_DIRECTORY "${tree}/src"
    OUTPUT_FILE "${tree}/build.log" ERROR_FILE "${tree}/build.log"
    RESULT_VARIABLE failed)
  if(failed)
    file(WRITE "${skip_file}" "the port build failed, see ${tree}/build.log\n")
    message(FATAL_ERROR "The port build failed, see ${tree}/build.log")
  endif()
endif()

# The folder the tests start the ports from.
file(WRITE "${ready_file}" "${tree}/src\n")
