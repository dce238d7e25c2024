# Warnings, sanitizers and the helpers every folder uses to declare its targets.

# The engine's idiom is a family of init(...) overloads per class, so a game class's own init(...)
# hiding the base's is intended, not a slip.
set(CLIENT_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-overloaded-virtual)
if(CLIENT_WERROR)
  list(APPEND CLIENT_WARNINGS -Werror)
endif()

# Thin archives: a static library refers to its object files instead of holding a second copy.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(CLIENT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every library a fuzz target links carries libFuzzer's coverage counters, so the fuzzer sees the
# parsers it drives, not only its harness. Only the fuzz programs link libFuzzer's main.
if(CLIENT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every client, engine and shell target gets the same warnings.
function(client_target_defaults target)
  target_compile_options(${target} PRIVATE ${CLIENT_WARNINGS})
endfunction()

# client_library(name SOURCES ... [DEPS ...] [PUBLIC_INCLUDE dir...] [TOOL]): a static library of
# the client (engine, shell, game) or, with TOOL, of the test tools, which never join the client.
function(client_library name)
  cmake_parse_arguments(ARG "TOOL" "" "SOURCES;DEPS;PUBLIC_INCLUDE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(NOT ARG_TOOL)
    set_property(GLOBAL APPEND PROPERTY CLIENT_RUNTIME_LIBRARIES ${name})
  endif()
  client_target_defaults(${name})
  if(ARG_PUBLIC_INCLUDE)
    target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  # The areas call each other in cycles; the linker walks the cycle this many times, enough for
  # a call that is only pulled in by the last pass.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# With CLIENT_SHARED_RUNTIME every client library is also linked whole into one shared library,
# client_runtime, and programs link that instead of the static libraries. The sanitizer build uses
# it: each of its test programs would otherwise carry its own instrumented copy of the whole client.
function(client_runtime_library)
  if(NOT CLIENT_SHARED_RUNTIME)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY CLIENT_RUNTIME_LIBRARIES)
  add_library(client_runtime SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  client_target_defaults(client_runtime)
  set(archives)
  foreach(library ${libraries})
    list(APPEND archives $<TARGET_FILE:${library}>)
    target_include_directories(client_runtime INTERFACE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(client_runtime INTERFACE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  add_dependencies(client_runtime ${libraries})
  target_link_libraries(client_runtime PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive
    ${TOLUA_LIBRARY})
  # What the client's libraries call outside; programs may call these directly too.
  target_link_libraries(client_runtime PUBLIC dep::threads dep::zlib dep::libdeflate dep::curl dep::png dep::jpeg
    dep::expat dep::jsoncpp dep::minizip dep::luajit dep::speex dep::speexdsp dep::egl dep::glesv2 dep::freetype
    dep::sdl2)
endfunction()

# client_link(target scope deps...): target_link_libraries, with the client libraries replaced by
# client_runtime when it exists.
function(client_link target scope)
  set(deps)
  get_property(libraries GLOBAL PROPERTY CLIENT_RUNTIME_LIBRARIES)
  foreach(dep ${ARGN})
    if(CLIENT_SHARED_RUNTIME AND (dep STREQUAL "engine" OR dep IN_LIST libraries))
      list(APPEND deps client_runtime)
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES deps)
  target_link_libraries(${target} ${scope} ${deps})
endfunction()

# client_test(name SOURCES ... [DEPS ...]): one GoogleTest program, each case its own ctest entry.
function(client_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  client_target_defaults(${name})
  client_link(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CLIENT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Listing a sanitizer build's tests is quick alone but slow on a loaded machine.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 300 PROPERTIES TIMEOUT 120)
endfunction()

# A program that runs inside the live world (fuzz/support/LiveWorld.h): the sources' and the
# build's resource roots, and the generated packages, logo and animation data the world's root copies.
function(client_uses_live_world name)
  target_compile_definitions(${name} PRIVATE CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CLIENT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/support)
  add_dependencies(${name} desktop_packages desktop_splash_logo desktop_animdata)
endfunction()

# client_bench(name SOURCES ... [DEPS ...])
function(client_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  client_target_defaults(${name})
  client_link(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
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
    set_property(GLOBAL APPEND PROPERTY CLIENT_FUZZ_TARGETS ${name})
  else()
    # libFuzzer needs the parser's own sources compiled into the target for their coverage; the
    # replayer takes them from the client's libraries instead, so they are not linked twice.
    if(CLIENT_SHARED_RUNTIME)
      set(client_sources ${ARG_SOURCES})
      list(FILTER client_sources INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/(engine|shell|src)/")
      if(client_sources)
        list(FILTER ARG_SOURCES EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/(engine|shell|src)/")
        list(APPEND ARG_DEPS engine)
      endif()
    endif()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(CLIENT_TESTS)
      add_test(NAME fuzz_replay.${name} COMMAND ${name} ${corpus})
    endif()
  endif()
  client_target_defaults(${name})
  client_link(${name} PRIVATE ${ARG_DEPS})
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
