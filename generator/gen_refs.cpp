// The equate table: one line per equate, grouped by record, in the order the include file has always had.
#include "generator/equates.h"
#include "layouts/flags.h"
#include "layouts/records.h"

// Fills the include file row by row: each call passes a label and a 16-bit number to generate,
// which prints them at once, so call order is line order. The offsets are worked out while
// compiling, and a path that names no member, or an ambiguous or static one, stops the build.
// Nothing here looks at the stream; main tests it once after the last row.
void genRefs() {
    using namespace layouts;

    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointY", offsetOf<TPoint>("y"));

    generate("TViewSizeX", offsetOf<TView>("size", "x"));
    generate("TViewSizeY", offsetOf<TView>("size", "y"));
    generate("TViewState", offsetOf<TView>("state"));
    generate("TViewOwner", offsetOf<TView>("owner"));
    // Y precedes X here, unlike the size rows; swapping them would keep the values but change the
    // file's bytes.
    generate("TViewOriginY", offsetOf<TView>("origin", "y"));
    generate("TViewOriginX", offsetOf<TView>("origin", "x"));
    generate("TViewCursorY", offsetOf<TView>("cursor", "y"));
    generate("TViewCursorX", offsetOf<TView>("cursor", "x"));
    generate("TViewNext", offsetOf<TView>("next"));
    generate("TViewOptions", offsetOf<TView>("options"));

    // Three steps add up: clip in TGroup, a in clip's record, y in a's, giving 40 and the line
    // "TGroupClipAY", seven spaces, " equ 40".
    generate("TGroupClipAY", offsetOf<TGroup>("clip", "a", "y"));
    generate("TGroupClipAX", offsetOf<TGroup>("clip", "a", "x"));
    generate("TGroupClipBY", offsetOf<TGroup>("clip", "b", "y"));
    generate("TGroupClipBX", offsetOf<TGroup>("clip", "b", "x"));
    generate("TGroupLast", offsetOf<TGroup>("last"));
    generate("TGroupBuffer", offsetOf<TGroup>("buffer"));
    generate("TGroupLockFlag", offsetOf<TGroup>("lockFlag"));

    // The label is free text that is never compared with the path, so a misspelled one still
    // compiles.
    generate("MsEventWhereX", offsetOf<MouseEventType>("where", "x"));
    generate("MsEventWhereY", offsetOf<MouseEventType>("where", "y"));

    // A name TFrame does not declare itself is sought in its bases, and the base part's offset is
    // added.
    generate("TFrameSizeX", offsetOf<TFrame>("size", "x"));
    generate("TFrameOwner", offsetOf<TFrame>("owner"));

    generate("TDrawBufferData", offsetOf<TDrawBuffer>("data"));

    generate("TEditorCurPtr", offsetOf<TEditor>("curPtr"));
    generate("TEditorGapLen", offsetOf<TEditor>("gapLen"));
    generate("TEditorBuffer", offsetOf<TEditor>("buffer"));
    generate("TEditorSelStart", offsetOf<TEditor>("selStart"));
    generate("TEditorSelEnd", offsetOf<TEditor>("selEnd"));
    generate("TEditorBufSize", offsetOf<TEditor>("bufSize"));
    generate("TEditorBufLen", offsetOf<TEditor>("bufLen"));

    generate("TTerminalBuffer", offsetOf<TTerminal>("buffer"));
    generate("TTerminalBufSize", offsetOf<TTerminal>("bufSize"));
    generate("TTerminalQueBack", offsetOf<TTerminal>("queBack"));

    // From here the number is a flag's value, printed in decimal: 0x0040 would appear as 64.
    generate("sfVisible", sfVisible);
    generate("sfCursorVis", sfCursorVis);
    generate("sfCursorIns", sfCursorIns);
    generate("sfFocused", sfFocused);
    generate("sfShadow", sfShadow);
    generate("sfExposed", sfExposed);
    generate("ofFramed", ofFramed);
}
