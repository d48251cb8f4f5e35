// gen-equates: writes the framework's assembler equates on standard output, to be redirected into
// the include file. A failed write is reported so that a build never carries on with a cut file.
#include <cerrno>
#include <cstring>
#include <iostream>

#include "generator/equates.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

int main() {
#ifdef _WIN32
    // The writer emits CR LF itself; text mode would make each LF a second CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    genRefs();
    if (!std::cout) {
        // Once the stream is bad it makes no further system calls, so errno still holds the reason.
        const int reason = errno;
        std::cerr << "gen-equates: write error: " << std::strerror(reason) << '\n';
        return 1;
    }
    return 0;
}
