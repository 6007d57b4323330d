# Shared build settings and helpers.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# A switch that misses an enumerator and a function that runs off its end without a value are
# errors, in every build (gcc, clang, the fuzz targets).
add_compile_options(-Werror=switch -Werror=return-type)
# gcc 12 warns of an overlapping copy inside std::string's assign and replace once it inlines them
# in an optimised build, a copy that cannot happen (a known false warning of that compiler, gcc
# bug 105329). Off there only: unoptimised builds (the sanitizer build) and other gcc versions
# keep the warning; clang has none of that name.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict>)
endif()

if(WB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizer and fuzzing builds check that every decoded step's handler reads its arguments as
# the type its decoder wrote (quarel/engine/decode/Step.h), and that no line's decoders make more
# steps than a line holds (DecodeContext.h); other builds carry no tag.
if(WB_SANITIZE OR WB_BUILD_FUZZ)
  add_compile_definitions(WB_CHECK_STEP_ARGS)
endif()

# The fuzzing build (WB_BUILD_FUZZ, its flags in the top CMakeLists.txt) adds the sanitizer
# build's libstdc++ checks, and leaves the bounds-checked accessors out of libFuzzer's coverage
# (fuzz/coverage-ignore.txt). The compiler is given a copy named after the list's content: ninja
# and ccache see only the command line, and an edit of the list must rebuild every object.
if(WB_BUILD_FUZZ)
  file(SHA1 ${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt WB_COVERAGE_IGNORE_HASH)
  string(SUBSTRING ${WB_COVERAGE_IGNORE_HASH} 0 12 WB_COVERAGE_IGNORE_HASH)
  set(WB_COVERAGE_IGNORE ${CMAKE_BINARY_DIR}/coverage-ignore-${WB_COVERAGE_IGNORE_HASH}.txt)
  configure_file(${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt ${WB_COVERAGE_IGNORE} COPYONLY)
  add_compile_options(-fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -fsanitize-coverage-ignorelist=${WB_COVERAGE_IGNORE})
endif()

# Every test's time limit, there only to end a test that hangs. With the sanitizers and many
# jobs on a shared machine a test takes twenty to forty times the processor time it needs; the
# heaviest need close to a minute.
set(WB_TEST_TIMEOUT 1500)

set(WB_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/lsan.supp)

# Every executable built with the sanitizers carries the leak suppressions, so a plain
# run (ctest, test discovery, a child process) reads them without any wrapper.
function(wb_sanitizer_defaults target)
  if(WB_SANITIZE OR WB_BUILD_FUZZ)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    target_compile_definitions(${target} PRIVATE WB_LSAN_SUPPRESSIONS="${WB_LSAN_SUPPRESSIONS}")
  endif()
endfunction()

# wb_library(name folder [RECURSE] [DEPS libs...] [EXCLUDE files...]): a static library of the
# folder's *.cpp files, less those excluded (given relative to the folder). RECURSE takes the
# subfolders too, except a testing/ folder: test support is a library of its own, which only
# tests and tools link.
function(wb_library name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "^${folder}/(.*/)?testing/")
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# wb_test(name folder [QT] [SERIAL] [DEPS libs...] [FIXTURES names...]): one GoogleTest binary
# from the folder's *.cpp files, each test case registered with CTest. QT tests get the offscreen
# platform; SERIAL tests run with no other test beside them (their timing is what they check).
# Every test case requires the CTest FIXTURES given, so selecting one runs their setup first.
function(wb_test name folder)
  cmake_parse_arguments(ARG "QT;RECURSE;SERIAL" "" "DEPS;ENV;FIXTURES" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  wb_sanitizer_defaults(${name})
  set(env "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime" ${ARG_ENV})
  if(ARG_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
  file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  set(fixtures "")
  if(ARG_FIXTURES)
    set(fixtures " FIXTURES_REQUIRED [==[${ARG_FIXTURES}]==]")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${name}_TESTS)
  # The discovered tests take their properties from a file read after the discovery's: the
  # discovery passes each item of a list on as an argument of its own, so the second of two
  # variables would be read as a property's name and the properties after it lost.
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties}
       "if(DEFINED ${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==]\n"
       "                       TIMEOUT ${WB_TEST_TIMEOUT} RUN_SERIAL ${serial}${fixtures})\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()

# wb_s7_peer(target): gives a test binary the S7 server its link tests talk to, the npm package
# node-snap7 built once into the build tree, and tshark for decoding what went over the wire.
function(wb_s7_peer target)
  find_program(WB_NODE node)
  find_program(WB_NPM npm)
  find_program(WB_TSHARK tshark)
  find_program(WB_TEXT2PCAP text2pcap)
  set(peer_dir ${CMAKE_BINARY_DIR}/s7peer)
  set(peer_module ${peer_dir}/node_modules/node-snap7/build/Release/node_snap7.node)
  # Built, or tried and warned of, once per configure, however many test binaries use it.
  get_property(tried GLOBAL PROPERTY WB_S7PEER_TRIED)
  set_property(GLOBAL PROPERTY WB_S7PEER_TRIED TRUE)
  if(tried)
  elseif(NOT WB_S7_PEER)
    # The tests that need it say why it is missing, from this log.
    if(NOT EXISTS ${peer_module})
      file(WRITE ${peer_dir}/npm-install.log
           "The S7 test peer was not fetched: this build was configured with -DWB_S7_PEER=OFF.\n")
    endif()
  elseif(WB_NODE AND WB_NPM AND NOT EXISTS ${peer_module})
    message(STATUS "Building the S7 test peer (node-snap7) in ${peer_dir}")
    get_filename_component(node_bin ${WB_NODE} DIRECTORY)
    get_filename_component(node_prefix ${node_bin} DIRECTORY)
    file(MAKE_DIRECTORY ${peer_dir})
    file(WRITE ${peer_dir}/package.json "{ \"name\": \"s7peer\", \"private\": true }\n")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env npm_config_nodedir=${node_prefix}
              ${WB_NPM} install --foreground-scripts --no-audit --no-fund node-snap7@1.0.9
      WORKING_DIRECTORY ${peer_dir}
      RESULT_VARIABLE npm_result
      OUTPUT_FILE ${peer_dir}/npm-install.log
      ERROR_FILE ${peer_dir}/npm-install.log)
    if(NOT npm_result EQUAL 0 OR NOT EXISTS ${peer_module})
      message(WARNING "The S7 test peer (node-snap7, from the npm registry) did not build, so the S7 "
                      "link tests will fail; npm's log: ${peer_dir}/npm-install.log")
    endif()
  elseif(NOT WB_NODE OR NOT WB_NPM)
    message(WARNING "No node or npm: the S7 test peer (node-snap7) is not built, and the S7 link "
                    "tests fail saying so. scripts/install-deps.sh installs nodejs and npm.")
  endif()
  set(node "")
  if(WB_NODE)
    set(node ${WB_NODE})
  endif()
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/s7link/S7PeerProcess.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/s7link)
  target_compile_definitions(${target} PRIVATE
    WB_NODE="${node}"
    WB_S7PEER_MODULES="${peer_dir}/node_modules"
    WB_S7PEER_SCRIPT="${CMAKE_SOURCE_DIR}/tests/s7link/s7peer.js"
    WB_S7PEER_LOG="${peer_dir}/npm-install.log"
    WB_TSHARK="${WB_TSHARK}"
    WB_TEXT2PCAP="${WB_TEXT2PCAP}")
endfunction()

# wb_output_test(prefix name target exit [EXPECTED file] [ERROR text] [ARGS args...] [ENV vars...]):
# runs the built `target` with the arguments and compares its standard output with `file` (or,
# without it, expects nothing on standard output and a message on standard error, one that holds
# `text` when given) and its exit status.
function(wb_output_test prefix name target exit)
  cmake_parse_arguments(ARG "" "EXPECTED;ERROR" "ARGS;ENV" ${ARGN})
  string(REPLACE ";" "|" args "${ARG_ARGS}")
  set(expected "")
  if(ARG_EXPECTED)
    set(expected "-DEXPECTED=${ARG_EXPECTED}")
  endif()
  if(ARG_ERROR)
    list(APPEND expected "-DERROR_TEXT=${ARG_ERROR}")
  endif()
  add_test(NAME ${prefix}.${name}
           COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DARGS=${args}" "-DEXIT=${exit}"
                   ${expected} -P ${CMAKE_SOURCE_DIR}/cmake/RunAndCompare.cmake)
  set_tests_properties(${prefix}.${name} PROPERTIES TIMEOUT ${WB_TEST_TIMEOUT})
  if(ARG_ENV)
    set_tests_properties(${prefix}.${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  endif()
endfunction()

# wb_fixture_copies(var folder [files...]): copies the named files of `folder` (all its files but
# CMakeLists.txt when none are named) into the calling folder's build tree, again whenever one
# changes, and sets `var` to the folder of the copies. The programs a test runs are given these
# copies, so nothing a program writes beside what it opened reaches the source tree.
function(wb_fixture_copies var folder)
  set(names ${ARGN})
  if(NOT names)
    file(GLOB paths LIST_DIRECTORIES false CONFIGURE_DEPENDS ${folder}/*)
    foreach(path ${paths})
      get_filename_component(name ${path} NAME)
      if(NOT name STREQUAL "CMakeLists.txt")
        list(APPEND names ${name})
      endif()
    endforeach()
  endif()
  get_filename_component(leaf ${folder} NAME)
  set(copies ${CMAKE_CURRENT_BINARY_DIR}/copies/${leaf})
  foreach(name ${names})
    configure_file(${folder}/${name} ${copies}/${name} COPYONLY)
  endforeach()
  set(${var} ${copies} PARENT_SCOPE)
endfunction()
