// The test framework's text editor.
#ifndef EDITORS_H
#define EDITORS_H

#include "views.h"

class TIndicator;

const ushort sfSearchFailed = 0xFFFF;  // the editor's, not a view state flag

class TEditor : public TView {
public:
    TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
            ushort aBufSize);
    virtual void handleEvent(TEvent& event);
    // The text has a gap of gapLen characters at curPtr, which positions from there on must skip.
    // With curPtr 3 and gapLen 10, position 2 reads buffer[2] and position 3 reads buffer[13].
    char bufChar(ushort p) { return buffer[p < curPtr ? p : p + gapLen]; }

    TScrollBar *hScrollBar;
    TScrollBar *vScrollBar;
    TIndicator *indicator;
    char far *buffer;
    ushort bufSize;
    ushort bufLen;
    ushort gapLen;
    ushort selStart;
    ushort selEnd;
    ushort curPtr;
    TPoint curPos;
    TPoint delta;
    TPoint limit;
    int drawLine;
    ushort drawPtr;
    ushort delCount;
    ushort insCount;
    // On the target these six enums take two bytes each, offsets 78 to 89, which puts lockCount at
    // 90.
    Boolean isValid;
    Boolean canUndo;
    Boolean modified;
    Boolean selecting;
    Boolean overwrite;
    Boolean autoIndent;
    uchar lockCount;
    uchar updateFlags;
    int keyState;
};

#endif  // EDITORS_H
