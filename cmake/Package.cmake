# The release package, made by CPack (scripts/package): the player's zip with
# the DLL, tollvane-bests.exe, the licences and a read-me, every text file
# with Windows line endings; the debug zip with Tollvane.dll.debug; a SHA-256 file beside each
# (scripts/package adds the list of the files' own SHA-256).
set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
file(READ ${CMAKE_SOURCE_DIR}/packaging/README.txt.in readme)
string(CONFIGURE "${readme}" readme @ONLY)
# The title's rule as long as the title, whatever the length of the version.
string(FIND "${readme}" "\n" title_end)
string(SUBSTRING "${readme}" 0 ${title_end} title)
string(LENGTH "${title}" title_length)
string(REPEAT "=" ${title_length} rule)
string(REGEX REPLACE "^([^\n]*)\n=+\n" "\\1\n${rule}\n" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${PACKAGE_FILES}/README.txt "${readme}")
# Every text file of the zip with Windows line endings, the notices too.
function(tollvane_text_file source name)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PACKAGE_FILES}/${name} "${text}")
endfunction()
tollvane_text_file(${CMAKE_SOURCE_DIR}/LICENSE LICENSE.txt)
# The notices of the runtime libraries linked in statically, as the
# toolchain's packages ship them.
tollvane_text_file(/usr/share/doc/gcc-mingw-w64-base/copyright NOTICE-gcc-runtime.txt)
tollvane_text_file(/usr/share/doc/mingw-w64-common/copyright NOTICE-mingw-w64-runtime.txt)

install(TARGETS Tollvane tollvane-bests RUNTIME DESTINATION . COMPONENT player)
install(FILES ${PACKAGE_FILES}/README.txt ${PACKAGE_FILES}/LICENSE.txt ${PACKAGE_FILES}/NOTICE-gcc-runtime.txt
              ${PACKAGE_FILES}/NOTICE-mingw-w64-runtime.txt DESTINATION . COMPONENT player)
install(FILES ${CMAKE_BINARY_DIR}/Tollvane.dll.debug DESTINATION . COMPONENT debug)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tollvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(TOLLVANE_DIST ${CMAKE_SOURCE_DIR}/dist CACHE PATH "Where scripts/package puts the release")
set(CPACK_PACKAGE_DIRECTORY ${TOLLVANE_DIST})
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL player debug)
set(CPACK_ARCHIVE_PLAYER_FILE_NAME Tollvane-${PROJECT_VERSION}-win32)
set(CPACK_ARCHIVE_DEBUG_FILE_NAME Tollvane-${PROJECT_VERSION}-win32-debug)
include(CPack)
