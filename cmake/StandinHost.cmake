# The stand-in host is built with clang for the MSVC ABI, the ABI of the game
# itself, against Wine's C runtime: only such a host proves the slot layout.
find_program(TOLLVANE_CLANG NAMES clang clang-14 clang-15 clang-16 REQUIRED)
find_program(TOLLVANE_LLD_LINK NAMES lld-link lld-link-14 lld-link-15 lld-link-16 REQUIRED)
set(WINE_INCLUDE /usr/include/wine/wine CACHE PATH "Wine's headers")
set(WINE_PE_LIBS /usr/lib/i386-linux-gnu/wine/i386-windows CACHE PATH "Wine's 32-bit PE libraries")
execute_process(COMMAND ${TOLLVANE_CLANG} -print-resource-dir
                OUTPUT_VARIABLE CLANG_RESOURCE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)

set(STANDIN_HOST_EXE ${CMAKE_BINARY_DIR}/standin-host.exe)
set(STANDIN_HOST_UNITS main Script Report Game Fixtures Words Traffic Svg Calls Skew)
set(STANDIN_HOST_HEADERS)
foreach(header Abi Script Report Game Fixtures Words Traffic Svg Calls Skew win32)
  list(APPEND STANDIN_HOST_HEADERS ${CMAKE_SOURCE_DIR}/host/${header}.h)
endforeach()
list(APPEND STANDIN_HOST_HEADERS ${CMAKE_SOURCE_DIR}/calllog/CallLog.h)
# _UCRT: Wine's headers then name the ucrtbase entry points.
set(STANDIN_HOST_FLAGS --target=i686-pc-windows-msvc -O1 -fno-exceptions -fno-rtti -nostdinc
    -isystem ${WINE_INCLUDE}/msvcrt -isystem ${WINE_INCLUDE}/windows -isystem ${CLANG_RESOURCE_DIR}/include
    -I${CMAKE_SOURCE_DIR} -D_UCRT=1 -Wall -Wextra -Werror -Wno-unused-parameter)
set(STANDIN_HOST_OBJECTS)
foreach(unit ${STANDIN_HOST_UNITS} CallLog)
  if(unit STREQUAL "CallLog")
    set(source ${CMAKE_SOURCE_DIR}/calllog/CallLog.cpp)
  else()
    set(source ${CMAKE_SOURCE_DIR}/host/${unit}.cpp)
  endif()
  set(object ${CMAKE_BINARY_DIR}/standin-host/${unit}.obj)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/standin-host
    COMMAND ${TOLLVANE_CLANG} ${STANDIN_HOST_FLAGS} -c ${source} -o ${object}
    DEPENDS ${source} ${STANDIN_HOST_HEADERS}
    COMMENT "Building the stand-in host's ${unit} with the MSVC ABI"
    VERBATIM)
  list(APPEND STANDIN_HOST_OBJECTS ${object})
endforeach()
add_custom_command(
  OUTPUT ${STANDIN_HOST_EXE}
  COMMAND ${TOLLVANE_LLD_LINK} /out:${STANDIN_HOST_EXE} /subsystem:console /entry:mainCRTStartup
          /nodefaultlib /safeseh:no ${STANDIN_HOST_OBJECTS}
          ${WINE_PE_LIBS}/libwinecrt0.a ${WINE_PE_LIBS}/libucrtbase.a
          ${WINE_PE_LIBS}/libkernel32.a ${WINE_PE_LIBS}/libntdll.a
  DEPENDS ${STANDIN_HOST_OBJECTS}
  COMMENT "Linking the stand-in host"
  VERBATIM)
add_custom_target(standin_host ALL DEPENDS ${STANDIN_HOST_EXE})
