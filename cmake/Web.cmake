# The browser build: the game compiled to WebAssembly by Debian's emscripten,
# against the libraries scripts/web-deps.sh built from Debian's sources into
# PELLO_WEB_PREFIX. No tests, no tools, no benchmarks: the data the game reads
# (committed and generated assets, fonts) is packed by web.sh.
set(PELLO_WEB_PREFIX "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Where web-deps.sh installed the browser libraries")
if(NOT EXISTS "${PELLO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${PELLO_WEB_PREFIX}: run scripts/web-deps.sh first (./web.sh does)")
endif()
# ccache does not know emcc's settings; em++ compiles without it.
set(CMAKE_CXX_COMPILER_LAUNCHER "")
set(CMAKE_C_COMPILER_LAUNCHER "")

# Debian's header-only JSON library, reached through a folder holding only it:
# the host's /usr/include must not mix with the browser's C library.
set(PELLO_WEB_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${PELLO_WEB_HOST_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${PELLO_WEB_HOST_INCLUDE}/nlohmann" SYMBOLIC)

add_library(pello_web_libs INTERFACE)
target_include_directories(pello_web_libs SYSTEM INTERFACE
  "${CMAKE_SOURCE_DIR}/cmake/web-include" "${PELLO_WEB_PREFIX}/include/SDL2" "${PELLO_WEB_PREFIX}/include" "${PELLO_WEB_HOST_INCLUDE}")
# Order matters for static archives: users before what they use.
foreach(lib SDL2_ttf harfbuzz freetype SDL2_image box2d vorbisfile vorbis ogg SDL2)
  target_link_libraries(pello_web_libs INTERFACE "${PELLO_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()
# The game uses exceptions; SDL's own emscripten code replaces emscripten's SDL 1 library.
target_compile_options(pello_web_libs INTERFACE -fexceptions -sUSE_SDL=0 -Wno-deprecated-experimental-coroutine)
target_link_options(pello_web_libs INTERFACE -fexceptions -sUSE_SDL=0)

set(PELLO_VERSION_DEFINE "PELLO_VERSION=\"${PROJECT_VERSION}\"")
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
add_library(pello_platform OBJECT ${PLATFORM_SOURCES})
target_include_directories(pello_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(pello_platform PUBLIC pello_web_libs)
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/runtime/Runtime.cpp PROPERTIES COMPILE_DEFINITIONS "${PELLO_VERSION_DEFINE}")

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/playerdata/*.cpp ${CMAKE_SOURCE_DIR}/frontend/*.cpp
  ${CMAKE_SOURCE_DIR}/gameframe/*.cpp ${CMAKE_SOURCE_DIR}/finish/*.cpp ${CMAKE_SOURCE_DIR}/games/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/app/main\\.cpp$")
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/app/web/.*")
add_library(pello_game OBJECT ${GAME_SOURCES})
target_link_libraries(pello_game PUBLIC pello_platform)
# The games' enumeration and table, written from assets/games.json as for the desktop.
include(${CMAKE_SOURCE_DIR}/playerdata/GameTable.cmake)
target_include_directories(pello_game PUBLIC ${PELLO_GAME_TABLE_DIR})

add_executable(pello ${CMAKE_SOURCE_DIR}/app/web/WebMain.cpp)
target_link_libraries(pello PRIVATE pello_game pello_platform)
set_target_properties(pello PROPERTIES SUFFIX ".js")
target_link_options(pello PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString
  -sEXPORTED_FUNCTIONS=_main,_pello_dump,_pello_world_to_screen
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  # SDL's emscripten code calls two library functions of emscripten's (named
  # in a file: their names begin with a dollar sign).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
  "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js")
set_property(TARGET pello APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js")
