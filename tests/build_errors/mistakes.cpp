// Mistakes in a declaration or a member path, one per MISTAKE value; each must stop the build.
#include "layouts/records.h"

using namespace tv;

#if MISTAKE == 1
constexpr auto value = offsetOf<TGroup>("clipp");
#elif MISTAKE == 2
constexpr auto value = offsetOf<TGroup>("clip", "c", "x");
#elif MISTAKE == 3
constexpr auto value = offsetOf<TView>("state", "x");
#elif MISTAKE == 4
constexpr auto value = offsetOf<TFrame>("showMarkers");
#elif MISTAKE == 5
struct Again {
    static constexpr auto layout = record(bases<TPoint, TPoint>);
};
constexpr auto value = offsetOf<Again>("x");
#elif MISTAKE == 6
struct Wide {
    static constexpr auto layout = record({member<long>("n")});
};
#elif MISTAKE == 7
struct Huge {
    static constexpr auto layout = record({member<char[70000]>("text"), member<int>("after")});
};
#elif MISTAKE == 8
struct Twice {
    static constexpr auto layout = record({member<int>("x"), member<char>("y"), member<int>("x")});
};
#elif MISTAKE == 9
constexpr auto value = offsetOf<TPoint>();
#endif
