# Where a Linux desktop finds the program: executables, desktop entry, metainfo and icons,
# all under the program's desktop id.
include(GNUInstallDirs)
set(TARNWICK_DESKTOP_ID org.fendrel.Tarnwick)
install(TARGETS tarnwick tarnwick-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnwick-cli-draw RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarnwick)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNWICK_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNWICK_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/128.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TARNWICK_DESKTOP_ID}.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${TARNWICK_DESKTOP_ID}-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME ${TARNWICK_DESKTOP_ID}.png)
