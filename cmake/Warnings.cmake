# Every target of this project builds without a warning: a warning stops the
# build, in every preset. -Wshadow: a name that hides another is a slip
# waiting to happen (a local form hiding the global one of the same name).
add_compile_options(-Wall -Wextra -Wshadow -Werror)
