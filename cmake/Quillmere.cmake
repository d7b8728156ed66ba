# Small helpers shared by the folders' CMakeLists.

# quillmere_include_root(TARGET DIRS dir...)
# Gives TARGET an include root of its own in the build tree: a folder holding a link to each of
# the given source folders (relative to the caller's folder) at its path from the project root.
# Code includes "framework/base/draw_helpers.h" and the like; that name resolves only in targets
# that have the owning library among their dependencies, so an include against the direction of
# the libraries fails to build.
function(quillmere_include_root target)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  if("." IN_LIST ARG_DIRS)
    set(ARG_DIRS ".")  # the whole folder, sub-folders included
  endif()
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  # Made afresh at each configure, so a folder taken from a library is gone from its root too
  # (removing a link never touches the folder it points at).
  file(REMOVE_RECURSE "${root}")
  foreach(dir IN LISTS ARG_DIRS)
    get_filename_component(source "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    set(link "${root}/${relative}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${source}" "${link}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# quillmere_library(NAME DIRS dir... DEPS target...)
# A static library made of every .cpp in the given folders (relative to the caller's folder),
# with its own include root (see quillmere_include_root) and its dependencies linked publicly.
function(quillmere_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A library whose folders hold no code yet still has to be a target.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// nothing here yet\n")
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  quillmere_include_root(${name} DIRS ${ARG_DIRS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quillmere_test(NAME DIRS dir... DEPS target... LABELS label... [PROPERTIES name value...])
# One GoogleTest executable from every *_test.cpp in the given folders; PROPERTIES are further
# test properties of every test found in it. Each test is a test of its own for CTest, unless
# QUILLMERE_TEST_SHARDS asks for the program to run in that many shares.
function(quillmere_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;LABELS;PROPERTIES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(QUILLMERE_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quillmere_test_support GTest::gtest
                        GTest::gtest_main GTest::gmock)
  if(QUILLMERE_TEST_SHARDS GREATER 0)
    # The program runs whole, in that many shares (gtest's sharding): one process start per share
    # instead of one per test, which is what a sanitizer run spends most of its time on.
    math(EXPR last "${QUILLMERE_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_share${shard} COMMAND ${name})
      set_tests_properties(${name}_share${shard} PROPERTIES LABELS "${ARG_LABELS}" ${ARG_PROPERTIES})
      set_property(TEST ${name}_share${shard} APPEND PROPERTY ENVIRONMENT
                   "GTEST_TOTAL_SHARDS=${QUILLMERE_TEST_SHARDS}" "GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}" ${ARG_PROPERTIES})
  endif()
  if("unit" IN_LIST ARG_LABELS)
    quillmere_unit_program(${name})
  endif()
endfunction()

# quillmere_unit_program(target...)
# Programs that tests labelled "unit" run; the target quillmere_unit_programs builds them all, so
# the sanitizer build compiles only what its run of the unit label executes. A unit test whose
# program is missing here shows up there as a test that could not run.
function(quillmere_unit_program)
  set_property(GLOBAL APPEND PROPERTY QUILLMERE_UNIT_PROGRAMS ${ARGN})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Embed.cmake)

# quillmere_strict_warnings()
# The game's code and its tests are also held to these, in the folder that calls it and below: a
# name that hides another, and an "else" that reads as if it belonged to the outer "if". The
# build tools are left to -Wall -Wextra.
macro(quillmere_strict_warnings)
  add_compile_options(-Wshadow -Wdangling-else)
endmacro()
