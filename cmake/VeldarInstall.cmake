# What `cmake --install` installs (folders from VeldarInstallDirs.cmake),
# and the manual page veldar(1), made from the program's own --help by
# scripts/make-manpage (help2man).
install(TARGETS veldar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS veldar_render LIBRARY DESTINATION ${VELDAR_INSTALL_MODULEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/sample_register.json
              ${PROJECT_SOURCE_DIR}/data/current_register.json
        DESTINATION ${VELDAR_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Instrumented builds (sanitizers, fuzzing) are for tests, not for
# installing: they make no page.
if(VELDAR_SANITIZE OR VELDAR_FUZZ OR VELDAR_TSAN)
  return()
endif()
find_program(HELP2MAN_EXECUTABLE help2man)
if(NOT HELP2MAN_EXECUTABLE)
  message(WARNING "help2man not found: the manual page veldar.1 is not made nor installed "
                  "(scripts/ensure-deps installs it)")
  return()
endif()
set(VELDAR_MANPAGE ${CMAKE_BINARY_DIR}/veldar.1)
add_custom_command(
  OUTPUT ${VELDAR_MANPAGE}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-manpage $<TARGET_FILE:veldar>
          ${PROJECT_SOURCE_DIR}/docs/veldar.h2m ${VELDAR_MANPAGE}
  DEPENDS veldar ${PROJECT_SOURCE_DIR}/scripts/make-manpage ${PROJECT_SOURCE_DIR}/docs/veldar.h2m
  COMMENT "Making the manual page veldar.1 from veldar --help"
  VERBATIM)
add_custom_target(veldar_manpage ALL DEPENDS ${VELDAR_MANPAGE})
install(FILES ${VELDAR_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
