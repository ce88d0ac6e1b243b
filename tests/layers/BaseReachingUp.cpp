// Compiled as part of the base layer by the layer test: the include below
// must stop the build.
#include "platform/Ports.h"
