// The test framework's mouse event and drawing buffer, declared further than gen-equates declares them.
#ifndef DRIVERS_H
#define DRIVERS_H

#include "objects.h"

struct MouseEventType {
    TPoint where;
    uchar buttons;
    Boolean doubleClick;
};

class TDrawBuffer {
    friend class TView;

public:
    void moveChar(ushort indent, char c, ushort attr, ushort count);
    void putChar(ushort indent, ushort c) { data[indent] = c; }

protected:
    ushort data[maxViewWidth];
};

#endif  // DRIVERS_H
