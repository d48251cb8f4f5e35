/* A second test framework, in the C-minded style of a 16-bit one: the header its sources include. */
#ifndef FW_FRAMEWORK_H
#define FW_FRAMEWORK_H

#include <fw/config.h>
#include <fw/objects.h>
#include <fw/views.h>
#include <fw/event.h>

#endif
