// The framework's records as its 16-bit target lays them out: bases, then data members in order.
// Each size is what the framework's assembler assumes; a declaration that breaks one fails the build.
#pragma once

#include "layouts/layout.h"

namespace tv {

// One member a line, as in the framework's headers.
// clang-format off
enum Boolean { False = 0, True = 1 };

// Records that are only pointed to, or only named by a static member.
struct TGroup;
struct TScrollBar;
struct TIndicator;
struct TCommandSet;

inline constexpr int maxViewWidth = 132;

struct TPoint : Record<Bases<>,
                       Member<"x", int>,
                       Member<"y", int>> {};
static_assert(sizeOf<TPoint> == 4, "TPoint must be 4 bytes");

struct TRect : Record<Bases<>,
                      Member<"a", TPoint>,
                      Member<"b", TPoint>> {};
static_assert(sizeOf<TRect> == 8, "TRect must be 8 bytes");

struct TObject : Record<Bases<>, VirtualFunctions> {};
static_assert(sizeOf<TObject> == 2, "TObject must be 2 bytes");

struct TView : Record<Bases<TObject>,
                      Member<"next", TView*>,
                      Member<"size", TPoint>,
                      Member<"options", ushort>,
                      Member<"eventMask", ushort>,
                      Member<"state", ushort>,
                      Member<"origin", TPoint>,
                      Member<"cursor", TPoint>,
                      Member<"growMode", uchar>,
                      Member<"dragMode", uchar>,
                      Static<"commandSetChanged", Boolean>,
                      Static<"curCommandSet", TCommandSet>,
                      Member<"owner", TGroup*>,
                      Static<"showMarkers", Boolean>,
                      Static<"errorAttr", uchar>> {
    enum phaseType { phFocused, phPreProcess, phPostProcess };
};
static_assert(sizeOf<TView> == 30, "TView must be 30 bytes");

struct TFrame : Record<Bases<TView>> {};
static_assert(sizeOf<TFrame> == 30, "TFrame must be 30 bytes");

struct TGroup : Record<Bases<TView>,
                       Member<"current", TView*>,
                       Member<"last", TView*>,
                       Member<"clip", TRect>,
                       Member<"phase", TView::phaseType>,
                       Member<"buffer", ushort*>,
                       Member<"lockFlag", uchar>,
                       Member<"endState", ushort>> {};
static_assert(sizeOf<TGroup> == 55, "TGroup must be 55 bytes");

struct TEditor : Record<Bases<TView>,
                        Member<"hScrollBar", TScrollBar*>,
                        Member<"vScrollBar", TScrollBar*>,
                        Member<"indicator", TIndicator*>,
                        Member<"buffer", char*>,
                        Member<"bufSize", ushort>,
                        Member<"bufLen", ushort>,
                        Member<"gapLen", ushort>,
                        Member<"selStart", ushort>,
                        Member<"selEnd", ushort>,
                        Member<"curPtr", ushort>,
                        Member<"curPos", TPoint>,
                        Member<"delta", TPoint>,
                        Member<"limit", TPoint>,
                        Member<"drawLine", int>,
                        Member<"drawPtr", ushort>,
                        Member<"delCount", ushort>,
                        Member<"insCount", ushort>,
                        Member<"isValid", Boolean>,
                        Member<"canUndo", Boolean>,
                        Member<"modified", Boolean>,
                        Member<"selecting", Boolean>,
                        Member<"overwrite", Boolean>,
                        Member<"autoIndent", Boolean>,
                        Member<"lockCount", uchar>,
                        Member<"updateFlags", uchar>,
                        Member<"keyState", int>> {};
static_assert(sizeOf<TEditor> == 94, "TEditor must be 94 bytes");

struct TScroller : Record<Bases<TView>,
                          Member<"delta", TPoint>,
                          Member<"drawLock", uchar>,
                          Member<"drawFlag", Boolean>,
                          Member<"hScrollBar", TScrollBar*>,
                          Member<"vScrollBar", TScrollBar*>,
                          Member<"limit", TPoint>> {};
static_assert(sizeOf<TScroller> == 49, "TScroller must be 49 bytes");

// The stream library's buffer, TTextDevice's second base.
struct streambuf : Record<Bases<>,
                          VirtualFunctions,
                          Member<"alloc_", int>,
                          Member<"unbuf_", int>,
                          Member<"base_", char*>,
                          Member<"ebuf_", char*>,
                          Member<"pbase_", char*>,
                          Member<"pptr_", char*>,
                          Member<"epptr_", char*>,
                          Member<"eback_", char*>,
                          Member<"gptr_", char*>,
                          Member<"egptr_", char*>> {};
static_assert(sizeOf<streambuf> == 38, "streambuf must be 38 bytes");

struct TTextDevice : Record<Bases<TScroller, streambuf>> {};
static_assert(sizeOf<TTextDevice> == 87, "TTextDevice must be 87 bytes");

struct TTerminal : Record<Bases<TTextDevice>,
                          Member<"bufSize", ushort>,
                          Member<"buffer", char*>,
                          Member<"queFront", ushort>,
                          Member<"queBack", ushort>> {};
static_assert(sizeOf<TTerminal> == 97, "TTerminal must be 97 bytes");

// Only where's offset is published; the rest of the event record is not modelled.
struct MouseEventType : Record<Bases<>,
                               Member<"where", TPoint>> {};

struct TDrawBuffer : Record<Bases<>,
                            Member<"data", ushort[maxViewWidth]>> {};
// clang-format on

}  // namespace tv
