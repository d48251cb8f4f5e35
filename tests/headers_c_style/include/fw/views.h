/* The view flags, as enumerations, and the views, groups, frames and scrollers. */
#ifndef FW_VIEWS_H
#define FW_VIEWS_H

/* Builds the view records by inheritance: groups, frames, scroll bars and scrollers start with
   TView's members and append their own. Resizing a TView member therefore also moves what the
   derived classes add. */
class far TEvent;
class far TGroup;
class far TCommandSet;

/* Distinct bits that combine with OR, as in sfVisible | sfFocused = 0x041. From sfDisabled up they
   no longer fit in a uchar. */
enum {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
    sfExposed = 0x800
};

enum {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofBuffered = 0x040,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    /* Two bits, 0x300, so a nonzero AND shows only that at least one axis is set. */
    ofCentered = ofCenterX | ofCenterY,
    ofValidate = 0x400
};

class far TView : public TObject {
public:
    enum phaseType { phFocused, phPreProcess, phPostProcess };

    TView(const TRect far& bounds);
    virtual void draw();
    virtual void handleEvent(TEvent far& event);
    void near drawCursor();

    TView far *next;
    TPoint size;
    ushort options;
    ushort eventMask;
    ushort state;
    TPoint origin;
    TPoint cursor;
    uchar growMode;
    uchar dragMode;
    /* Statics take no space in the object: with packed members and a two-byte virtual pointer,
       dragMode is at 25 and owner at 26. */
    static Boolean near commandSetChanged;
    static TCommandSet near curCommandSet;
    TGroup far *owner;
    static Boolean showMarkers;
    static uchar errorAttr;
    static ushort near helpBase;
};

class far TFrame : public TView {
public:
    TFrame(const TRect far& bounds);
    virtual void draw();

private:
    static const char near frameChars[33];
    static const char near closeIcon[6];
};

class far TGroup : public TView {
public:
    TGroup(const TRect far& bounds);
    void insert(TView far* p);

    TView far *current;
    TView far *last;
    TRect clip;
    /* As a two-byte enum at 46 it puts buffer at 48; the single byte of lockFlag then leaves
       endState at 53. */
    phaseType phase;
    ushort far *buffer;
    uchar lockFlag;
    uint endState;
};

/* Not compared: a near pointer here moves nothing that the equates name. */
class far TScrollBar : public TView {
public:
    short value;
    ushort near *chars;
};

class far TScroller : public TView {
public:
    TScroller(const TRect far& bounds, TScrollBar far* aHScrollBar, TScrollBar far* aVScrollBar);

protected:
    TPoint delta;
    /* One byte at 34, so the members after it fall on odd offsets: drawFlag 35, hScrollBar 37,
       limit 45. */
    uchar drawLock;
    Boolean drawFlag;
    TScrollBar far *hScrollBar;
    TScrollBar far *vScrollBar;
    TPoint limit;
};

#endif
