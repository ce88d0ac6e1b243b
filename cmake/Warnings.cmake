# Every target of this project builds without a warning.
add_compile_options(-Wall -Wextra)
