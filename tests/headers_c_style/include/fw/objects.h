/* Points, rectangles and the root of the class tree, as far classes. */
#ifndef FW_OBJECTS_H
#define FW_OBJECTS_H

class far TPoint {
public:
    short x;
    short y;
};

class far TRect {
public:
    TRect(short ax, short ay, short bx, short by);
    void grow(short aDX, short aDY);
    TPoint a;
    TPoint b;
};

class far TObject {
public:
    virtual ~TObject();
    static void destroy(TObject far* o);
};

#endif
