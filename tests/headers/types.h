// The test framework's scalar types and limits, which every other header of it includes.
#ifndef TYPES_H
#define TYPES_H

typedef unsigned char uchar;
typedef unsigned short ushort;

enum Boolean { False, True };

const int maxViewWidth = 132;

#endif  // TYPES_H
