# Runs scene-render and checks that it wrote a PNG (or failed as expected).
#   -DRENDER=<program> -DARGS=<arguments separated by |> -DEXIT=<status> [-DOUT=<png>]
#   [-DFOLDER=<folder the program starts in>] [-DNOT_OUT=<file that must not be written>]
#   [-DERR=<text that standard error must hold>]
include(ErrorSays) # from the tree's cmake/, on the module path the test gives
string(REPLACE "|" ";" arguments "${ARGS}")
if(NOT DEFINED FOLDER)
  set(FOLDER ".")
endif()
foreach(file IN ITEMS "${OUT}" "${NOT_OUT}")
  if(file)
    file(REMOVE "${file}")
  endif()
endforeach()
execute_process(COMMAND "${RENDER}" ${arguments} WORKING_DIRECTORY "${FOLDER}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED OUT)
  file(READ "${OUT}" head LIMIT 8 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${OUT} is not a PNG")
  endif()
endif()
if(NOT_OUT AND EXISTS "${NOT_OUT}")
  message(FATAL_ERROR "the picture went to ${NOT_OUT}")
endif()
if(DEFINED ERR)
  error_says("${err}" "${ERR}")
endif()
