# The calculation library for other projects: find_package(tarnwick) and
# target_link_libraries(app tarnwick::core).
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS tarnwick_core EXPORT tarnwickTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES core/include/tarnwick/Calculation.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnwick)
install(EXPORT tarnwickTargets NAMESPACE tarnwick::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnwick)
configure_package_config_file(core/tarnwickConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/tarnwickConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnwick)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tarnwickConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tarnwickConfig.cmake
              ${PROJECT_BINARY_DIR}/tarnwickConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnwick)
