# SPDX-License-Identifier: MIT
# Brings a copy of each .ts of the named sets (a program's texts, the
# document layer's) in step with their sources and fails on any message
# without a finished translation.
# Usage: cmake -DLUPDATE=... -DSOURCE_DIR=... -DSETS=orv_gui,orv_document -DSCRATCH=...
#              -P check_translations.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
# Each .ts name, the folders whose texts it holds and the target that brings
# it in step.
set(orv_gui_sources app/gui)
set(orv_gui_target orv_gui_lib_lupdate)
set(orv_document_sources app/document app/files app/storage app/sync)
set(orv_document_target orv_document_lupdate)
set(orv_cli_sources app/cli)
set(orv_cli_target orv_cli_commands_lupdate)
string(REPLACE "," ";" sets "${SETS}")
foreach(set ${sets})
  if(NOT DEFINED ${set}_sources)
    message(FATAL_ERROR "no folders for the translations ${set}")
  endif()
  file(GLOB ts_files "${SOURCE_DIR}/translations/${set}_*.ts")
  if(NOT ts_files)
    message(FATAL_ERROR "no translations/${set}_*.ts")
  endif()
  set(sources)
  foreach(folder ${${set}_sources})
    list(APPEND sources "${SOURCE_DIR}/${folder}")
  endforeach()
  foreach(ts ${ts_files})
    get_filename_component(name "${ts}" NAME)
    file(COPY "${ts}" DESTINATION "${SCRATCH}")
    execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete ${sources}
                            -ts "${SCRATCH}/${name}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "lupdate failed on ${name}: ${out}")
    endif()
    file(READ "${SCRATCH}/${name}" text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"[^<]*" open "${text}")
    string(REGEX MATCHALL "<translation></translation>|<translation/>" empty "${text}")
    if(open OR empty)
      string(REPLACE ";" "\n" open "${open}")
      message(FATAL_ERROR "${name}: messages without a finished translation (run the target ${${set}_target}, "
                          "then translate them):\n${open}\n${empty}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
