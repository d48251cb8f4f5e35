/* The stream library's buffer. */
#ifndef FW_STREAM_H
#define FW_STREAM_H

/* Has virtual functions but no base, so it carries its own virtual pointer, which a class deriving
   from it inherits. */
class far streambuf {
public:
    virtual ~streambuf();
    virtual int overflow(int c = -1);

protected:
    int alloc_;
    int unbuf_;
    char far *base_;
    char far *ebuf_;
    char far *pbase_;
    char far *pptr_;
    char far *epptr_;
    char far *eback_;
    char far *gptr_;
    char far *egptr_;
};

#endif
