#error "System logic must not include <mmsystem.h>: call the platform through its port interfaces."
