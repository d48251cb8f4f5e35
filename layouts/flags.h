// The bits of TView's state (sf) and options (of) words.
#pragma once

#include "layouts/layout.h"

namespace tv {

inline constexpr ushort sfVisible = 0x0001;
inline constexpr ushort sfCursorVis = 0x0002;
inline constexpr ushort sfCursorIns = 0x0004;
inline constexpr ushort sfShadow = 0x0008;
inline constexpr ushort sfActive = 0x0010;
inline constexpr ushort sfSelected = 0x0020;
inline constexpr ushort sfFocused = 0x0040;
inline constexpr ushort sfDragging = 0x0080;
inline constexpr ushort sfDisabled = 0x0100;
inline constexpr ushort sfModal = 0x0200;
inline constexpr ushort sfDefault = 0x0400;
inline constexpr ushort sfExposed = 0x0800;

inline constexpr ushort ofSelectable = 0x0001;
inline constexpr ushort ofTopSelect = 0x0002;
inline constexpr ushort ofFirstClick = 0x0004;
inline constexpr ushort ofFramed = 0x0008;
inline constexpr ushort ofPreProcess = 0x0010;
inline constexpr ushort ofPostProcess = 0x0020;
inline constexpr ushort ofBuffered = 0x0040;
inline constexpr ushort ofTileable = 0x0080;
inline constexpr ushort ofCenterX = 0x0100;
inline constexpr ushort ofCenterY = 0x0200;
inline constexpr ushort ofCentered = 0x0300;
inline constexpr ushort ofValidate = 0x0400;

// True when every flag is one bit and no two flags share it.
template <Size N>
constexpr bool distinctSingleBits(const ushort (&flags)[N]) {
    unsigned seen = 0;
    for (const ushort flag : flags) {
        if (flag == 0 || (flag & (flag - 1U)) != 0 || (seen & flag) != 0) {
            return false;
        }
        seen |= flag;
    }
    return true;
}

static_assert(distinctSingleBits({sfVisible, sfCursorVis, sfCursorIns, sfShadow, sfActive, sfSelected,
                                  sfFocused, sfDragging, sfDisabled, sfModal, sfDefault, sfExposed}),
              "each view state flag must be a bit of its own");
static_assert(distinctSingleBits({ofSelectable, ofTopSelect, ofFirstClick, ofFramed, ofPreProcess,
                                  ofPostProcess, ofBuffered, ofTileable, ofCenterX, ofCenterY, ofValidate}),
              "each view option flag must be a bit of its own");
static_assert(ofCentered == (ofCenterX | ofCenterY), "ofCentered must be ofCenterX and ofCenterY together");

}  // namespace tv
