# Read by cpack for each generator.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "A Debian package installs under /usr: configure the build with "
                        "-DCMAKE_INSTALL_PREFIX=/usr first (scripts/package.sh does), not "
                        "${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
