# The package's facts have one home, debian/: its version is the top entry of
# debian/changelog, with its date; its name, summary, description, section, priority,
# maintainer, homepage and the dependencies no library scan can see are debian/control's. The
# build (the program's --version, the man page, the AppStream release) and CPack read them
# from there, so a Debian build and a CPack package never tell two stories. The top folder
# reads them before project(), which takes the version.

# One field of a control stanza: its first line and the continuation lines after it, each
# still with its leading space. Empty when the stanza has no such field.
function(plinkety_control_field stanza field out)
    set(value "")
    if("\n${stanza}" MATCHES "\n${field}:[ \t]*([^\n]*(\n[ \t][^\n]*)*)")
        set(value ${CMAKE_MATCH_1})
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A relation field of a control stanza (Depends, Suggests) as "a, b": the packages
# written out by name, without the substitution variables only the Debian build fills in.
function(plinkety_control_relations stanza field out)
    plinkety_control_field("${stanza}" ${field} relations)
    string(REGEX REPLACE "[ \t\n]+" "" relations "${relations}")
    string(REPLACE "," ";" relations "${relations}")
    list(FILTER relations EXCLUDE REGEX "^(\\$|$)")
    list(JOIN relations ", " relations)
    set(${out} "${relations}" PARENT_SCOPE)
endfunction()

# Sets the PLINKETY_PACKAGE_* facts, PLINKETY_RELEASE_DATE (2026-12-24) and _MONTH
# (December 2026), and PLINKETY_UPSTREAM_VERSION for project().
function(plinkety_read_package_facts)
    set(facts_dir ${CMAKE_CURRENT_SOURCE_DIR}/debian)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${facts_dir}/changelog ${facts_dir}/control)

    # The version of the newest entry, as in "plinkety (1.0) unstable; urgency=medium". CMake's
    # own version is its upstream part: no epoch, no Debian revision.
    file(STRINGS ${facts_dir}/changelog changelog_top LIMIT_COUNT 1)
    if(NOT changelog_top MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^) ]+)\\) ")
        message(FATAL_ERROR "debian/changelog: its first line names no version: ${changelog_top}")
    endif()
    set(PLINKETY_PACKAGE_VERSION ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^[0-9]+:" "" upstream_version ${PLINKETY_PACKAGE_VERSION})
    string(REGEX REPLACE "[-~+].*$" "" PLINKETY_UPSTREAM_VERSION ${upstream_version})

    # The date of that entry, from its trailer line: "  Thu, 24 Dec 2026 12:00:00 +0000".
    file(STRINGS ${facts_dir}/changelog trailers REGEX "^ -- ")
    list(GET trailers 0 trailer)
    if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "debian/changelog: the newest entry's trailer has no date: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August
        Sep September Oct October Nov November Dec December)
    list(FIND months ${CMAKE_MATCH_2} at)
    math(EXPR number "${at} / 2 + 1")
    math(EXPR name_at "${at} + 1")
    list(GET months ${name_at} month_name)
    string(LENGTH "${day}" day_length)
    if(day_length EQUAL 1)
        set(day 0${day})
    endif()
    if(number LESS 10)
        set(number 0${number})
    endif()
    set(PLINKETY_RELEASE_DATE ${year}-${number}-${day})
    set(PLINKETY_RELEASE_MONTH "${month_name} ${year}")

    file(READ ${facts_dir}/control control)
    string(FIND "${control}" "\nPackage:" binary_start)
    if(binary_start LESS 0)
        message(FATAL_ERROR "debian/control has no binary package stanza")
    endif()
    string(SUBSTRING "${control}" 0 ${binary_start} source_stanza)
    string(SUBSTRING "${control}" ${binary_start} -1 binary_stanza)

    plinkety_control_field("${binary_stanza}" Package PLINKETY_PACKAGE_NAME)
    plinkety_control_field("${source_stanza}" Section PLINKETY_PACKAGE_SECTION)
    plinkety_control_field("${source_stanza}" Priority PLINKETY_PACKAGE_PRIORITY)
    plinkety_control_field("${source_stanza}" Maintainer PLINKETY_PACKAGE_MAINTAINER)
    plinkety_control_field("${source_stanza}" Homepage PLINKETY_PACKAGE_HOMEPAGE)
    string(REGEX REPLACE " *<.*$" "" PLINKETY_PACKAGE_VENDOR "${PLINKETY_PACKAGE_MAINTAINER}")

    # The dependencies written out by name; ${shlibs:Depends} and the like are filled in by the
    # Debian build, and by CPack's own library scan.
    plinkety_control_relations("${binary_stanza}" Depends PLINKETY_PACKAGE_DEPENDS)
    plinkety_control_relations("${binary_stanza}" Suggests PLINKETY_PACKAGE_SUGGESTS)

    # The summary is the description's first line; the lines below it lose their leading space,
    # and a lone " ." stands for an empty line.
    plinkety_control_field("${binary_stanza}" Description description)
    string(FIND "${description}" "\n" summary_end)
    string(SUBSTRING "${description}" 0 ${summary_end} PLINKETY_PACKAGE_SUMMARY)
    string(SUBSTRING "${description}" ${summary_end} -1 long_description)
    string(REGEX REPLACE "\n[ \t]" "\n" long_description "${long_description}")
    string(REGEX REPLACE "\n\\.(\n|$)" "\n\\1" long_description "${long_description}")
    string(STRIP "${long_description}" PLINKETY_PACKAGE_DESCRIPTION)

    foreach(fact PACKAGE_VERSION UPSTREAM_VERSION RELEASE_DATE RELEASE_MONTH PACKAGE_NAME
            PACKAGE_SECTION PACKAGE_PRIORITY PACKAGE_MAINTAINER PACKAGE_HOMEPAGE PACKAGE_VENDOR
            PACKAGE_DEPENDS PACKAGE_SUGGESTS PACKAGE_SUMMARY PACKAGE_DESCRIPTION)
        set(PLINKETY_${fact} "${PLINKETY_${fact}}" PARENT_SCOPE)
    endforeach()
endfunction()
