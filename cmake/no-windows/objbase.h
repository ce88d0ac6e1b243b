#error "System logic must not include <objbase.h>: call the platform through its port interfaces."
