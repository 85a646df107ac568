# SPDX-License-Identifier: MIT
# Installs the build tree into a scratch prefix and checks that the desktop
# entry and the icons a desktop looks for are there, and that the entry
# names the installed program and icon.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/orv_gui share/applications/orv_gui.desktop share/icons/hicolor/48x48/apps/orv_gui.png
        share/icons/hicolor/256x256/apps/orv_gui.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/orv_gui.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=orv" "GenericName=Contact Book" "Exec=orv_gui %f"
        "Icon=orv_gui" "Keywords=contacts;address book;vcard;people;"
        "MimeType=text/vcard;text/x-vcard;text/directory;" "Categories=Office;ContactManagement;Qt;")
  string(FIND "\n${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "orv_gui.desktop lacks the line ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
