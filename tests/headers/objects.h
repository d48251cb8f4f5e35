// The test framework's points, rectangles and the root of its class tree.
#ifndef OBJECTS_H
#define OBJECTS_H

#include "types.h"

class TPoint {
public:
    TPoint& operator+=(const TPoint& adder) {
        x += adder.x;
        y += adder.y;
        return *this;
    }
    friend int operator==(const TPoint& one, const TPoint& two);

    int x, y;
};

class TRect {
public:
    TRect(int ax, int ay, int bx, int by);
    TRect() {}
    void move(int aDX, int aDY);
    Boolean contains(const TPoint& p) const {
        return Boolean(p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y);
    }

    TPoint a, b;  // the top left corner, and the one past the bottom right
};

class TObject {
public:
    virtual ~TObject() {}
    static void destroy(TObject* o);
    virtual void shutDown();
};

#endif  // OBJECTS_H
