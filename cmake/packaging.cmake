# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian and RPM packages: `cpack` in the build folder writes both.
# Every package carries the licences: the Debian one in its machine-readable
# copyright file (the GPL's text is in /usr/share/common-licenses there), the
# RPM one the GPL's text itself; both carry NOTICES.txt, the third-party
# material inside the program with its licences, and the release history as
# a changelog (Debian: changelog.gz, RPM: in the package's header).

include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/releases.cmake)

# rpmbuild comes with Debian's rpm package; without it cpack writes the .deb.
find_program(RPMBUILD_EXECUTABLE rpmbuild)
if(RPMBUILD_EXECUTABLE)
    set(CPACK_GENERATOR DEB RPM)
else()
    set(CPACK_GENERATOR DEB)
    message(STATUS "rpmbuild not found: cpack writes the Debian package only (install rpm for both)")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(package_description
    "Ученик выбирает один из трёх уровней сложности и отвечает на десять\n"
    "вопросов с вариантами ответов A–D, у каждого из которых есть рисунок с\n"
    "данными задачи, а в конце программа показывает школьную оценку от 2 до 5.")
string(CONCAT package_description ${package_description})
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# Both packages: the notices.
install(FILES ${PROJECT_SOURCE_DIR}/NOTICES.txt DESTINATION ${doc_dir})

# Debian: copyright file and compressed changelog, only in the .deb.
set(debian_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
file(WRITE ${debian_changelog} "${RELEASE_DEBIAN_LOG}")
execute_process(COMMAND gzip -9 -n -f ${debian_changelog} COMMAND_ERROR_IS_FATAL ANY)
# Its upstream contact and source only where the build sets a contact address
# and a homepage.
if(THERMAL_QUIZ_CONTACT)
    set(COPYRIGHT_CONTACT "Upstream-Contact: ${THERMAL_QUIZ_NAME} <${THERMAL_QUIZ_CONTACT}>\n")
else()
    set(COPYRIGHT_CONTACT "")
endif()
if(THERMAL_QUIZ_HOMEPAGE)
    set(COPYRIGHT_SOURCE "Source: ${THERMAL_QUIZ_HOMEPAGE}\n")
else()
    set(COPYRIGHT_SOURCE "")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${debian_changelog}.gz
        DESTINATION ${doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${PROJECT_NAME} COMPONENT debian EXCLUDE_FROM_ALL)

# RPM: the GPL's text where RPM systems keep licences.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME}
        COMPONENT rpm EXCLUDE_FROM_ALL)

# cpack reads this for each generator and adds that generator's component.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/cpack-per-generator.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "\
if(CPACK_GENERATOR STREQUAL \"DEB\")
    set(CPACK_INSTALL_CMAKE_PROJECTS \"${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/\")
elseif(CPACK_GENERATOR STREQUAL \"RPM\")
    set(CPACK_INSTALL_CMAKE_PROJECTS \"${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${PROJECT_BINARY_DIR};${PROJECT_NAME};rpm;/\")
endif()
")

# Debian
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${package_description}")

# RPM
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later AND OFL-1.1")
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching")
set(CPACK_RPM_PACKAGE_URL "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${package_description}")
# No /usr/lib/.build-id links: the package holds the same files as the .deb.
# A packager only where the build names a maintainer or a contact.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
if(QUIZ_PACKAGE_MAINTAINER)
    string(PREPEND CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${QUIZ_PACKAGE_MAINTAINER}\n")
endif()
set(rpm_changelog ${PROJECT_BINARY_DIR}/packaging/rpm-changelog)
file(WRITE ${rpm_changelog} "${RELEASE_RPM_LOG}")
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
set(CPACK_RPM_USER_FILELIST
    "%doc ${CPACK_PACKAGING_INSTALL_PREFIX}/${doc_dir}/NOTICES.txt"
    "%license ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME}/LICENSE")
# Folders that belong to the system, not to this package.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/licenses
    /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1
    /usr/share/icons /usr/share/icons/hicolor)
foreach(size 16x16 24x24 32x32 48x48 64x64 128x128 256x256 scalable)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
         /usr/share/icons/hicolor/${size} /usr/share/icons/hicolor/${size}/apps)
endforeach()
