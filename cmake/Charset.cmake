# Sources are UTF-8; every text the programs carry reaches the binary as
# code page 932 bytes, the ANSI code page of the target systems.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=CP932)
