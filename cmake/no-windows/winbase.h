#error "System logic must not include <winbase.h>: call the platform through its port interfaces."
