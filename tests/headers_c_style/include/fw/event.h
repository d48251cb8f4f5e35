/* The mouse event as a C struct, and the drawing buffer as a template's typedef. */
#ifndef FW_EVENT_H
#define FW_EVENT_H

typedef struct {
    TPoint where;
    ulong eventFlags;
    uchar buttons;
    Boolean doubleClick;
} MouseEventType;

template <int width>
class far TDrawBufferOf {
public:
    void moveChar(ushort indent, char c, ushort attr, ushort count);

protected:
    ushort data[width];
};

typedef TDrawBufferOf<maxViewWidth> TDrawBuffer;

#endif
