# Warnings, sanitizers and the helpers every folder uses to declare its targets.

# The engine's idiom is a family of init(...) overloads per class, so a game class's own init(...)
# hiding the base's is intended, not a slip.
set(CLIENT_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-overloaded-virtual)
if(CLIENT_WERROR)
  list(APPEND CLIENT_WARNINGS -Werror)
endif()

if(CLIENT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every client, engine and shell target gets the same warnings.
function(client_target_defaults target)
  target_compile_options(${target} PRIVATE ${CLIENT_WARNINGS})
endfunction()

# client_library(name SOURCES ... [DEPS ...] [PUBLIC_INCLUDE dir...])
function(client_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_INCLUDE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  client_target_defaults(${name})
  if(ARG_PUBLIC_INCLUDE)
    target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# client_test(name SOURCES ... [DEPS ...]): one GoogleTest program, each case its own ctest entry.
function(client_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  client_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CLIENT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# client_bench(name SOURCES ... [DEPS ...])
function(client_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  client_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# client_fuzzer(name SOURCES ... [DEPS ...]): a libFuzzer target under clang with CLIENT_FUZZ;
# otherwise a program that replays the corpus in fuzz/corpus/<name>, registered as a test.
function(client_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(CLIENT_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(CLIENT_TESTS)
      add_test(NAME fuzz_replay.${name} COMMAND ${name} ${corpus})
    endif()
  endif()
  client_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, in name order, so each area owns its own.
function(client_add_subdirectories)
  file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${entry} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
