# Build helpers shared by every folder.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers and ccache get along only with these sloppiness settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

set(CV_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# cv_library(<name> SOURCES ... [DEPS ...] [PCH core|gui|none])
# One static library per folder. PCH picks the Qt headers to precompile.
function(cv_library name)
  cmake_parse_arguments(A "" "PCH" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  cv_pch(${name} "${A_PCH}")
endfunction()

# Each kind of precompiled header is built once, by a small holder target, and every target
# of that kind reuses it: one header per target cost most of a clean build.
function(cv_pch_holder kind)
  set(holder cv_pch_${kind})
  if(TARGET ${holder})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/generated/pch_${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the ${kind} precompiled header.\n")
  add_library(${holder} OBJECT ${source})
  target_compile_options(${holder} PRIVATE ${CV_WARNINGS})
  if(kind STREQUAL "gui")
    target_link_libraries(${holder} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    target_precompile_headers(${holder} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
  elseif(kind STREQUAL "test")
    target_link_libraries(${holder} PRIVATE Qt6::Core GTest::gtest)
    target_precompile_headers(${holder} PRIVATE <gtest/gtest.h> <QtCore/QtCore>)
  else()
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    target_precompile_headers(${holder} PRIVATE <QtCore/QtCore>)
  endif()
endfunction()

function(cv_pch target kind)
  if(kind STREQUAL "none")
    return()
  elseif(NOT kind STREQUAL "gui" AND NOT kind STREQUAL "test")
    set(kind core)
  endif()
  cv_pch_holder(${kind})
  target_precompile_headers(${target} REUSE_FROM cv_pch_${kind})
endfunction()

# cv_test(<name> SOURCES ... DEPS ... [LABELS unit|db|gui|pg ...])
# A GoogleTest executable whose cases CTest lists when it runs them.
function(cv_test name)
  if(NOT CARROVELOX_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} cv_test_support GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  cv_pch(${name} test)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${A_LABELS}" TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# cv_benchmark(<name> SOURCES ... DEPS ...)
function(cv_benchmark name)
  if(NOT CARROVELOX_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# cv_server_module(<target> <name>): a subsystem's server library whose .cpp announces
# CV_SERVER_MODULE(<name>, ...). cv_server_modules (made after every folder) calls them all.
function(cv_server_module target name)
  set_property(GLOBAL APPEND PROPERTY CV_SERVER_MODULE_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY CV_SERVER_MODULE_NAMES ${name})
endfunction()

function(cv_make_server_modules)
  get_property(targets GLOBAL PROPERTY CV_SERVER_MODULE_TARGETS)
  get_property(names GLOBAL PROPERTY CV_SERVER_MODULE_NAMES)
  list(SORT names)
  set(decls "")
  set(calls "")
  foreach(n IN LISTS names)
    string(APPEND decls "void cv_server_module_${n}(cv::appserver::Server &, cv::appserver::DbService *);\n")
    string(APPEND calls "    cv_server_module_${n}(server, database);\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/generated/ServerModules.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Written by the build: every announced server module.\n#include \"appserver/Modules.h\"\n\n${decls}\nvoid cv::appserver::registerServerModules(Server &server, DbService *database)\n{\n    (void)server;\n    (void)database;\n${calls}}\n")
  add_library(cv_server_modules STATIC ${file})
  target_include_directories(cv_server_modules PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(cv_server_modules PUBLIC cv_appserver ${targets})
endfunction()
