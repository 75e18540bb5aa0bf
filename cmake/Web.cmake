# The browser build (emcmake): WebAssembly with WebGL 2. The libraries come from the prefix that
# scripts/install-web-deps builds; the header-only ones (GLM, nlohmann-json, stb) are Debian's own,
# seen through links so that the rest of /usr/include stays out of the cross build.
set(ZUDAV_WEB_PREFIX "" CACHE PATH "The libraries built for the web (scripts/install-web-deps prints it)")
if(NOT EXISTS "${ZUDAV_WEB_PREFIX}/done")
  message(FATAL_ERROR "ZUDAV_WEB_PREFIX must name the folder scripts/install-web-deps printed")
endif()
set(ZUDAV_BENCH OFF)

set(headers ${CMAKE_BINARY_DIR}/system-headers)
foreach(dir glm nlohmann stb)
  file(MAKE_DIRECTORY ${headers})
  if(NOT EXISTS ${headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${headers}/${dir} SYMBOLIC)
  endif()
endforeach()

# Exceptions are the game's way of reporting bad data; WebAssembly's own kind keeps them cheap.
# libc++ 13 keeps the coroutine library under std::experimental (Platform/Core/Coroutine.h).
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions)

set(lib ${ZUDAV_WEB_PREFIX}/lib)
set(ZUDAV_SYSTEM_INCLUDES ${headers} ${headers}/stb ${ZUDAV_WEB_PREFIX}/include/SDL2
    ${ZUDAV_WEB_PREFIX}/include/bullet ${ZUDAV_WEB_PREFIX}/include/recastnavigation
    ${ZUDAV_WEB_PREFIX}/include/freetype2 ${ZUDAV_WEB_PREFIX}/include)
set(ZUDAV_SYSTEM_LIBRARIES
    ${lib}/libBulletCollision.a ${lib}/libLinearMath.a
    ${lib}/libDetourTileCache.a ${lib}/libDetourCrowd.a ${lib}/libDetour.a ${lib}/libRecast.a
    ${lib}/libSDL2.a ${lib}/libfreetype.a ${lib}/libpng16.a ${lib}/libz.a
    ${lib}/libvorbisfile.a ${lib}/libvorbis.a ${lib}/libogg.a)
# The asset package is mounted here (see zudav_web_package).
set(ZUDAV_ASSETS_DIR /Assets)

# The page (web/), the script and the wasm, and the asset package: the game's Assets/ with every
# sound as Ogg Vorbis (tools/web-assets) and the fonts the desktop finds through fontconfig.
function(zudav_web_package target)
  set(out ${CMAKE_BINARY_DIR})
  set(staged ${CMAKE_BINARY_DIR}/package)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/*)
  add_custom_command(
    OUTPUT ${out}/zudav.data ${out}/zudav-data.js
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-package ${CMAKE_SOURCE_DIR}/Assets ${staged}
    COMMAND python3 /usr/share/emscripten/tools/file_packager.py ${out}/zudav.data --preload ${staged}@/
            --js-output=${out}/zudav-data.js --no-node > /dev/null
    DEPENDS ${assets} ${CMAKE_SOURCE_DIR}/scripts/web-package
    COMMENT "Packing the assets for the web")
  add_custom_target(zudav_web_assets ALL DEPENDS ${out}/zudav.data ${out}/zudav-data.js)
  configure_file(${CMAKE_SOURCE_DIR}/Platform/Web/index.html ${out}/index.html COPYONLY)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  target_link_options(${target} PRIVATE
      -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
      -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -lidbfs.js
      -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]
      # SDL's sound starts the browser's audio on the first touch, click or key with this.
      -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/Platform/Web/library-functions.json
      --pre-js ${CMAKE_SOURCE_DIR}/Platform/Web/storage.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/Platform/Web/storage.js)
endfunction()
