// Mistakes in a row or a declaration, one per MISTAKE value, each written as the table and the
// framework's records write it; every one must stop the build with one plain error.
#include "generator/equates.h"
#include "layouts/records.h"

namespace layouts {

#if MISTAKE == 2
struct Again {
    static constexpr auto layout = record("Again", bases<TPoint, TPoint>);
};
#elif MISTAKE == 3
// Asserted as the author means them, a 4-byte long long: only the type without a rule is reported,
// not the size of the record, of one derived from it or of one holding an array of it.
struct Wide {
    static constexpr auto layout = record("Wide", {
                                                      member<int>("first"),
                                                      member<long long>("serial"),
                                                  });
};
static_assert(sameSize<sizeOf<Wide>, 6>, "Wide must be 6 bytes");
struct OnWide {
    static constexpr auto layout = record("OnWide", bases<Wide>,
                                          {
                                              member<int>("more"),
                                          });
};
static_assert(sameSize<sizeOf<OnWide>, 8>, "OnWide must be 8 bytes");
struct TwoWide {
    static constexpr auto layout = record("TwoWide", {
                                                         member<Wide[2]>("pair"),
                                                     });
};
static_assert(sameSize<sizeOf<TwoWide>, 12>, "TwoWide must be 12 bytes");
#elif MISTAKE == 4
// The name declared again is not the first, which a report of the first member would name.
struct Twice {
    static constexpr auto layout = record("Twice", {
                                                       member<char>("y"),
                                                       member<int>("x"),
                                                       member<int>("x"),
                                                   });
};
static_assert(sameSize<sizeOf<Twice>, 5>, "Twice must be 5 bytes");
#elif MISTAKE == 5
struct JustTooLarge {
    static constexpr auto layout = record("JustTooLarge", {
                                                              member<char[65535]>("text"),
                                                              member<char>("after"),
                                                          });
};
#elif MISTAKE == 6
struct OneTooWide {
    static constexpr auto layout = record("OneTooWide", {member<char[65536]>("text")});
};
#elif MISTAKE == 7
struct WrapsAround {
    static constexpr auto layout = record("WrapsAround", {member<TPoint[(1UL << 30U) + 1]>("points")});
};
#elif MISTAKE == 14
// Twice is used only as an array element.
struct Twice {
    static constexpr auto layout = record("Twice", {
                                                       member<int>("x"),
                                                       member<int>("x"),
                                                   });
};
struct Holder {
    static constexpr auto layout = record("Holder", {
                                                        member<Twice[2]>("t"),
                                                    });
};
#elif MISTAKE == 15
struct Huge {
    static constexpr auto layout = record("Huge", {member<char[1UL << 31U]>("text")});
};
#endif

}  // namespace layouts

void genRefs() {
    using namespace layouts;
#if MISTAKE == 1
    generate("TGroupEndstate", offsetOf<TGroup>("endstate"));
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
    generate("TGroupClipBy", offsetOf<TGroup>("clip", "by"));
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
#elif MISTAKE == 14
    generate("HolderT", offsetOf<Holder>("t"));
#elif MISTAKE == 15
    generate("HugeText", offsetOf<Huge>("text"));
#endif
}
