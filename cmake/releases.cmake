# SPDX-License-Identifier: GPL-3.0-or-later
# Reads packaging/releases.txt, the program's release history, and sets:
#   RELEASE_DATE        date of the newest release, YYYY-MM-DD
#   RELEASE_DEBIAN_LOG  the history as a Debian changelog
#   RELEASE_RPM_LOG     the history as an RPM %changelog
#   RELEASE_APPSTREAM   the history as AppStream <release> elements
# The newest release must be PROJECT_VERSION, so that the version is set in
# one place and every package and description agrees with it.

set(releases_file ${PROJECT_SOURCE_DIR}/packaging/releases.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases_file})
file(STRINGS ${releases_file} release_lines ENCODING UTF-8)

# Weekday and month names of a date, as Debian and RPM changelogs write them,
# without depending on the build machine's clock or locale.
function(release_date_parts date out_debian out_rpm)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${date}")
    if(NOT CMAKE_MATCH_0)
        message(FATAL_ERROR "${releases_file}: \"${date}\" is not a date YYYY-MM-DD")
    endif()
    set(y ${CMAKE_MATCH_1})
    math(EXPR m "1${CMAKE_MATCH_2} - 100")
    math(EXPR d "1${CMAKE_MATCH_3} - 100")
    # Days since 1970-01-01 in the proleptic Gregorian calendar.
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR mp "${m} + 9")
    else()
        math(EXPR mp "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    math(EXPR seconds "${days} * 86400")
    set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP debian "%a, %d %b %Y 00:00:00 +0000" UTC)
    string(TIMESTAMP rpm "%a %b %d %Y" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
    set(${out_debian} "${debian}" PARENT_SCOPE)
    set(${out_rpm} "${rpm}" PARENT_SCOPE)
endfunction()

set(RELEASE_DATE "")
set(RELEASE_DEBIAN_LOG "")
set(RELEASE_RPM_LOG "")
set(RELEASE_APPSTREAM "")
set(release_version "")

# Writes the release gathered so far into the three histories.
macro(release_flush)
    if(release_version)
        if(NOT debian_items)
            message(FATAL_ERROR "${releases_file}: release ${release_version} lists no changes")
        endif()
        release_date_parts(${release_date} debian_date rpm_date)
        if(RELEASE_DEBIAN_LOG)
            string(APPEND RELEASE_DEBIAN_LOG "\n")
            string(APPEND RELEASE_RPM_LOG "\n")
        endif()
        string(APPEND RELEASE_DEBIAN_LOG
            "${PROJECT_NAME} (${release_version}) unstable; urgency=medium\n\n"
            "${debian_items}\n -- ${release_by}  ${debian_date}\n")
        string(APPEND RELEASE_RPM_LOG
            "* ${rpm_date} ${release_by} - ${release_version}-1\n${rpm_items}")
        string(APPEND RELEASE_APPSTREAM
            "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
            "      <description>\n        <ul>\n${appstream_items}</li>\n        </ul>\n"
            "      </description>\n    </release>\n")
    endif()
endmacro()

foreach(line IN LISTS release_lines)
    string(REPLACE "&" "&amp;" xml_line "${line}")
    string(REPLACE "<" "&lt;" xml_line "${xml_line}")
    string(REPLACE ">" "&gt;" xml_line "${xml_line}")
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    elseif(line MATCHES "^([0-9][0-9.]*) ([0-9-]+) (.+ <.+@.+>)$")
        release_flush()
        set(release_version ${CMAKE_MATCH_1})
        set(release_date ${CMAKE_MATCH_2})
        set(release_by "${CMAKE_MATCH_3}")
        set(debian_items "")
        set(rpm_items "")
        set(appstream_items "")
        if(NOT RELEASE_DATE)
            set(RELEASE_DATE ${release_date})
            if(NOT release_version VERSION_EQUAL PROJECT_VERSION)
                message(FATAL_ERROR "The newest release in ${releases_file} is ${release_version}, "
                                    "but project() says ${PROJECT_VERSION}: add the release.")
            endif()
        endif()
    elseif(line MATCHES "^- (.+)$" AND release_version)
        string(APPEND debian_items "  * ${CMAKE_MATCH_1}\n")
        string(APPEND rpm_items "- ${CMAKE_MATCH_1}\n")
        if(appstream_items)
            string(APPEND appstream_items "</li>\n")
        endif()
        string(REGEX REPLACE "^- " "" xml_line "${xml_line}")
        string(APPEND appstream_items "          <li>${xml_line}")
    elseif(line MATCHES "^  +(.+)$" AND debian_items)
        # A continuation line of the last change.
        string(APPEND debian_items "    ${CMAKE_MATCH_1}\n")
        string(APPEND rpm_items "  ${CMAKE_MATCH_1}\n")
        string(STRIP "${xml_line}" xml_line)
        string(APPEND appstream_items " ${xml_line}")
    else()
        message(FATAL_ERROR "${releases_file}: cannot read the line \"${line}\"")
    endif()
endforeach()
release_flush()
if(NOT RELEASE_DATE)
    message(FATAL_ERROR "${releases_file} names no release")
endif()
