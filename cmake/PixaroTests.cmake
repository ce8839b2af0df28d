# One QtTest executable per module, run by CTest on the offscreen platform with a 1024 x 768
# screen at 96 dpi, the C.UTF-8 locale and a private HOME and XDG folders per test.
set(PIXARO_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
find_program(PIXARO_WESTON weston)

# XVFB: the test needs a real X server (real wheel and keyboard input through xdotool); it runs
# under its own Xvfb of the same size instead of the offscreen platform.
# WESTON: the test runs on Qt's Wayland platform under its own headless Weston; left out when weston
# is not installed.
# SCREEN: another screen size, WIDTHxHEIGHT, with its cmake/offscreen-WIDTHxHEIGHT.json.
# EXECUTABLE: run the executable of another test (built with its own sources) on this test's screen.
# The highest layer among a test's libraries; the form table stands on the shell.
function(pixaro_test_top_layer result libs)
  set(best -1)
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^pixaro_" "" layer ${lib})
    if(layer STREQUAL "formtable")
      set(layer shell)
    endif()
    list(FIND PIXARO_LAYERS ${layer} place)
    if(place GREATER best)
      set(best ${place})
    endif()
  endforeach()
  if(best EQUAL -1)
    message(FATAL_ERROR "no layer among the test libraries ${libs}")
  endif()
  list(GET PIXARO_LAYERS ${best} top)
  set(${result} ${top} PARENT_SCOPE)
endfunction()

function(pixaro_add_test name)
  cmake_parse_arguments(ARG "XVFB;WESTON" "SCREEN;EXECUTABLE" "SOURCES;LIBS" ${ARGN})
  if(ARG_WESTON AND NOT PIXARO_WESTON)
    return()
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1024x768)
  endif()
  set(screen_config ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/offscreen-${ARG_SCREEN}.json)
  if(NOT EXISTS ${screen_config})
    message(FATAL_ERROR "${name}: no screen configuration ${screen_config}")
  endif()
  if(ARG_EXECUTABLE)
    set(executable ${ARG_EXECUTABLE})
  else()
    set(executable ${name})
    add_executable(${name} ${ARG_SOURCES})
    pixaro_test_top_layer(top "${ARG_LIBS}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} pixaro_testsupport Qt6::Test)
    list(FIND PIXARO_LAYERS ${top} place)
    list(FIND PIXARO_LAYERS framework framework_place)
    list(FIND PIXARO_LAYERS widgets widgets_place)
    if(place GREATER_EQUAL widgets_place)
      target_link_libraries(${name} PRIVATE pixaro_testsupport_widgets)
    elseif(place GREATER_EQUAL framework_place)
      target_link_libraries(${name} PRIVATE pixaro_testsupport_framework)
    endif()
    # Last, after the fixture that calls it.
    target_link_libraries(${name} PRIVATE pixaro_testreset_${top})
  endif()
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 ${ARG_SCREEN}x24 -dpi 96" $<TARGET_FILE:${executable}>)
    set(platform "xcb")
  elseif(ARG_WESTON)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/under-weston.sh $<TARGET_FILE:${executable}>)
    set(platform "wayland")
  else()
    add_test(NAME ${name} COMMAND ${executable})
    set(platform "offscreen:configfile=${screen_config}")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};LSAN_OPTIONS=suppressions=${PIXARO_LSAN_SUPPRESSIONS};LC_ALL=C.UTF-8;HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;XDG_CURRENT_DESKTOP="
    FIXTURES_REQUIRED pixaro_testhome
    TIMEOUT 300)
endfunction()
