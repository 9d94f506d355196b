# Build helpers shared by every folder.

include(CheckLinkerFlag)

# ccache is optional: the first build of a clone is cheap enough without it. With it, paths
# are hashed relative to the checkout, so a second clone on the same machine hits the cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers and ccache get along only with these sloppiness settings.
  set(CV_CCACHE_ENV
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${CV_CCACHE_ENV} ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${CV_CCACHE_ENV} ${CCACHE_PROGRAM})
  # clang stamps its precompiled headers with the time, which ccache would take for a change.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# The default linker took seven times the CPU of mold or lld on the test programs; mold was
# the faster of the two.
set(CV_LINKER mold CACHE STRING "Linker for -fuse-ld= (mold, lld, gold or empty for the default)")
if(CV_LINKER)
  check_linker_flag(CXX "-fuse-ld=${CV_LINKER}" CV_HAVE_LINKER_${CV_LINKER})
  if(CV_HAVE_LINKER_${CV_LINKER})
    add_link_options("-fuse-ld=${CV_LINKER}")
  else()
    message(STATUS "Linker ${CV_LINKER} not found; using the default linker")
  endif()
endif()

# Every test case runs as a program of its own, so a program's start is paid thousands of times
# a run: libraries it calls nothing of are not loaded nor relocated.
add_link_options(LINKER:--as-needed)

# Unity builds share the headers' parsing between the sources of a target; files in one batch
# share a translation unit, so names in anonymous namespaces must differ between them.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  # Measured on the shell's 43 sources: 255 s of CPU one by one, 77 s in eights, 52 s in
  # sixteens, 39 s in thirty-twos; sixteen keeps a one-file change from recompiling a folder.
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# The whole Qt modules as one precompiled header cost more to map into every compile than they
# saved. The Qt classes most sources include still pay, mostly in the test files, which are
# compiled one by one: a clean build took 15.0 CPU minutes with them, 23.0 without.
set(CV_PCH narrow CACHE STRING "Precompiled Qt headers: none, narrow (the classes most sources include) or full")

set(CV_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The test sources are most of a clean build, and optimising them bought nothing: they spend
# their time in the (optimised) product code, the database and the GUI. Unoptimised, the
# largest batch of test sources compiled in 14 s of CPU instead of 29.
set(CV_TEST_OPTIMIZE -O0 CACHE STRING "Optimisation flags of the test sources (empty: the build type's)")

# -O3 cost 12 to 18% more compile time than -O2 on our sources (a screen batch 21.7 s against
# 19.3 s, a layout batch 19.2 s against 16.2 s) and bought nothing the benchmarks could see.
foreach(cfg RELEASE RELWITHDEBINFO)
  string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_${cfg} "${CMAKE_CXX_FLAGS_${cfg}}")
endforeach()

# Print-layout tables are data built once and read a field at a time while a page is laid out:
# -O1 compiles them in half the time of -O2 (a batch of bill layouts: 8.9 s against 16.2 s).
set(CV_TABLES_OPTIMIZE -O1 CACHE STRING "Optimisation flags of the layout-table libraries (empty: the build type's)")

# A subsystem's screens (its libraries on the widgets' precompiled header, outside platform/ and
# shell/) spend their time in Qt and the database, not in their own code; -O1 compiles their
# batches 10 to 15% faster than -O2 (a screen batch 12.3 s against 14.6 s of CPU).
set(CV_SCREENS_OPTIMIZE -O1 CACHE STRING "Optimisation flags of the subsystems' screen libraries (empty: the build type's)")

# Most of a subsystem's screen, layout-table and server libraries' compile is the optimiser's and
# the code generator's, and -O1 spares little of it: a server batch took 16.5 s of CPU at -O2,
# 14.4 at -O1, 5.8 unoptimised, of which 2.5 are the parsing. Their time at run time is Qt's and
# the database's, so those no benchmark measures compile unoptimised (the 99 of them: 274 s of CPU
# in a clean build instead of 644; the suite's programs took 5 to 6% more CPU); those a benchmark names
# keep the flags above (the build type's for a server library), so the figures stay the product's.
set(CV_UNMEASURED_OPTIMIZE -O0 CACHE STRING "Optimisation flags of the subsystems' screen, layout-table and server libraries no benchmark measures (empty: as those a benchmark measures)")

