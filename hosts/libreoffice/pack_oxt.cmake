# Packs skyvane.oxt from the staged extension folder STAGE: the add-in for
# this build's platform, and the 64-bit skyvane.dll when WINDOWS_DLL names an
# existing file (the cross-build's, which may appear after this build was
# configured), so one extension serves Linux and Windows.
#
#   cmake -DSTAGE=DIR -DOUT=FILE.oxt -DDESCRIPTION=description.xml.in
#         -DPLATFORM=linux_x86_64 [-DWINDOWS_DLL=skyvane.dll] -P pack_oxt.cmake
set(SKYVANE_OXT_PLATFORMS "${PLATFORM}")
file(REMOVE "${STAGE}/skyvane.dll")
if(WINDOWS_DLL AND EXISTS "${WINDOWS_DLL}")
  file(COPY "${WINDOWS_DLL}" DESTINATION "${STAGE}")
  string(APPEND SKYVANE_OXT_PLATFORMS ",windows_x86_64")
endif()
configure_file("${DESCRIPTION}" "${STAGE}/description.xml" @ONLY)
file(GLOB_RECURSE entries RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT entries)
file(REMOVE "${OUT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUT}" --format=zip ${entries}
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "skyvane.oxt: packing failed")
endif()
