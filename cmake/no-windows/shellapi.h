#error "System logic must not include <shellapi.h>: call the platform through its port interfaces."
