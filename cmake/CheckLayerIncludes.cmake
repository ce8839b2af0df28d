# Run with cmake -P: fails when a subsystem includes a header of a folder above it. The link check
# in pixaro_layer() cannot see this, since every library exports the whole source root and inline
# globals link without their library. PIXARO_SOURCE_DIR defaults to the tree this file is in.
include(${CMAKE_CURRENT_LIST_DIR}/PixaroLayers.cmake)
if(NOT PIXARO_SOURCE_DIR)
  get_filename_component(PIXARO_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
endif()

# app, bench and tests sit on top of every subsystem.
set(order ${PIXARO_LAYERS} app bench tests)

set(violations 0)
foreach(layer IN LISTS PIXARO_LAYERS)
  list(FIND order ${layer} own)
  math(EXPR first_above "${own} + 1")
  list(SUBLIST order ${first_above} -1 above)
  list(JOIN above "|" alternatives)
  set(upward "^[ \t]*#[ \t]*include[ \t]*[\"<]((${alternatives})/[^\">]*)")
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${PIXARO_SOURCE_DIR}
       ${PIXARO_SOURCE_DIR}/${layer}/*.h ${PIXARO_SOURCE_DIR}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${PIXARO_SOURCE_DIR}/${source} hits REGEX "${upward}")
    if(NOT hits)
      continue()
    endif()
    # Only a file that breaks the rule is read line by line, for the line numbers. Characters that
    # would split or bracket a CMake list must not shift the count.
    file(READ ${PIXARO_SOURCE_DIR}/${source} text)
    string(REGEX REPLACE "[][;\\]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${upward}")
        message(NOTICE "${source}:${number}: ${layer}/ includes ${CMAKE_MATCH_1} from a folder above it")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} upward include(s); the layers, lowest first: ${PIXARO_LAYERS}")
endif()
message(STATUS "Every include points downwards; the layers, lowest first: ${PIXARO_LAYERS}")
