# `make package` (cpack): tamblo_<version>_amd64.deb, everything under /usr (the autostart entry
# in /etc/xdg). Library dependencies come from dpkg-shlibdeps (the xcb and JPEG plugins ship in
# libqt6gui6); the recommendations are what the driver loads or starts by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamblo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tamblo developers <tamblo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "driver program of the Ostrel USB gaming mouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Sets the six buttons, the DPI levels, the LED mode, the wheel and the\n\
pointer speed of the Ostrel gaming mouse in five stored configurations, and\n\
records, edits, imports and exports keyboard-and-mouse macros. It stays in\n\
the notification area and performs the functions the mouse hands back to it.\n\
A udev rule gives the user at the seat access to the mouse and to uinput,\n\
and starts the driver when the mouse is plugged in.")
# Absolute destinations (the autostart entry) land inside the package, not on this machine; with
# DESTDIR staging, CPACK_INSTALL_PREFIX is the prefix the install rules see.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/debian/postinst ${CMAKE_SOURCE_DIR}/packaging/debian/postrm
    ${CMAKE_SOURCE_DIR}/packaging/debian/conffiles)
include(CPack)
