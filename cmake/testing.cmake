# SPDX-License-Identifier: MIT
# How tests join CTest. Every CTest name begins with its subsystem and a dot
# ("model.", "gui.", ...), so that a run reads by part and `ctest -R ^model\.`
# picks one.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Qt tests run headless and keep Qt's runtime folder inside the build tree.
set(ORV_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/xdg-runtime)
file(MAKE_DIRECTORY ${ORV_TEST_RUNTIME_DIR})
file(CHMOD ${ORV_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ORV_QT_TEST_ENV "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ORV_TEST_RUNTIME_DIR}")

# Registers each case of a GoogleTest executable as "<subsystem>.<Suite>.<Case>".
# Parameters show in a name only through the suite's own name generator, never
# as the bytes of a struct. Further arguments go to gtest_discover_tests.
function(orv_gtest target subsystem)
  gtest_discover_tests(${target} TEST_PREFIX "${subsystem}." NO_PRETTY_TYPES NO_PRETTY_VALUES
                       DISCOVERY_TIMEOUT 60 ${ARGN})
endfunction()

# Registers a Qt Test executable as the one test "<subsystem>.<name>".
function(orv_qt_test target subsystem name timeout)
  add_test(NAME ${subsystem}.${name} COMMAND ${target})
  set_tests_properties(${subsystem}.${name} PROPERTIES ENVIRONMENT "${ORV_QT_TEST_ENV}" TIMEOUT ${timeout})
endfunction()

# A misuse that must not compile: `source` fails to compile with ORV_MISUSE
# defined ("<subsystem>.misuse_does_not_compile.<name>") and compiles without
# it, which shows that the failure comes from the misuse and not from the setup.
function(orv_misuse_test subsystem name source)
  set(compile ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only
              -I${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  add_test(NAME ${subsystem}.misuse_does_not_compile.${name} COMMAND ${compile} -DORV_MISUSE)
  set_tests_properties(${subsystem}.misuse_does_not_compile.${name} PROPERTIES WILL_FAIL TRUE)
  add_test(NAME ${subsystem}.misuse_does_not_compile.${name}_control COMMAND ${compile})
endfunction()

# The sources of `libraries`, into `out`: a test that counts the work of the
# code compiles them once more with ORV_COUNT_WORK, so that normal builds
# carry no counting at all.
function(orv_counted_sources out)
  set(sources)
  foreach(library ${ARGN})
    get_target_property(dir ${library} SOURCE_DIR)
    get_target_property(library_sources ${library} SOURCES)
    foreach(source ${library_sources})
      list(APPEND sources ${dir}/${source})
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
