// Mistakes in a declaration or a member path, one per MISTAKE value; each must stop the build.
#include "layouts/records.h"

using namespace tv;

#if MISTAKE == 1
constexpr auto offset = offsetOf<TGroup, "clipp">;
#elif MISTAKE == 2
constexpr auto offset = offsetOf<TGroup, "clip", "c", "x">;
#elif MISTAKE == 3
constexpr auto offset = offsetOf<TView, "state", "x">;
#elif MISTAKE == 4
constexpr auto offset = offsetOf<TFrame, "showMarkers">;
#elif MISTAKE == 5
struct Again : Record<Bases<TPoint, TPoint>> {};
constexpr auto offset = offsetOf<Again, "x">;
#elif MISTAKE == 6
struct Wide : Record<Bases<>, Member<"n", long>> {};
constexpr auto size = sizeOf<Wide>;
#endif
