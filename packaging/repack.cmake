# Run by CPack once the packages are built: packs each of them again with
# dpkg-deb, so that two builds of one commit give the same bytes, whatever
# the folder, the time or the umask they were built with, and completes the
# debug-symbol package the way Debian's own tools make one.
#
# What CPack (3.25) leaves to chance: the ar members' dates (the time of
# packing) and modes (taken from the umask), gzip's date in the member
# headers, and every file's date inside (the time of the build). dpkg-deb
# takes its dates from SOURCE_DATE_EPOCH, owns every file by root, sorts the
# files and gives the members fixed modes. The modes of the files themselves
# are set here from what they are: folders and programs 755, the rest 644.
# CPack also lists the -dbgsym package's file in md5sums by the absolute path
# of its staging folder, and gives it no documentation folder; Debian links
# that folder to the main package's.

find_program(dpkg_deb dpkg-deb REQUIRED)
if(NOT CPACK_QUILLBAR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no date for the packages' files (CPACK_QUILLBAR_SOURCE_DATE_EPOCH)")
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
        set(debug_symbols ON)
        set(main_package "${CMAKE_MATCH_1}")
    elseif(package MATCHES "\\.deb$")
        set(debug_symbols OFF)
    else()
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND "${dpkg_deb}" --raw-extract "${package}" "${tree}"
        COMMAND_ERROR_IS_FATAL ANY)

    if(debug_symbols)
        file(MAKE_DIRECTORY "${tree}/usr/share/doc")
        file(CREATE_LINK "${main_package}" "${tree}/usr/share/doc/${main_package}-dbgsym" SYMBOLIC)
    endif()

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/usr/*")
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(IS_SYMLINK "${tree}/${file}")
            continue()
        endif()
        if(file MATCHES "^usr/(games|bin|libexec/[^/]+)/[^/]+$")
            file(CHMOD "${tree}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        else()
            file(CHMOD "${tree}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        endif()
        file(MD5 "${tree}/${file}" sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")
    file(GLOB control_files "${tree}/DEBIAN/*")
    foreach(file IN LISTS control_files)
        file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${tree}/*")
    foreach(folder IN ITEMS "${tree}" LISTS folders)
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
            file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()

    # One compressor thread: the same stream on any machine.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${CPACK_QUILLBAR_SOURCE_DATE_EPOCH}"
            "${dpkg_deb}" --root-owner-group --threads-max=1 -Zxz --build "${tree}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
