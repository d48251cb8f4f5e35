// A table for the row checks, preprocessed but not compiled: each line that ends in "// error: <problem>"
// is where the checks must report <problem>, and they must report nothing else.
void genRefs();  // a declaration, not the table
void generate(const char* name, unsigned offset);  // a call of the same name before genRefs is no row

void genRefs() {
    using namespace layouts;

    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TGroupCurent", offsetOf<TGroup>("current"));  // error: TGroupCurent: its path spells TGroupCurrent
    generate("TGroupLast", offsetOf<TGroup>("last"));
    generate(
        "TGroupClipAY", offsetOf<TGroup>("clip", "a", "y"));
    generate("TGroupClipBY", offsetOf<TGroup>(
                                 "clip", "b", "y"));
    generate("TGroupLast", offsetOf<TGroup>("last"));  // error: TGroupLast is named again: its first row is at line 11
    generate(  // error: TGroupClipAx: its path spells TGroupClipAX
        "TGroupClipAx",
        offsetOf<TGroup>("clip", "a", "x")
    );
    generate("MsEventWhereX", offsetOf<MouseEventType>("where", "x"));
    generate("TGroupLast", offsetOf<TGroup>("last"));  // error: TGroupLast is named again: its first row is at line 11
    generate("TPointY", 2);  // error: not a row of the form generate("Name", offsetOf<Record>("member", ...)) or generate("flag", flag): generate("TPointY", 2)
    generate("sfShadow",
             sfShadow);
    generate("sfExposed", sfShadow);  // error: sfExposed: a flag row takes its constant's name, sfShadow

    // What the compiler does not see is no row: comments, and what the preprocessor leaves out.
    // generate("TPointX", offsetOf<TPoint>("x"));
    /* generate("TGroupLast", offsetOf<TGroup>("last")); */
    /*
    generate("TViewOwnr", offsetOf<TView>("owner"));
    */
#if 0
    generate("TPointZ", offsetOf<TPoint>("y"));
#endif
#ifdef SAMPLE_NOT_DEFINED
    generate("TPointZ", offsetOf<TPoint>("y"));
#else
    generate("TPointZ", offsetOf<TPoint>("y"));  // error: TPointZ: its path spells TPointY
#endif
    regenerate("TPointQ", 1);  // another function

    // Any white space C++ allows inside a call.
    generate("TViewOwner",offsetOf<TView>("owner"));
    generate ( "TViewSizeX" , offsetOf < TView > ( "size" , "x" ) ) ;
    generate	("sfVisible",	sfVisible);

    // A region left out that is long enough for the preprocessor to go on with a line marker.
#if 0
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointX", offsetOf<TPoint>("x"));
#endif
    generate("TViewSizeY", offsetOf<TView>("size", "x"));  // error: TViewSizeY: its path spells TViewSizeX

    // Rows of an included file, reported at their own lines.
#include "sample_rows.inc"
    generate("TEditorCurPtr", offsetOf<TEditor>("curPtr"));  // error: TEditorCurPtr is named again: its first row is at @rows@:3
}
