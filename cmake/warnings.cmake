# Warnings are errors in our own code; Qt's and GoogleTest's headers come in as system headers.
function(tarvolin_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  endif()
endfunction()
