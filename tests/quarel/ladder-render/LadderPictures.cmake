# Draws every program of the ladder pictures' list with ladder-render and compares each picture
# with the one kept beside the list, pixel for pixel. The new pictures are written to OUT for a
# look; the programs whose pictures differ are named. With REBASELINE on, or WB_REBASELINE=1 in
# the environment, the new pictures replace the kept ones instead.
#
#   cmake -DRENDER=ladder-render -DROOT=<source> -DPICTURES=<folder of the list>
#         -DOUT=<folder> -DFONTS=<fontconfig file> [-DXDG=<runtime folder>] [-DREBASELINE=ON]
#         -P LadderPictures.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var RENDER ROOT PICTURES OUT FONTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "LadderPictures.cmake needs -D${var}=...")
  endif()
endforeach()
if("$ENV{WB_REBASELINE}" STREQUAL "1")
  set(REBASELINE ON)
endif()
if(NOT EXISTS ${FONTS})
  message(FATAL_ERROR "The fonts the pictures are drawn with were not found when the build was configured: "
                      "install them (scripts/install-deps.sh: fonts-liberation2 and fonts-dejavu-core) "
                      "and configure again")
endif()

# The pictures depend on the program and the fonts alone: no display, none of the machine's
# other fonts or font settings.
set(ENV{QT_QPA_PLATFORM} offscreen)
if(DEFINED XDG)
  set(ENV{XDG_RUNTIME_DIR} ${XDG})
endif()
set(ENV{FONTCONFIG_FILE} ${FONTS})
unset(ENV{FONTCONFIG_PATH})
unset(ENV{QT_SCALE_FACTOR})
unset(ENV{QT_FONT_DPI})

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/programs)
file(STRINGS ${PICTURES}/pictures.txt entries)
set(names "")
set(differ "")
set(failed "")
foreach(entry ${entries})
  string(STRIP "${entry}" entry)
  if(entry STREQUAL "" OR entry MATCHES "^#")
    continue()
  endif()
  separate_arguments(words UNIX_COMMAND "${entry}")
  list(LENGTH words count)
  if(count LESS 2)
    list(APPEND failed "a line of pictures.txt names no program: ${entry}")
    continue()
  endif()
  list(POP_FRONT words name program)
  list(APPEND names ${name})
  # A program named with a folder is read from the repository's root, one without from beside
  # the list; ladder-render is given a copy.
  if(program MATCHES "/")
    set(source ${ROOT}/${program})
  else()
    set(source ${PICTURES}/${program})
  endif()
  get_filename_component(leaf ${program} NAME)
  file(COPY ${source} DESTINATION ${OUT}/programs)
  execute_process(COMMAND ${RENDER} ${OUT}/programs/${leaf} ${OUT}/${name}.png ${words}
                          --expect ${PICTURES}/${name}.png
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE complained)
  if(result EQUAL 0)
    continue()
  endif()
  if(NOT result EQUAL 1)
    string(STRIP "${said}${complained}" complained)
    list(APPEND failed "${name} (${program}): ${complained}")
  else()
    # What it said after the line that names the picture it wrote.
    string(FIND "${said}" "\n" newline)
    math(EXPR newline "${newline} + 1")
    string(SUBSTRING "${said}" ${newline} -1 said)
    string(STRIP "${said}" said)
    string(REPLACE "${PICTURES}/${name}.png: " "" said "${said}")
    list(APPEND differ "${name} (${program}): ${said}")
    if(REBASELINE)
      file(COPY_FILE ${OUT}/${name}.png ${PICTURES}/${name}.png)
    endif()
  endif()
endforeach()

# A kept picture that the list no longer names.
file(GLOB kept RELATIVE ${PICTURES} ${PICTURES}/*.png)
foreach(picture ${kept})
  string(REGEX REPLACE "\\.png$" "" name ${picture})
  if(NOT name IN_LIST names)
    list(APPEND differ "${name}: kept, but pictures.txt names no program for it")
    if(REBASELINE)
      file(REMOVE ${PICTURES}/${picture})
    endif()
  endif()
endforeach()

string(REPLACE ";" "\n  " failed_text "${failed}")
string(REPLACE ";" "\n  " differ_text "${differ}")
if(failed)
  message(FATAL_ERROR "ladder-render could not draw:\n  ${failed_text}")
endif()
if(differ AND REBASELINE)
  message(STATUS "Kept the new pictures of:\n  ${differ_text}")
elseif(differ)
  message(FATAL_ERROR "The ladder pictures of these programs differ from those kept:\n  ${differ_text}\n"
                      "The new pictures are in ${OUT}. If the change is meant, keep them with\n"
                      "  cmake --build <build> --target rebaseline-ladder-pictures")
else()
  list(LENGTH names count)
  message(STATUS "All ${count} ladder pictures are as kept")
endif()
