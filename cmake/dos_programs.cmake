# Small DOS programs for the tests, assembled by nasm from tests/dos/programs/ at build time.
# tarvolin_dos_program(NAME SOURCE FORMAT): FORMAT is "com" (a flat .COM image) or "exe" (an MZ
# program whose header dos_image.inc writes); the result is ${CMAKE_BINARY_DIR}/tests/dos/NAME.
# Without nasm nothing is built and the tests that need the programs skip.
find_program(NASM_PROGRAM nasm)
add_custom_target(tarvolin_dos_programs)

function(tarvolin_dos_program NAME SOURCE FORMAT)
  if(NOT NASM_PROGRAM)
    return()
  endif()
  if(FORMAT STREQUAL "exe")
    set(define -DFORMAT_EXE=1)
  elseif(FORMAT STREQUAL "com")
    set(define -DFORMAT_COM=1)
  else()
    message(FATAL_ERROR "tarvolin_dos_program: FORMAT must be com or exe, not ${FORMAT}")
  endif()
  set(source ${PROJECT_SOURCE_DIR}/tests/dos/programs/${SOURCE})
  set(output ${CMAKE_BINARY_DIR}/tests/dos/${NAME})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests/dos
    COMMAND ${NASM_PROGRAM} -f bin ${define} -i ${PROJECT_SOURCE_DIR}/tests/dos/programs/
            -o ${output} ${source}
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tests/dos/programs/dos_image.inc
    COMMENT "Assembling the DOS test program ${NAME}")
  string(MAKE_C_IDENTIFIER "dos_program_${NAME}" target)
  add_custom_target(${target} DEPENDS ${output})
  add_dependencies(tarvolin_dos_programs ${target})
endfunction()
