# What `cmake --install` puts where, and the Debian package CPack makes of it (scripts/package).
# The layout is the one Debian's games use: the executable in bin, the assets under
# share/games/zudav (ZUDAV_INSTALL_ASSETSDIR, where the game looks for them from its executable),
# and the desktop's entry, icons, metainfo and manual page where the desktop and man look.

# The AppStream id wants a reverse domain name; it is the homepage's.
set(ZUDAV_APP_ID org.example.zudav)
set(ZUDAV_HOMEPAGE https://example.org/zudav)
set(ZUDAV_MAINTAINER "The Zudav developers <zudav@example.org>")
set(ZUDAV_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}/zudav)
set(ZUDAV_ASSETS_PATH ${CMAKE_INSTALL_PREFIX}/${ZUDAV_INSTALL_ASSETSDIR})
set(ZUDAV_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ZUDAV_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS zudav RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manifest is the generators' record and the icons are the desktop's; the game reads neither.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Assets/ DESTINATION ${ZUDAV_INSTALL_ASSETSDIR}
        PATTERN MANIFEST.md EXCLUDE PATTERN Icons EXCLUDE)

# The entry names the executable by its full path: Debian's games are in /usr/games, which is not
# on every PATH.
configure_file(${ZUDAV_PACKAGING}/zudav.desktop.in ${ZUDAV_PACKAGING_OUT}/${ZUDAV_APP_ID}.desktop @ONLY)
install(FILES ${ZUDAV_PACKAGING_OUT}/${ZUDAV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ZUDAV_PACKAGING}/zudav.metainfo.xml.in ${ZUDAV_PACKAGING_OUT}/${ZUDAV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZUDAV_PACKAGING_OUT}/${ZUDAV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size the icon generator made (tools/art/icon.py), each into its place in the hicolor theme.
file(GLOB ZUDAV_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/Icons/zudav_*.png)
foreach(icon IN LISTS ZUDAV_ICONS)
  string(REGEX MATCH "zudav_([0-9]+)\\.png$" _ ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
          RENAME zudav.png)
endforeach()

# Manual pages and changelogs are installed compressed; -n leaves the time out, so the same text
# gives the same file. The changelog's one entry is this version's, dated as released.
execute_process(COMMAND date -R -u -d ${ZUDAV_RELEASE_DATE} OUTPUT_VARIABLE ZUDAV_RELEASE_TIME
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ZUDAV_COMPRESSED)
foreach(page zudav.6 changelog)
  configure_file(${ZUDAV_PACKAGING}/${page}.in ${ZUDAV_PACKAGING_OUT}/${page} @ONLY)
  add_custom_command(OUTPUT ${ZUDAV_PACKAGING_OUT}/${page}.gz
                     COMMAND gzip -9n -c ${ZUDAV_PACKAGING_OUT}/${page} > ${ZUDAV_PACKAGING_OUT}/${page}.gz
                     DEPENDS ${ZUDAV_PACKAGING_OUT}/${page})
  list(APPEND ZUDAV_COMPRESSED ${ZUDAV_PACKAGING_OUT}/${page}.gz)
endforeach()
add_custom_target(zudav_manual ALL DEPENDS ${ZUDAV_COMPRESSED})
install(FILES ${ZUDAV_PACKAGING_OUT}/zudav.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZUDAV_PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zudav)
install(FILES ${ZUDAV_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zudav)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zudav)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZUDAV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person school horror game")
set(CPACK_PACKAGE_DESCRIPTION "You walk the halls of a large, empty school collecting notebooks.
From the third one on, Velko, the teacher, hunts you by sound and by sight.
Six other school characters get in the way, items in five slots help, and the
exits open only when you have enough notebooks. Story and endless modes, in
English and Turkish, with captions and gamepad support.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZUDAV_HOMEPAGE})
# The libraries the executable links are found by dpkg-shlibdeps; what it opens at run time is not:
# the OpenGL driver and the font (fontconfig looks for "DejaVu Sans").
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
include(CPack)
