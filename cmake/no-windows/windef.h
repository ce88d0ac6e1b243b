#error "System logic must not include <windef.h>: call the platform through its port interfaces."
