// The test framework's view flags, its views and the groups, frames and scrollers built on them.
#ifndef VIEWS_H
#define VIEWS_H

#include "objects.h"

// Declared without a body because the classes below use them just by pointer, by reference or as a
// static member, none of which needs their size.
class TEvent;
class TGroup;
class TScrollBar;
class TCommandSet;

/* TView's state flags */
const ushort sfVisible = 0x001;
const ushort sfCursorVis = 0x002;
const ushort sfCursorIns = 0x004;
const ushort sfShadow = 0x008;
const ushort sfActive = 0x010;
const ushort sfSelected = 0x020;
const ushort sfFocused = 0x040;
const ushort sfDragging = 0x080;
const ushort sfDisabled = 0x100;
const ushort sfModal = 0x200;
const ushort sfDefault = 0x400;
const ushort sfExposed = 0x800;

/* TView's option flags */
const ushort
    ofSelectable = 0x001, ofTopSelect = 0x002, ofFirstClick = 0x004, ofFramed = 0x008,
    ofPreProcess = 0x010, ofPostProcess = 0x020, ofBuffered = 0x040, ofTileable = 0x080,
    ofCenterX = 0x100, ofCenterY = 0x200, ofCentered = ofCenterX | ofCenterY, ofValidate = 0x400;

// The order of the data members is the layout: TObject's virtual-table pointer takes bytes 0 and
// 1, so next is at 2.
class TView : public TObject {
public:
    enum phaseType { phFocused, phPreProcess, phPostProcess };
    enum selectMode { normalSelect, enterSelect, leaveSelect };
    typedef void (*Action)(TView* p, void* args);

    TView(const TRect& bounds);
    virtual ~TView();
    virtual void draw();
    virtual void handleEvent(TEvent& event);
    // True when all the bits asked for are set, not just some: a state of 0x011 asked for 0x030
    // gives False. Asking for 0 gives True.
    Boolean getState(ushort aState) const { return Boolean((state & aState) == aState); }
    void setState(ushort aState, Boolean enable);

    TView *next;
    TPoint size;
    ushort options;
    ushort eventMask;
    ushort state;
    TPoint origin;
    TPoint cursor;
    uchar growMode;
    uchar dragMode;

    // Static members take no space, so owner follows dragMode directly, at offset 26.
    static Boolean commandSetChanged;
    static TCommandSet curCommandSet;
    TGroup *owner;

    static Boolean showMarkers;
    static uchar errorAttr;

protected:
    void drawView();
};

// Adds no data of its own, so TView's offsets hold here unchanged.
class TFrame : public TView {
public:
    TFrame(const TRect& bounds);
    virtual void draw();

private:
    void frameLine(ushort y, short n, uchar color);
};

class TGroup : public TView {
public:
    TGroup(const TRect& bounds);
    ~TGroup();
    void insert(TView* p);
    // last->next is the first view, so the views form a ring and last is enough to reach both
    // ends. An empty group has a null last, which must be tested before it is followed.
    TView* first() const { return last == 0 ? 0 : last->next; }

    TView *current;
    TView *last;
    TRect clip;
    phaseType phase;
    ushort far *buffer;  // the group's cache of its screen image
    uchar lockFlag;
    ushort endState;
};

class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);
    virtual void scrollTo(int x, int y);

protected:
    TPoint delta;
    // This single byte at 34 puts drawFlag at the odd offset 35; the target does not pad between
    // members.
    uchar drawLock;
    Boolean drawFlag;
    TScrollBar *hScrollBar;
    TScrollBar *vScrollBar;
    TPoint limit;
};

#endif  // VIEWS_H
