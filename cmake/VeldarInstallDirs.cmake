# Where `cmake --install` puts the suite under the prefix given at configure
# time (CMAKE_INSTALL_PREFIX, /usr/local unless told), as a Debian system
# keeps them: bin/veldar, the render module in lib/veldar/, the sample
# registers in share/veldar/, the guide in share/doc/veldar/ and the manual
# page in share/man/man1/.
include(GNUInstallDirs)
set(VELDAR_INSTALL_MODULEDIR "lib/veldar" CACHE STRING
    "Folder of the render module under the prefix (or absolute)")
set(VELDAR_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/veldar")

# The executable looks for its module from its own folder, so that the
# installed tree works wherever it lands (a package unpacked into a scratch
# root, a prefix moved): the module folder as seen from the binary folder.
if(IS_ABSOLUTE "${VELDAR_INSTALL_MODULEDIR}")
  set(VELDAR_MODULE_DIR_FROM_BINDIR "${VELDAR_INSTALL_MODULEDIR}")
else()
  file(RELATIVE_PATH VELDAR_MODULE_DIR_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
       "${CMAKE_INSTALL_PREFIX}/${VELDAR_INSTALL_MODULEDIR}")
endif()
