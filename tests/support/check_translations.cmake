# Brings a copy of each .ts of a program in step with its sources and fails
# on any message without a finished translation.
# Usage: cmake -DLUPDATE=... -DSOURCE_DIR=... -DPROGRAM=orv_gui -DSOURCES=app/gui -DSCRATCH=...
#              -P check_translations.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(GLOB ts_files "${SOURCE_DIR}/translations/${PROGRAM}_*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "no translations/${PROGRAM}_*.ts")
endif()
foreach(ts ${ts_files})
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${SCRATCH}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete "${SOURCE_DIR}/${SOURCES}"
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
    message(FATAL_ERROR "${name}: messages without a finished translation (run the target ${LUPDATE_TARGET}, "
                        "then translate them):\n${open}\n${empty}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
