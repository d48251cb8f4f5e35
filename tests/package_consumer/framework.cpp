// The framework's C++, which reads its headers with the settings that the header check takes from
// its library.
#include "drivers.h"
#include "editors.h"
#include "textview.h"
#include "views.h"
