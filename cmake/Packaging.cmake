# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` installs.

# The changelog's date is in the form of RFC 2822, with its day of the week.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${TALIRO_RELEASE_DATE}")
set(taliro_y ${CMAKE_MATCH_1})
math(EXPR taliro_m "${CMAKE_MATCH_2}")
math(EXPR taliro_d "${CMAKE_MATCH_3}")
# Sakamoto's rule: 0 is Sunday.
set(taliro_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR taliro_index "${taliro_m} - 1")
list(GET taliro_offsets ${taliro_index} taliro_offset)
if(taliro_m LESS 3)
  math(EXPR taliro_y "${taliro_y} - 1")
endif()
math(EXPR taliro_wday
     "(${taliro_y} + ${taliro_y} / 4 - ${taliro_y} / 100 + ${taliro_y} / 400 + ${taliro_offset} + ${taliro_d}) % 7")
set(taliro_days Sun Mon Tue Wed Thu Fri Sat)
set(taliro_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET taliro_days ${taliro_wday} taliro_day_name)
list(GET taliro_months ${taliro_index} taliro_month_name)
set(TALIRO_RELEASE_DATE_RFC2822
    "${taliro_day_name}, ${CMAKE_MATCH_3} ${taliro_month_name} ${CMAKE_MATCH_1} 12:00:00 +0000")

# A packaging revision makes the version a non-native one, whose changelog is
# changelog.Debian.gz.
set(TALIRO_DEBIAN_REVISION 1)
set(TALIRO_DEBIAN_VERSION "${TALIRO_PACKAGE_VERSION}-${TALIRO_DEBIAN_REVISION}")

set(taliro_doc_dir "${CMAKE_BINARY_DIR}/share/doc/taliro")
configure_file(cmake/debian/copyright.in "${taliro_doc_dir}/copyright" @ONLY)
configure_file(cmake/debian/changelog.in "${CMAKE_BINARY_DIR}/debian/changelog.Debian" @ONLY)
find_program(TALIRO_GZIP gzip)
if(TALIRO_GZIP)
  execute_process(COMMAND "${TALIRO_GZIP}" -9 -n -c "${CMAKE_BINARY_DIR}/debian/changelog.Debian"
                  OUTPUT_FILE "${taliro_doc_dir}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)
  install(FILES "${taliro_doc_dir}/changelog.Debian.gz" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/taliro)
endif()
install(FILES "${taliro_doc_dir}/copyright" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/taliro)
install(FILES cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME taliro)

set(CPACK_PACKAGE_NAME taliro)
set(CPACK_PACKAGE_VENDOR "Velmora Software Solutions")
set(CPACK_PACKAGE_CONTACT "${TALIRO_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${TALIRO_PACKAGE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "register of a household's income and expenses")
set(CPACK_PACKAGE_INSTALL_DIRECTORY taliro)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TALIRO_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALIRO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TALIRO_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TALIRO_HOMEPAGE}")
endif()
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Taliro keeps the register of a household's or a small business's income and
expenses in one document file: a category tree, currencies besides the base
currency, and the operations with their payments. The main window filters
them by period, type, category, currency and paid state and shows their
totals; reports print or go to PDF. The interface is Bulgarian.

taliro-cli reads, checks, converts and adds to the documents from scripts.")
# The libraries come from the programs themselves; the platform plugins (the window system),
# the report's and the chart's font are loaded at run time. Qt's own Bulgarian texts (of the
# standard dialogs) are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
