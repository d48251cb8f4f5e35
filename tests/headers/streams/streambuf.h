// The test stream library's buffer, found through the check's include directories.
#ifndef STREAMBUF_H
#define STREAMBUF_H

class streambuf {
public:
    streambuf();
    virtual ~streambuf();
    virtual int overflow(int c = -1);
    virtual int underflow();
    int sgetc() { return gptr_ < egptr_ ? *gptr_ : underflow(); }

protected:
    int alloc_;
    int unbuf_;
    char *base_;
    char *ebuf_;
    char *pbase_;
    char *pptr_;
    char *epptr_;
    char *eback_;
    char *gptr_;
    char *egptr_;
};

#endif  // STREAMBUF_H
