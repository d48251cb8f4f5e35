/* The text editor. */
#ifndef FW_EDIT_H
#define FW_EDIT_H

#include <framework.h>

/* Extends the view record with an editor's buffer, selection and undo state. Member order sets the
   offsets, so inserting one shifts those after it. */
class far TIndicator;

class far TEditor : public TView {
public:
    TEditor(const TRect far& bounds, TScrollBar far* aHScrollBar, TScrollBar far* aVScrollBar,
            TIndicator far* aIndicator, uint aBufSize);
    /* Static, so it takes no room in an editor and its near pointer cannot move hScrollBar. */
    static TEditor near *clipboard;

    TScrollBar far *hScrollBar;
    TScrollBar far *vScrollBar;
    TIndicator far *indicator;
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
    Boolean isValid;
    Boolean canUndo;
    Boolean modified;
    Boolean selecting;
    Boolean overwrite;
    Boolean autoIndent;
    /* Packed with two-byte Booleans, these bytes sit at 90 and 91, keeping keyState at 92. */
    uchar lockCount;
    uchar updateFlags;
    int keyState;
};

#endif
