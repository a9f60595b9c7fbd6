# SPDX-License-Identifier: GPL-3.0-or-later
# How the test executables compile. The test files themselves need neither
# optimisation nor debug information (the code they drive is in the libraries,
# built with the tree's own flags), and every one of them includes <QtTest>,
# whose QtCore alone takes seconds to parse: so they build at -O0 without -g
# and share one precompiled <QtTest>, made once for the tests on QtCore and
# once for those that link the windows (qtest.h differs with QtWidgets).
# _FORTIFY_SOURCE (part of Debian's hardening flags) needs optimisation, so it
# is switched off for the test files alone. QtTest defines the test's own
# source and build folder, which differ from folder to folder and would make
# the shared header unusable; only QFINDTESTDATA reads them, which no test
# uses (the tests find their files through paths of their own).
set(ZENSORIA_TEST_COMPILE_OPTIONS -O0 -g0 -U_FORTIFY_SOURCE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
# Tests whose own code does the heavy work (plain reference evaluations that
# try every choice of courses) run several times longer at -O0 than they take
# to compile optimised: they keep the tree's flags, without the shared header.
set(ZENSORIA_OPTIMIZED_TESTS tst_abipro2010_optimum tst_abipro2010_reference)
option(ZENSORIA_TEST_PCH "Precompile <QtTest> once for all test files" ON)

# Whether target (or anything it links, at any depth) links QtWidgets.
function(zensoria_links_widgets out)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      set(lib ${aliased})
    endif()
    if(lib STREQUAL "Qt6::Widgets")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    get_target_property(imported ${lib} IMPORTED)
    if(NOT imported)
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND pending ${deps})
      endif()
    endif()
  endwhile()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# The two holders of the precompiled header; the tests reuse theirs.
function(zensoria_test_pch_holder name)
  add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TestPch.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
  target_compile_options(${name} PRIVATE ${ZENSORIA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} PRIVATE <QtTest>)
endfunction()
if(ZENSORIA_TEST_PCH)
  zensoria_test_pch_holder(zensoria_test_pch)
  if(TARGET Qt6::Widgets)
    zensoria_test_pch_holder(zensoria_test_pch_widgets Qt6::Widgets)
  endif()
endif()

# Called for every test executable with the libraries it links. gold links
# the tests in a third of the time the default linker takes (the libraries
# carry debug information); the programs keep the default one.
function(zensoria_test_build name)
  target_link_options(${name} PRIVATE -fuse-ld=gold)
  if(name IN_LIST ZENSORIA_OPTIMIZED_TESTS)
    return()
  endif()
  target_compile_options(${name} PRIVATE ${ZENSORIA_TEST_COMPILE_OPTIONS})
  if(ZENSORIA_TEST_PCH)
    # AUTOMOC's file of a test is empty (the test includes its .moc itself):
    # reading the precompiled header would cost more than it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    zensoria_links_widgets(widgets ${ARGN})
    if(widgets)
      target_precompile_headers(${name} REUSE_FROM zensoria_test_pch_widgets)
    else()
      target_precompile_headers(${name} REUSE_FROM zensoria_test_pch)
    endif()
  endif()
endfunction()
