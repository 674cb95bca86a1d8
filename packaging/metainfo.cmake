# AppStream metadata for software centres. Its release is the changelog's
# newest entry, which must be the project's version.
# Reverse-DNS, lower case, on a domain kept for examples.
set(TARVELO_APPSTREAM_ID org.example.tarvelo)
set(TARVELO_HOMEPAGE https://www.tarvelo.example/)

file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog_newest_version LIMIT_COUNT 1 REGEX "^tarvelo \\(")
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog_newest_trailer LIMIT_COUNT 1 REGEX "^ -- ")
string(REGEX REPLACE "^tarvelo \\(([^)]*)\\).*" "\\1" changelog_version "${changelog_newest_version}")
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog starts with version ${changelog_version}, the project is "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()
if(NOT changelog_newest_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in \"${changelog_newest_trailer}\"")
endif()
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} month_index)
math(EXPR month "${month_index} + 1")
string(LENGTH "${CMAKE_MATCH_1}" day_digits)
set(day ${CMAKE_MATCH_1})
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(TARVELO_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})

set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${TARVELO_APPSTREAM_ID}.metainfo.xml)
configure_file(tarvelo.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
