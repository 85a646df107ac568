# SPDX-License-Identifier: MIT
# Run by CPack on the files it is about to package: splits each program into
# the stripped program that goes into the package and its debug symbols,
# which go into orv-dbgsym_<version>_<arch>.ddeb beside the package, as
# Debian's dh_strip does it:
# - the symbols, their sections compressed, in
#   /usr/lib/debug/.build-id/<first two hex digits>/<the rest>.debug, where
#   gdb looks for them by the program's build id;
# - the program stripped of all symbols and of .comment (the names of the
#   compilers that built each part) and .note, with a link to its symbols.
# CPack's own split (CPACK_DEBIAN_DEBUGINFO_PACKAGE) keeps .comment and
# lists its files in md5sums under the paths of its build folder.
foreach(tool CPACK_OBJCOPY_EXECUTABLE CPACK_READELF_EXECUTABLE)
  if(NOT ${tool})
    message(FATAL_ERROR "split_debug_symbols.cmake: ${tool} is not set (binutils are missing)")
  endif()
endforeach()

set(package ${CPACK_PACKAGE_NAME})
set(version ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(root ${CPACK_TOPLEVEL_DIRECTORY}/${package}-dbgsym)
file(REMOVE_RECURSE ${root})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed: ${error}")
  endif()
endfunction()

set(build_ids)
set(md5sums)
set(size 0)
file(GLOB_RECURSE files LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
foreach(file IN LISTS files)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND ${CPACK_READELF_EXECUTABLE} --notes ${file} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${file} has no build id, so gdb could not find its debug symbols")
  endif()
  set(debug usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  list(APPEND build_ids ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  get_filename_component(folder ${root}/${debug} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  run(${CPACK_OBJCOPY_EXECUTABLE} --only-keep-debug --compress-debug-sections ${file} ${root}/${debug})
  file(CHMOD ${root}/${debug} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  run(${CPACK_OBJCOPY_EXECUTABLE} --strip-all --remove-section=.comment --remove-section=.note
      --add-gnu-debuglink=${root}/${debug} ${file})
  file(MD5 ${root}/${debug} md5)
  string(APPEND md5sums "${md5}  ${debug}\n")
  file(SIZE ${root}/${debug} bytes)
  math(EXPR size "${size} + (${bytes} + 1023) / 1024")
endforeach()
if(NOT build_ids)
  message(FATAL_ERROR "split_debug_symbols.cmake: the package holds no program")
endif()

# Its documentation is the package's, as in Debian's own -dbgsym packages.
file(MAKE_DIRECTORY ${root}/usr/share/doc ${root}/DEBIAN)
file(CREATE_LINK ${package} ${root}/usr/share/doc/${package}-dbgsym SYMBOLIC)
list(JOIN build_ids " " build_ids)
file(WRITE ${root}/DEBIAN/control
  "Package: ${package}-dbgsym\n"
  "Source: ${package}\n"
  "Version: ${version}\n"
  "Auto-Built-Package: debug-symbols\n"
  "Architecture: ${arch}\n"
  "Maintainer: ${CPACK_PACKAGE_CONTACT}\n"
  "Installed-Size: ${size}\n"
  "Depends: ${package} (= ${version})\n"
  "Section: debug\n"
  "Priority: optional\n"
  "Description: debug symbols for ${package}\n"
  "Build-Ids: ${build_ids}\n")
file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
# The symbols are compressed already.
run(dpkg-deb --root-owner-group -Zgzip --build ${root} ${CPACK_PACKAGE_DIRECTORY}/${package}-dbgsym_${version}_${arch}.ddeb)
