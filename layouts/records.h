// The framework's records as its 16-bit target lays them out: bases, then data members in order.
// Each size is what the framework's assembler assumes; a declaration that breaks one fails the build.
// A record reads like its header: record("Name", bases<...>, {member<Type>("name"), ...}), one member a line.
#pragma once

#include "layouts/layout.h"

namespace layouts {

// One member a line, as in the framework's headers.
// clang-format off
enum Boolean { False = 0, True = 1 };

// Records that are only pointed to, or only named by a static member.
struct TGroup;
struct TScrollBar;
struct TIndicator;
struct TCommandSet;

inline constexpr int maxViewWidth = 132;

struct TPoint {
    static constexpr auto layout = record("TPoint", {
        member<int>("x"),
        member<int>("y"),
    });
};
static_assert(sameSize<sizeOf<TPoint>, 4>, "TPoint must be 4 bytes");

struct TRect {
    static constexpr auto layout = record("TRect", {
        member<TPoint>("a"),
        member<TPoint>("b"),
    });
};
static_assert(sameSize<sizeOf<TRect>, 8>, "TRect must be 8 bytes");

struct TObject {
    static constexpr auto layout = record("TObject", virtualFunctions);
};
static_assert(sameSize<sizeOf<TObject>, 2>, "TObject must be 2 bytes");

struct TView {
    enum phaseType { phFocused, phPreProcess, phPostProcess };

    static constexpr auto layout = record("TView", bases<TObject>, {
        member<TView*>("next"),
        member<TPoint>("size"),
        member<ushort>("options"),
        member<ushort>("eventMask"),
        member<ushort>("state"),
        member<TPoint>("origin"),
        member<TPoint>("cursor"),
        member<uchar>("growMode"),
        member<uchar>("dragMode"),
        staticMember<Boolean>("commandSetChanged"),
        staticMember<TCommandSet>("curCommandSet"),
        member<TGroup*>("owner"),
        staticMember<Boolean>("showMarkers"),
        staticMember<uchar>("errorAttr"),
    });
};
static_assert(sameSize<sizeOf<TView>, 30>, "TView must be 30 bytes");

struct TFrame {
    static constexpr auto layout = record("TFrame", bases<TView>);
};
static_assert(sameSize<sizeOf<TFrame>, 30>, "TFrame must be 30 bytes");

struct TGroup {
    static constexpr auto layout = record("TGroup", bases<TView>, {
        member<TView*>("current"),
        member<TView*>("last"),
        member<TRect>("clip"),
        member<TView::phaseType>("phase"),
        member<ushort*>("buffer"),
        member<uchar>("lockFlag"),
        member<ushort>("endState"),
    });
};
static_assert(sameSize<sizeOf<TGroup>, 55>, "TGroup must be 55 bytes");

struct TEditor {
    static constexpr auto layout = record("TEditor", bases<TView>, {
        member<TScrollBar*>("hScrollBar"),
        member<TScrollBar*>("vScrollBar"),
        member<TIndicator*>("indicator"),
        member<char*>("buffer"),
        member<ushort>("bufSize"),
        member<ushort>("bufLen"),
        member<ushort>("gapLen"),
        member<ushort>("selStart"),
        member<ushort>("selEnd"),
        member<ushort>("curPtr"),
        member<TPoint>("curPos"),
        member<TPoint>("delta"),
        member<TPoint>("limit"),
        member<int>("drawLine"),
        member<ushort>("drawPtr"),
        member<ushort>("delCount"),
        member<ushort>("insCount"),
        member<Boolean>("isValid"),
        member<Boolean>("canUndo"),
        member<Boolean>("modified"),
        member<Boolean>("selecting"),
        member<Boolean>("overwrite"),
        member<Boolean>("autoIndent"),
        member<uchar>("lockCount"),
        member<uchar>("updateFlags"),
        member<int>("keyState"),
    });
};
static_assert(sameSize<sizeOf<TEditor>, 94>, "TEditor must be 94 bytes");

struct TScroller {
    static constexpr auto layout = record("TScroller", bases<TView>, {
        member<TPoint>("delta"),
        member<uchar>("drawLock"),
        member<Boolean>("drawFlag"),
        member<TScrollBar*>("hScrollBar"),
        member<TScrollBar*>("vScrollBar"),
        member<TPoint>("limit"),
    });
};
static_assert(sameSize<sizeOf<TScroller>, 49>, "TScroller must be 49 bytes");

// The stream library's buffer, TTextDevice's second base.
struct streambuf {
    static constexpr auto layout = record("streambuf", virtualFunctions, {
        member<int>("alloc_"),
        member<int>("unbuf_"),
        member<char*>("base_"),
        member<char*>("ebuf_"),
        member<char*>("pbase_"),
        member<char*>("pptr_"),
        member<char*>("epptr_"),
        member<char*>("eback_"),
        member<char*>("gptr_"),
        member<char*>("egptr_"),
    });
};
static_assert(sameSize<sizeOf<streambuf>, 38>, "streambuf must be 38 bytes");

struct TTextDevice {
    static constexpr auto layout = record("TTextDevice", bases<TScroller, streambuf>);
};
static_assert(sameSize<sizeOf<TTextDevice>, 87>, "TTextDevice must be 87 bytes");

struct TTerminal {
    static constexpr auto layout = record("TTerminal", bases<TTextDevice>, {
        member<ushort>("bufSize"),
        member<char*>("buffer"),
        member<ushort>("queFront"),
        member<ushort>("queBack"),
    });
};
static_assert(sameSize<sizeOf<TTerminal>, 97>, "TTerminal must be 97 bytes");

// Only where's offset is published; the rest of the event record is not modelled.
struct MouseEventType {
    static constexpr bool firstMembersOnly = true;  // the header check compares these alone
    static constexpr auto layout = record("MouseEventType", {
        member<TPoint>("where"),
    });
};

// Only data's offset is published; the rest of the drawing buffer is not modelled.
struct TDrawBuffer {
    static constexpr bool firstMembersOnly = true;
    static constexpr auto layout = record("TDrawBuffer", {
        member<ushort[maxViewWidth]>("data"),
    });
};

// clang-format on

}  // namespace layouts
