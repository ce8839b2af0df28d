# One QtTest executable per module, run by CTest on the offscreen platform with a 1024 x 768
# screen at 96 dpi, the C.UTF-8 locale and a private HOME and XDG folders per test.
set(PIXARO_SCREEN_CONFIG ${CMAKE_CURRENT_LIST_DIR}/offscreen-1024x768.json)

function(pixaro_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} pixaro_testsupport Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PIXARO_SCREEN_CONFIG};LC_ALL=C.UTF-8;HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;XDG_CURRENT_DESKTOP="
    FIXTURES_REQUIRED pixaro_testhome
    TIMEOUT 300)
endfunction()
