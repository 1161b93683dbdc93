# Warnings and sanitizers for every target of this project (not for imported ones).
add_compile_options(-Wall -Wextra -Wpedantic)
if(OLVENCA_WERROR)
  add_compile_options(-Werror)
endif()

if(OLVENCA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
