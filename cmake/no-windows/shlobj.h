#error "System logic must not include <shlobj.h>: call the platform through its port interfaces."
