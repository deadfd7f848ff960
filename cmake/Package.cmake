# `make package` (cpack): tamblo_<version>_amd64.deb, everything under /usr (the autostart entry
# in /etc/xdg). Library dependencies come from dpkg-shlibdeps; the rest are plugins and programs
# the driver loads or starts by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamblo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tamblo developers <tamblo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "driver program of the Ostrel USB gaming mouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Sets the six buttons, the DPI levels, the LED mode, the wheel and the pointer speed of the\n\
Ostrel gaming mouse in five stored configurations, and records, edits, imports and exports\n\
keyboard-and-mouse macros. It stays in the notification area and performs the functions the\n\
mouse hands back to it. A udev rule gives the user at the seat access to the mouse and to uinput,\n\
and starts the driver when the mouse is plugged in.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Absolute destinations (the autostart entry) land inside the package, not on this machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/debian/postinst ${CMAKE_SOURCE_DIR}/packaging/debian/postrm
    ${CMAKE_SOURCE_DIR}/packaging/debian/conffiles)
include(CPack)
