#error "System logic must not include <winuser.h>: call the platform through its port interfaces."
