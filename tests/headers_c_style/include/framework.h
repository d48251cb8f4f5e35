/* A second test framework, in the C-minded style of a 16-bit one: the header its sources include. */
#ifndef __TVISION_H
#define __TVISION_H

#include <tv/config.h>
#include <tv/objects.h>
#include <tv/views.h>
#include <tv/event.h>

#endif
