# `cpack -G DEB` in a build folder: the Debian package veldar_VERSION_ARCH.deb
# of what `cmake --install` installs. A package installs under /usr, where
# Debian keeps what its packages bring (/usr/local is the administrator's);
# the installed veldar finds its module from its own folder, so the same
# build serves both. dpkg-shlibdeps (dpkg-dev) names the libraries the
# executable and the module need; the PDF writer needs the DejaVu fonts too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veldar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VELDAR developers <veldar@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fixed-asset depreciation suite")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The package's long description, under the summary line.
set(CPACK_PACKAGE_DESCRIPTION
    "VELDAR keeps up to five sets of books per asset (IRS, internal, state and
two of the company's own), runs the depreciation with its expense report,
projects depreciation over the assets' lives, reports quarterly acquisitions
for the 40 % test and records disposals, on the data diskettes of the DOS
programs it rebuilds, byte for byte. The guide is
/usr/share/doc/veldar/guide.md; veldar demo makes a demo installation.")
include(CPack)
