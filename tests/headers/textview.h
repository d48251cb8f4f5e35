// The test framework's text devices: a scroller that is also a stream buffer, and the terminal.
#ifndef TEXTVIEW_H
#define TEXTVIEW_H

#include <streambuf.h>

#include "views.h"

class TTextDevice : public TScroller, public streambuf {
public:
    TTextDevice(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);
    virtual int do_sputn(const char* s, int count) = 0;
    virtual int overflow(int c = -1);
};

class TTerminal : public TTextDevice {
public:
    TTerminal(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, ushort aBufSize);
    virtual int do_sputn(const char* s, int count);
    Boolean queEmpty() { return Boolean(queBack == queFront); }

protected:
    ushort bufSize;
    char huge *buffer;
    ushort queFront, queBack;
};

#endif  // TEXTVIEW_H
