# Every target links this one for the language level and the warnings.
add_library(taliro_settings INTERFACE)
target_compile_features(taliro_settings INTERFACE cxx_std_20)
set_target_properties(taliro_settings PROPERTIES INTERFACE_CXX_EXTENSIONS OFF)
target_compile_options(taliro_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# GCC 12 inlines std::string's concatenation far enough at -O2 and above to report overlapping
# copies that cannot happen (-Wrestrict); its version 13 no longer does. Only that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(taliro_settings INTERFACE -Wno-restrict)
endif()
if(TALIRO_WERROR)
  target_compile_options(taliro_settings INTERFACE -Werror)
endif()
# The programs read bank files from anywhere: they are built as Debian hardens its packages
# (dpkg-buildflags): stack protector, fortified calls where optimised, full RELRO, PIE. The
# sanitizer and fuzz builds instrument in their own way.
option(TALIRO_HARDEN "Build with Debian's hardening flags" ON)
if(TALIRO_HARDEN AND NOT TALIRO_SANITIZE AND NOT TALIRO_SANITIZE_THREAD AND NOT TALIRO_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(taliro_settings INTERFACE -fstack-protector-strong -Wformat
                                                   -Werror=format-security)
  target_compile_definitions(taliro_settings INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  target_link_options(taliro_settings INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
if(TALIRO_SANITIZE)
  target_compile_options(taliro_settings INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(taliro_settings INTERFACE -fsanitize=address,undefined)
endif()
if(TALIRO_SANITIZE_THREAD)
  target_compile_options(taliro_settings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(taliro_settings INTERFACE -fsanitize=thread)
endif()
if(TALIRO_FUZZ)
  # Everything the fuzzer reaches is instrumented for it and checked by the sanitizers.
  target_compile_options(taliro_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(taliro_settings INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(taliro_settings INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