# cv_library(<name> SOURCES ... [DEPS ...] [PCH core|gui|none] [TABLES])
# One static library per folder. PCH picks the Qt headers to precompile; TABLES marks a
# library of print-layout tables (compiled with CV_TABLES_OPTIMIZE, or CV_UNMEASURED_OPTIMIZE).
function(cv_library name)
  cmake_parse_arguments(A "TABLES" "PCH" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Whether a benchmark measures the library is known once every folder is in (cv_optimise_libraries).
  set(kind "")
  if(A_TABLES)
    set(kind tables)
  elseif(A_PCH STREQUAL "gui" AND NOT folder MATCHES "^(platform|shell)(/|$)")
    set(kind screens)
  elseif(name MATCHES "_server$" AND NOT folder MATCHES "^(platform|appserver|shell)(/|$)")
    set(kind services)
  endif()
  if(kind)
    set_target_properties(${name} PROPERTIES CV_OPTIMISE_KIND ${kind} CV_PCH_KIND "${A_PCH}")
    set_property(GLOBAL APPEND PROPERTY CV_OPTIMISED_LIBRARIES ${name})
  else()
    cv_pch(${name} "${A_PCH}")
  endif()
endfunction()

# Called once every folder is in: the optimisation of each subsystem library cv_library marked,
# by whether a benchmark names it, and the precompiled header that goes with it.
function(cv_optimise_libraries)
  get_property(libraries GLOBAL PROPERTY CV_OPTIMISED_LIBRARIES)
  get_property(measured GLOBAL PROPERTY CV_BENCHMARKED)
  foreach(name IN LISTS libraries)
    get_target_property(kind ${name} CV_OPTIMISE_KIND)
    get_target_property(pch ${name} CV_PCH_KIND)
    if(kind STREQUAL "tables")
      set(flags "${CV_TABLES_OPTIMIZE}")
    elseif(kind STREQUAL "screens")
      set(flags "${CV_SCREENS_OPTIMIZE}")
    else()
      set(flags "")
    endif()
    if(NOT name IN_LIST measured AND NOT CV_UNMEASURED_OPTIMIZE STREQUAL "")
      set(flags "${CV_UNMEASURED_OPTIMIZE}")
    endif()
    if(flags)
      # Not in Debug: everything is unoptimised there, precompiled headers included.
      target_compile_options(${name} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:${flags}>")
    endif()
    cv_pch(${name} "${pch}" "${flags}")
  endforeach()
endfunction()

# Each kind of precompiled header is built once, by a small holder target, and every target
# of that kind reuses it: one header per target cost most of a clean build. clang refuses a
# header built optimised to an unoptimised source and the other way round, so targets compiled
# at an optimisation of their own (<flags>, outside Debug) that is not -O1 to -O3 get a holder
# built so.
function(cv_pch_holder kind holder flags)
  if(TARGET ${holder})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/generated/${holder}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the ${kind} precompiled header.\n")
  add_library(${holder} OBJECT ${source})
  target_compile_options(${holder} PRIVATE ${CV_WARNINGS})
  if(flags)
    target_compile_options(${holder} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:${flags}>")
  endif()
  # "full": the whole Qt modules; "narrow": the classes most sources include.
  set(core <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
           <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile>)
  set(gui_narrow <QtGui/QKeyEvent>
      <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QPushButton>
      <QtWidgets/QToolButton> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QComboBox>
      <QtWidgets/QCheckBox> <QtWidgets/QTableView> <QtWidgets/QHeaderView> <QtWidgets/QTabWidget>
      <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QFormLayout>)
  if(kind STREQUAL "gui")
    target_link_libraries(${holder} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    if(CV_PCH STREQUAL "full")
      target_precompile_headers(${holder} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
    else()
      target_precompile_headers(${holder} PRIVATE ${core} ${gui_narrow})
    endif()
  elseif(kind STREQUAL "test")
    # Every test links the test support, so every test source sees its include paths and
    # definitions, which the header must be built with.
    target_link_libraries(${holder} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest cv_test_support)
    # Its users are compiled so, and a precompiled header serves only the same options.
    target_compile_options(${holder} PRIVATE ${CV_TEST_OPTIMIZE})
    # Test sources are compiled a file or two at a time, so each parsed the widgets and the
    # data, remote and server headers again: with them here ten sampled test sources took
    # 19.2 s of CPU instead of 28.2 (22.3 with the widgets alone), tests without widgets no more.
    set(project_headers
      "${CMAKE_SOURCE_DIR}/platform/data/ClientDataSet.h" "${CMAKE_SOURCE_DIR}/platform/data/DataPacket.h"
      "${CMAKE_SOURCE_DIR}/platform/data/Provider.h" "${CMAKE_SOURCE_DIR}/platform/remote/ConnectionBroker.h"
      "${CMAKE_SOURCE_DIR}/platform/ui/MessageSink.h" "${CMAKE_SOURCE_DIR}/shell/Config.h"
      "${CMAKE_SOURCE_DIR}/appserver/db/Database.h" "${CMAKE_SOURCE_DIR}/appserver/Server.h"
      "${CMAKE_SOURCE_DIR}/tests/support/ServerFixture.h" "${CMAKE_SOURCE_DIR}/tests/support/TestEnv.h")
    if(CV_PCH STREQUAL "full")
      target_precompile_headers(${holder} PRIVATE <gtest/gtest.h> <QtCore/QtCore> <QtGui/QtGui>
        <QtWidgets/QtWidgets> ${project_headers})
    else()
      target_precompile_headers(${holder} PRIVATE <gtest/gtest.h> ${core} <QtCore/QTemporaryDir>
        ${gui_narrow} <QtWidgets/QDateEdit> ${project_headers})
    endif()
  else()
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    if(CV_PCH STREQUAL "full")
      target_precompile_headers(${holder} PRIVATE <QtCore/QtCore>)
    else()
      target_precompile_headers(${holder} PRIVATE ${core})
    endif()
  endif()
endfunction()

# cv_pch(<target> <kind> [<flags>]): <flags>, the target's own optimisation outside Debug.
function(cv_pch target kind)
  if(NOT CV_PCH MATCHES "^(full|narrow)$" OR kind STREQUAL "none")
    return()
  elseif(NOT kind STREQUAL "gui" AND NOT kind STREQUAL "test")
    set(kind core)
  endif()
  # ARGV2 unset would be the caller's own
  set(flags "")
  if(ARGC GREATER 2)
    set(flags "${ARGV2}")
  endif()
  set(holder cv_pch_${kind})
  # (a Debug build compiles everything unoptimised, so one holder serves)
  if(flags MATCHES "^ *-O[123] *$" OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(flags "")
  elseif(flags)
    string(MAKE_C_IDENTIFIER "${flags}" suffix)
    string(REGEX REPLACE "^_+|_+$" "" suffix "${suffix}")
    set(holder ${holder}_${suffix})
  endif()
  cv_pch_holder(${kind} ${holder} "${flags}")
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# cv_test(<name> SOURCES ... DEPS ... [LABELS unit|db|gui|pg ...])
# GoogleTest cases that CTest lists and runs one by one. Linking a program per test file was
# most of a clean build, so the cases of a folder (with its sub-folders) that share the same
# labels go into one program, tests/cv_tests_<folder>_<labels>. <name> stays a target (an
# object library of its sources) so that its compile definitions and dependencies still apply
# to those sources alone.
function(cv_test name)
  if(NOT CARROVELOX_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  cv_test_program(program "${A_LABELS}")

  # A source two tests of one program share (a fixture) is compiled once, with the first.
  get_property(taken TARGET ${program} PROPERTY CV_TEST_SOURCES)
  set(sources "")
  set(needs_moc OFF)
  foreach(source IN LISTS A_SOURCES)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(path IN_LIST taken)
      continue()
    endif()
    list(APPEND sources ${path})
    set_property(TARGET ${program} APPEND PROPERTY CV_TEST_SOURCES ${path})
    if(EXISTS ${path})
      file(STRINGS ${path} qobject REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
      if(qobject)
        set(needs_moc ON)
      endif()
    endif()
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/generated/cv_test_nothing.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "// Every source of this test is already in its program.\n")
  endif()

  add_library(${name} OBJECT ${sources})
  set_property(TARGET ${name} PROPERTY CV_OF_TESTS ON)
  target_link_libraries(${name} PUBLIC ${A_DEPS} cv_test_support GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${CV_WARNINGS} ${CV_TEST_OPTIMIZE})
  # A moc step per test would cost more than the few tests that need one.
  set_target_properties(${name} PROPERTIES AUTOMOC ${needs_moc} AUTORCC OFF)
  cv_pch(${name} test)
  target_link_libraries(${program} PRIVATE ${name})
  set_property(TARGET ${name} PROPERTY CV_TEST_PROGRAMS ${program})
  set_property(TARGET ${name} PROPERTY CV_TEST_OWN_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY CV_TEST_OBJECTS ${name})
endfunction()

# One test on both engines: <name> on SQLite (label db) and on the test command's PostgreSQL
# cluster (label pg). Its objects are compiled once and linked into both programs of the folder;
# each program answers cv::test::onPostgres() for its engine.
function(cv_test_both_engines name)
  if(NOT CARROVELOX_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  cv_test_program(db_program db)
  cv_test_program(pg_program pg)
  get_property(taken_db TARGET ${db_program} PROPERTY CV_TEST_SOURCES)
  get_property(taken_pg TARGET ${pg_program} PROPERTY CV_TEST_SOURCES)
  set(new_db "")
  set(new_pg "")
  foreach(source IN LISTS A_SOURCES)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT path IN_LIST taken_db)
      list(APPEND new_db ${path})
    endif()
    if(NOT path IN_LIST taken_pg)
      list(APPEND new_pg ${path})
    endif()
  endforeach()
  cv_test(${name} SOURCES ${A_SOURCES} DEPS ${A_DEPS} LABELS db)
  if(new_db STREQUAL new_pg)
    set_property(TARGET ${pg_program} APPEND PROPERTY CV_TEST_SOURCES ${new_pg})
    target_link_libraries(${pg_program} PRIVATE ${name})
    set_property(TARGET ${name} APPEND PROPERTY CV_TEST_PROGRAMS ${pg_program})
  else()
    # A fixture one program already took with another test: the sources are compiled again.
    cv_test(${name}Pg SOURCES ${A_SOURCES} DEPS ${A_DEPS} LABELS pg)
  endif()
endfunction()

# The program a folder's tests with these labels join, made with its CTest discovery on the
# first test that needs it.
function(cv_test_program out labels)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # The folder of the list the directory belongs to (billoflading/printouts is its own).
  set(folder "")
  foreach(candidate IN LISTS CARROVELOX_FOLDERS)
    string(LENGTH "${candidate}" length)
    string(LENGTH "${folder}" best)
    if((here STREQUAL candidate OR here MATCHES "^${candidate}/") AND length GREATER best)
      set(folder ${candidate})
    endif()
  endforeach()
  if(NOT folder)
    set(folder ${here})
  endif()
  string(JOIN _ suffix ${labels})
  string(MAKE_C_IDENTIFIER "cv_tests_${folder}_${suffix}" program)
  set(${out} ${program} PARENT_SCOPE)
  if(TARGET ${program})
    return()
  endif()
  add_executable(${program})
  set_property(TARGET ${program} PROPERTY CV_OF_TESTS ON)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(labels STREQUAL "pg")
    target_link_libraries(${program} PRIVATE cv_test_engine_pg)
  else()
    target_link_libraries(${program} PRIVATE cv_test_engine_sqlite)
  endif()
  gtest_discover_tests(${program}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# cmake/tests-alone.txt: test sources that cannot share a translation unit with the other tests
# of their program, one a line: they define a name at file scope (a helper, a constant, a member of
# an anonymous namespace) that another test of the program defines too, or use one another defines.
# Their tests keep their own libraries, compiled as before (one source by itself also keeps
# __FILE__ the absolute path some tests find their reference files by). A new test that collides
# with another fails to compile with a redefinition or an ambiguity, and is renamed or listed there.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/tests-alone.txt CV_TEST_SOURCES_ALONE REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests-alone.txt)

# Each test source compiled by itself parsed the same headers and instantiated the same templates
# as every other test of its program: the 13 screen tests of registers took 18.8 s of CPU one by
# one, 7.5 s in one batch. Called once every folder is in, it moves the sources of each test whose
# settings are the common ones (no definitions, options, include folders or moc of its own) into one
# unity-built object library per program (per pair of programs, for a test on both engines); a test
# with settings of its own keeps its sources. <name> stays a target, with no objects.
option(CV_MERGE_TESTS "Compile the tests of a program in unity batches (OFF: each test's sources by themselves)" ON)
function(cv_merge_tests)
  if(NOT CARROVELOX_TESTS OR NOT CV_MERGE_TESTS)
    return()
  endif()
  get_property(objects GLOBAL PROPERTY CV_TEST_OBJECTS)
  set(empty ${CMAKE_BINARY_DIR}/generated/cv_test_merged.h)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// This test's sources are compiled with the other tests of its program.\n")
  # what a merged library is compiled with, to compare each test's own settings against
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/cv_test_reference.cpp CONTENT "// Never built.\n")
  add_library(cv_test_reference OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/generated/cv_test_reference.cpp)
  target_compile_options(cv_test_reference PRIVATE ${CV_WARNINGS} ${CV_TEST_OPTIMIZE})
  set_property(TARGET cv_test_reference PROPERTY CV_OF_TESTS ON)
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES COMPILE_FEATURES)
    get_target_property(value cv_test_reference ${property})
    if(NOT value)
      set(value "")
    endif()
    set(reference_${property} "${value}")
  endforeach()
  # the folders find the test library for themselves; the merged libraries are made here
  find_package(Qt6 COMPONENTS Test)
  set(sources_alone "")
  foreach(source IN LISTS CV_TEST_SOURCES_ALONE)
    list(APPEND sources_alone ${CMAKE_SOURCE_DIR}/${source})
  endforeach()
  foreach(name IN LISTS objects)
    get_target_property(automoc ${name} AUTOMOC)
    get_target_property(programs ${name} CV_TEST_PROGRAMS)
    get_target_property(sources ${name} CV_TEST_OWN_SOURCES)
    get_target_property(current ${name} SOURCES)
    get_target_property(dir ${name} SOURCE_DIR)
    set(own OFF)
    if(automoc OR NOT sources OR NOT current STREQUAL sources OR sources MATCHES "/cv_test_nothing\\.cpp$")
      set(own ON)
    endif()
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES COMPILE_FEATURES)
      get_target_property(value ${name} ${property})
      if(NOT value)
        set(value "")
      endif()
      if(NOT "${value}" STREQUAL "${reference_${property}}")
        set(own ON)
      endif()
    endforeach()
    foreach(source IN LISTS sources)
      # a source listed alone stays in its test's own library, compiled as before
      if(NOT source MATCHES "\\.(cpp|cc|cxx|h|hpp)$" OR NOT EXISTS ${source} OR source IN_LIST sources_alone)
        set(own ON)
      endif()
      foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES GENERATED
                       SKIP_UNITY_BUILD_INCLUSION OBJECT_DEPENDS)
        get_source_file_property(value ${source} DIRECTORY ${dir} ${property})
        if(value)
          set(own ON)
        endif()
      endforeach()
    endforeach()
    get_target_property(deps ${name} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      # a target only the test's own folder sees (an imported one it found for itself)
      if(dep MATCHES "^\\$<|^::@" OR (dep MATCHES "::" AND NOT TARGET ${dep}))
        set(own ON)
      endif()
    endforeach()
    if(own)
      continue()
    endif()
    list(SORT programs)
    string(JOIN _ group ${programs})
    set(group ${group}_sources)
    if(NOT TARGET ${group})
      add_library(${group} OBJECT)
      set_property(TARGET ${group} PROPERTY CV_OF_TESTS ON)
      target_compile_options(${group} PRIVATE ${CV_WARNINGS} ${CV_TEST_OPTIMIZE})
      set_target_properties(${group} PROPERTIES AUTOMOC OFF AUTORCC OFF)
      cv_pch(${group} test)
      foreach(program IN LISTS programs)
        target_link_libraries(${program} PRIVATE ${group})
      endforeach()
    endif()
    target_link_libraries(${group} PUBLIC ${deps})
    target_sources(${group} PRIVATE ${sources})
    set_property(TARGET ${name} PROPERTY SOURCES ${empty})
    set_property(TARGET ${name} PROPERTY LINKER_LANGUAGE CXX)
  endforeach()
endfunction()

# cv_benchmark(<name> SOURCES ... DEPS ...)
function(cv_benchmark name)
  # QT_MAIN: the benchmark lays out widgets or pages and takes the offscreen application's main
  cmake_parse_arguments(A "QT_MAIN" "" "SOURCES;DEPS" ${ARGN})
  # the libraries it measures, which keep their optimisation (cv_optimise_libraries) whether the
  # benchmarks are built or not
  set_property(GLOBAL APPEND PROPERTY CV_BENCHMARKED ${A_DEPS})
  if(NOT CARROVELOX_BENCHMARKS)
    return()
  endif()
  if(A_QT_MAIN)
    list(APPEND A_SOURCES ${CMAKE_SOURCE_DIR}/tests/support/BenchMainDaTela.cpp)
    list(APPEND A_DEPS Qt6::Widgets)
  endif()
  add_executable(${name} ${A_SOURCES})
  set_property(TARGET ${name} PROPERTY CV_OF_TESTS ON)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  # A benchmark's batch parsed the Qt headers for 2.5 to 3 of its 5 to 8 s of CPU. The header is
  # the product's own (the build type's optimisation), so the code measured is compiled the same.
  if(A_QT_MAIN)
    cv_pch(${name} gui)
  else()
    cv_pch(${name} core)
  endif()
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
    string(APPEND calls "        {\"${n}\", cv_server_module_${n}},\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/generated/ServerModules.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Written by the build: every announced server module.\n#include \"appserver/Modules.h\"\n\n${decls}\nvoid cv::appserver::registerServerModules(Server &server, DbService *database)\n{\n    startServerModules(server, database, {\n${calls}    });\n}\n")
  add_library(cv_server_modules STATIC ${file})
  target_include_directories(cv_server_modules PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(cv_server_modules PUBLIC cv_appserver ${targets})
endfunction()

# The official XML schema packages the system ships for its installations' "Esquemas" folder;
# the fiscal code and its tests validate against them.
set(CV_SCHEMAS_DIR "${CMAKE_SOURCE_DIR}/fiscaldocs/esquemas")

# Every target the tree's folders declare, folder by folder from the root.
function(cv_targets_of_tree out)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(targets "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(sub DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND dirs ${sub})
    list(APPEND targets ${here})
  endwhile()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A target with AUTOMOC on pays a scan of its sources and a compile of what moc wrote even when
# nothing needs moc: 225 of 287 targets had nothing, 0.6 s of a clean build each. Called once
# every folder is in, it turns AUTOMOC off where no source, nor the header AUTOMOC pairs with a
# source, names a moc macro or includes a moc output. A source not written yet (but rcc's) keeps
# it on.
function(cv_automoc_where_needed)
  cv_targets_of_tree(targets)
  set(moc_regex "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include [\"<][^\">]*(moc_[^\">]*\\.cpp|\\.moc)[\">]")
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(base ${target} SOURCE_DIR)
    set(needed OFF)
    foreach(source IN LISTS sources)
      # rcc's output (the resource object libraries) never needs moc
      if(source MATCHES "^\\$<" OR source MATCHES "/qrc_[^/]*\\.cpp$")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${base})
      get_filename_component(ext ${path} LAST_EXT)
      if(NOT ext MATCHES "^\\.(c|cc|cpp|cxx|h|hh|hpp|hxx)$")
        continue()
      endif()
      set(candidates ${path})
      if(ext MATCHES "^\\.(c|cc|cpp|cxx)$")
        get_filename_component(dir ${path} DIRECTORY)
        get_filename_component(stem ${path} NAME_WLE)
        foreach(suffix .h .hh .hpp .hxx _p.h)
          list(APPEND candidates ${dir}/${stem}${suffix})
        endforeach()
      endif()
      foreach(file IN LISTS candidates)
        string(MD5 key "${file}")
        if(NOT DEFINED cv_moc_${key})
          if(file STREQUAL path AND NOT EXISTS ${file})
            set(cv_moc_${key} ON)
          elseif(EXISTS ${file})
            file(STRINGS ${file} hit REGEX "${moc_regex}" LIMIT_COUNT 1)
            if(hit)
              set(cv_moc_${key} ON)
            else()
              set(cv_moc_${key} OFF)
            endif()
          else()
            set(cv_moc_${key} OFF)
          endif()
        endif()
        if(cv_moc_${key})
          set(needed ON)
          break()
        endif()
      endforeach()
      if(needed)
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
    endif()
  endforeach()
endfunction()

# The folder of CARROVELOX_LAYERS a directory of the tree belongs to (the longest that holds it).
function(cv_layer_of out dir)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${dir})
  set(folder "")
  foreach(candidate IN LISTS CARROVELOX_LAYERS)
    string(LENGTH "${candidate}" length)
    string(LENGTH "${folder}" best)
    if((here STREQUAL candidate OR here MATCHES "^${candidate}/") AND length GREATER best)
      set(folder ${candidate})
    endif()
  endforeach()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Writes each link of a product target to another product target of the tree, one a line:
# "<folder> <target> <folder of the dependency> <dependency>", for the folder-order test. Tests
# and benchmarks put several rooms together on purpose and are left out, as are the build's own
# holders at the root (the server modules' list, the precompiled headers).
function(cv_write_folder_links file)
  cv_targets_of_tree(targets)
  set(lines "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(of_tests ${target} CV_OF_TESTS)
    if(of_tests OR type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY" OR target MATCHES "^cv_pch_")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    cv_layer_of(folder ${source_dir})
    if(NOT folder OR source_dir MATCHES "/(tests|bench)(/|$)" AND NOT folder MATCHES "^(tests/|apps/tests)")
      continue()
    endif()
    get_target_property(deps ${target} LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(dep IN LISTS deps)
      if(dep MATCHES "^\\$<" OR NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(imported ${dep} IMPORTED)
      get_target_property(dep_of_tests ${dep} CV_OF_TESTS)
      if(imported OR dep_of_tests OR dep MATCHES "^cv_pch_")
        continue()
      endif()
      get_target_property(dep_dir ${dep} SOURCE_DIR)
      cv_layer_of(dep_folder ${dep_dir})
      if(dep_folder AND NOT dep_folder STREQUAL folder)
        string(APPEND lines "${folder} ${target} ${dep_folder} ${dep}\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
endfunction()
