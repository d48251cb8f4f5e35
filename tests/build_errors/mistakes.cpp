// Mistakes in a row or a declaration, one per MISTAKE value, each written as the table and the
// framework's records write it; every one must stop the build with one plain error.
#include "generator/equates.h"
#include "layouts/records.h"

namespace tv {

#if MISTAKE == 2
struct Again {
    static constexpr auto layout = record(bases<TPoint, TPoint>);
};
#elif MISTAKE == 3
struct Wide {
    static constexpr auto layout = record({
        member<int>("first"),
        member<long>("serial"),
    });
};
static_assert(sameSize<sizeOf<Wide>, 2>, "Wide must be 2 bytes");
#elif MISTAKE == 4
struct Twice {
    static constexpr auto layout = record({
        member<int>("x"),
        member<char>("y"),
        member<int>("x"),
    });
};
static_assert(sameSize<sizeOf<Twice>, 5>, "Twice must be 5 bytes");
#elif MISTAKE == 5
struct JustTooLarge {
    static constexpr auto layout = record({
        member<char[65535]>("text"),
        member<char>("after"),
    });
};
#elif MISTAKE == 6
struct OneTooWide {
    static constexpr auto layout = record({member<char[65536]>("text")});
};
#elif MISTAKE == 7
struct WrapsAround {
    static constexpr auto layout = record({member<TPoint[(1UL << 30U) + 1]>("points")});
};
#endif

}  // namespace tv

void genRefs() {
    using namespace tv;
#if MISTAKE == 1
    generate("TGroupLockflag", offsetOf<TGroup>("lockflag"));
#elif MISTAKE == 2
    generate("AgainX", offsetOf<Again>("x"));
#elif MISTAKE == 3
    generate("WideFirst", offsetOf<Wide>("first"));
    generate("WideSerial", offsetOf<Wide>("serial"));
#elif MISTAKE == 4
    generate("TwiceX", offsetOf<Twice>("x"));
    generate("TwiceY", offsetOf<Twice>("y"));
#elif MISTAKE == 5
    generate("JustTooLargeAfter", offsetOf<JustTooLarge>("after"));
#elif MISTAKE == 6
    generate("OneTooWideText", offsetOf<OneTooWide>("text"));
#elif MISTAKE == 7
    generate("WrapsAroundPoints", offsetOf<WrapsAround>("points"));
#elif MISTAKE == 8
    generate("TGroupClipCX", offsetOf<TGroup>("clip", "c", "x"));
#elif MISTAKE == 9
    generate("TFrameOwnr", offsetOf<TFrame>("ownr"));
#elif MISTAKE == 10
    generate("TObjectX", offsetOf<TObject>("x"));
#elif MISTAKE == 11
    generate("TViewStateX", offsetOf<TView>("state", "x"));
#elif MISTAKE == 12
    generate("TFrameShowMarkers", offsetOf<TFrame>("showMarkers"));
#elif MISTAKE == 13
    generate("TPoint", offsetOf<TPoint>());
#endif
}
