# Runs a command-line harness (stlrun, scenerun) and compares what it prints with an expected file.
#   -DPROGRAM=<program> -DARGS=<arguments separated by |> -DEXIT=<status> [-DEXPECTED=<file>]
#   [-DERROR_TEXT=<text>]
# Without EXPECTED, standard output must be empty and standard error must say why (with
# ERROR_TEXT in it, when given).
include(${CMAKE_CURRENT_LIST_DIR}/ErrorSays.cmake)
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${arguments}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "stdout differs\n--- got:\n${out}--- expected:\n${want}")
  endif()
else()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "unexpected stdout:\n${out}")
  endif()
  if(err STREQUAL "")
    message(FATAL_ERROR "no message on stderr")
  endif()
  if(DEFINED ERROR_TEXT)
    error_says("${err}" "${ERROR_TEXT}")
  endif()
endif()
