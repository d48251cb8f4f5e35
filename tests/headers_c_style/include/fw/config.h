/* The framework's scalar types and limits, as C typedefs and macros. */
#ifndef FW_CONFIG_H
#define FW_CONFIG_H

typedef unsigned char uchar;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;
typedef enum { False, True } Boolean;

#define maxViewWidth 132

#endif
