#error "System logic must not include <windows.h>: call the platform through its port interfaces."
