# One warnings target and one options target, linked into every target.
add_library(quillbar_warnings INTERFACE)
target_compile_options(quillbar_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion)

add_library(quillbar_options INTERFACE)
target_compile_features(quillbar_options INTERFACE cxx_std_20)
if(QUILLBAR_SANITIZE)
    target_compile_options(quillbar_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quillbar_options INTERFACE -fsanitize=address,undefined)
endif()
