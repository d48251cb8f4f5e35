/* The text devices: a scroller that is also a stream buffer, and the terminal. */
#ifndef FW_TERMINAL_H
#define FW_TERMINAL_H

#include <framework.h>
#include <fw/stream.h>

class far TTextDevice : public TScroller, public streambuf {
public:
    virtual int do_sputn(const char far* s, int count) = 0;
};

class far TTerminal : public TTextDevice {
public:
    Boolean queEmpty();

protected:
    ushort bufSize;
    char huge *buffer;
    ushort queFront, queBack;
};

#endif
