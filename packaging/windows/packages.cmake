# cmake -DBUILD=DIR -DVERSION=V -DNSI=FILE -DMAKENSIS=PROGRAM -P packages.cmake
# The Windows packages of the build in DIR, into DIR/package/: nokturo-V-win64.zip, the game folder
# to unpack anywhere and play, and nokturo-V-win64-setup.exe, the installer.
set(out ${BUILD}/package)
set(stage ${out}/stage)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${stage}/Nokturo)

# The zip: the game folder as the build made it, in a folder of its own.
foreach(part nokturo.exe Data Sounds fonts licences)
  file(COPY ${BUILD}/game/${part} DESTINATION ${stage}/Nokturo)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${out}/nokturo-${VERSION}-win64.zip --format=zip Nokturo
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# The installer: the install rules' tree, and its size for the list of programs.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}/installed
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed ${stage}/installed/*)
set(bytes 0)
foreach(file ${installed})
  file(SIZE ${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "${bytes} / 1024")
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DINSTALL_ROOT=${stage}/installed
                        -DINSTALLED_KB=${kilobytes} -DOUTFILE=${out}/nokturo-${VERSION}-win64-setup.exe ${NSI}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
message(STATUS "Windows packages in ${out}")
