# Build helpers shared by every folder.
#
# One precompiled header (cmake/pch.h) serves the whole tree: qs_pch compiles it once and
# every library of three or more files reuses it. The tests reuse two more that add QtTest
# and GoogleTest, one with the widgets and one without (tests/support). moc runs only where
# a class declares Q_OBJECT.

# lld where it is installed: it links the sanitizer builds' programs several times faster
# than the default linker, and after a one-line change linking is most of the build.
option(QS_LLD "Link with lld when it is installed" ON)
find_program(QS_LLD_LINKER ld.lld)
if(QS_LLD AND QS_LLD_LINKER)
  add_link_options(-fuse-ld=lld)
endif()

# In a Debug build (the sanitizer presets, where the tests are built and run) each room's
# library is shared, and a program is not linked again when only a library it links
# changed: a one-line change in a core links that core's library alone, not the 36
# programs, tests and benchmarks that use it. Every other build links them statically,
# which the launcher's start-up needs (fewer libraries to load and relocate).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QS_LIBRARY_KIND SHARED)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # One folder for them all, which an installed Debug tree also looks in.
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  set(CMAKE_INSTALL_RPATH ${CMAKE_BINARY_DIR}/lib)
else()
  set(QS_LIBRARY_KIND STATIC)
endif()

# Outside Debug builds each function and datum is a section of its own, so that a program
# can be linked without the code nothing calls and with its start code laid out together
# (the launcher's link options, launcher/shell/CMakeLists.txt).
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# Test programs and benchmarks are compiled without optimisation in a Debug build (the
# sanitizer presets build Debug at -O1): the code they exercise keeps the preset's
# flags, and their own long functions of checks compile in about 60 % of the time.
# Every target under tests/ takes it, so that the tests' precompiled headers and their
# users agree.
set(QS_UNOPTIMISED $<$<CONFIG:Debug>:-O0>)

add_library(qs_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(qs_pch PUBLIC Qt6::Core Qt6::Gui)
target_precompile_headers(qs_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(qs_pch PROPERTIES AUTOMOC OFF)

# qs_needs_moc(OUT SOURCES...): TRUE when a source or its header declares Q_OBJECT.
function(qs_needs_moc out)
  set(found FALSE)
  foreach(src ${ARGN})
    get_filename_component(abs ${src} ABSOLUTE)
    string(REGEX REPLACE "\\.cpp$" ".h" header ${abs})
    foreach(file ${abs} ${header})
      if(EXISTS ${file})
        file(STRINGS ${file} hits REGEX "Q_OBJECT")
        if(hits)
          set(found TRUE)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# qs_library(NAME SOURCES... LINKS ...): the library of one room (QS_LIBRARY_KIND).
function(qs_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} ${QS_LIBRARY_KIND} ${ARG_SOURCES})
  # Compiled alike either way, so that the compiler cache and the precompiled header serve.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  qs_needs_moc(moc ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ${moc})
  list(LENGTH ARG_SOURCES count)
  if(count GREATER_EQUAL 3)
    target_precompile_headers(${name} REUSE_FROM qs_pch)
  endif()
endfunction()

# qs_module(NAME SOURCES... LINKS ... [PRIVATE ...]): a module the programs load on first
# use (platform/core/modulefolders.h), lib<NAME>.so beside the programs, so that start-up
# maps none of the libraries it links. Its code is compiled once, into <NAME>_objects,
# which the tests that drive that code directly link. PRIVATE libraries are linked but
# stay out of what those tests compile against (their definitions would keep the tests'
# precompiled headers from being used).
function(qs_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE})
  qs_needs_moc(moc ${ARG_SOURCES})
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC ${moc})
  add_library(${name} MODULE)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  set_target_properties(${name} PROPERTIES PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  # A module may reach the C library only through the libraries it links, so a linker
  # that drops unused libraries would leave libc out of its needs; it names it itself.
  target_link_options(${name} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endfunction()

# qs_test(NAME [CORE | GUI] SOURCES... LINKS ...): one GoogleTest program; ctest lists
# each of its cases, so that a skipped case shows as skipped. The tests of one room's core
# are CORE: they link that core alone, run in a QCoreApplication (GUI: a QGuiApplication,
# for cores that use the system palette or lay out text) and never link the widget
# library, which core_tests_link_no_widgets checks. The others are widget tests on the
# offscreen platform, so they never need a display. Group a room's tests into one program
# per library they test, so that a change to a library relinks only its own tests and the
# programs.
function(qs_test name)
  cmake_parse_arguments(ARG "CORE;GUI;BY_SCRIPT" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Compiled eight files at a time: the tests' precompiled header takes one to two
  # seconds to load in each translation unit. File-local names must differ within a
  # program (shared helpers go in a header).
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # A fixture in a file's unnamed namespace is that file's own; once files are compiled
  # together the compiler would take it for one shared through a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_CORE OR ARG_GUI)
    if(ARG_GUI)
      set(main qs_testmain_gui)
    else()
      set(main qs_testmain_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${main})
    target_precompile_headers(${name} REUSE_FROM qs_testmain_core)
    set_property(GLOBAL APPEND PROPERTY QS_CORE_TESTS ${name})
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} qs_testsupport)
    target_precompile_headers(${name} REUSE_FROM qs_testsupport)
  endif()
  # BY_SCRIPT: a program that needs a peer its script starts first is run by that script only.
  if(ARG_BY_SCRIPT)
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES
      ENVIRONMENT QT_QPA_PLATFORM=offscreen
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
      TIMEOUT 300)
endfunction()

# qs_program(NAME LIBRARY TS QRC START_ORDER FILE): a program of main.cpp over its library,
# with its German translation built into the library and its icons into the program.
# Outside Debug builds it is linked without the code nothing calls, and (by lld) with the
# functions its start runs, listed in FILE, placed together at the front of its code, so
# that a start touches a few neighbouring pages of the program file rather than some on
# every 64 KB of it (the kernel maps the pages around each one read).
# bench/startup/startorder.py writes FILE again after start-up has changed.
function(qs_program name library ts qrc)
  cmake_parse_arguments(ARG "" "START_ORDER" "" ${ARGN})
  qt_add_translations(${library}
    TS_FILES ${PROJECT_SOURCE_DIR}/translations/${ts}
    RESOURCE_PREFIX /i18n
    LRELEASE_OPTIONS -silent)
  add_executable(${name} main.cpp ${PROJECT_SOURCE_DIR}/dist/icons/${qrc})
  set_target_properties(${name} PROPERTIES AUTORCC ON)
  target_link_libraries(${name} PRIVATE ${library})
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_link_options(${name} PRIVATE LINKER:--gc-sections)
    if(ARG_START_ORDER AND QS_LLD AND QS_LLD_LINKER)
      get_filename_component(order ${ARG_START_ORDER} ABSOLUTE)
      target_link_options(${name} PRIVATE
        LINKER:--symbol-ordering-file=${order} LINKER:--no-warn-symbol-ordering)
      set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${order})
    endif()
  endif()
endfunction()
