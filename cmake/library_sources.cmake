# tarvolin_library_sources(VAR FOLDER): the library's sources below FOLDER, every .cpp and .h
# but the program's main(). One header per service, one implementation file per platform: the
# other platform's files (_posix.cpp or _win32.cpp) are left out. The main build and the
# Windows compile check (cmake/windows_check) take their lists from here.
function(tarvolin_library_sources var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
