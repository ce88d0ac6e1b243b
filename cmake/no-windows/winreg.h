#error "System logic must not include <winreg.h>: call the platform through its port interfaces."
