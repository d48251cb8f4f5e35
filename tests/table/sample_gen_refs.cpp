// A table for the row checks, not compiled: each line that ends in "// error: <problem>" is where the
// checks must report <problem>, and they must report nothing else.
void generate(const char* name, unsigned offset);  // a call of the same name before genRefs is no row

void genRefs() {
    using namespace tv;

    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TGroupCurent", offsetOf<TGroup>("current"));  // error: TGroupCurent: its path spells TGroupCurrent
    generate("TGroupLast", offsetOf<TGroup>("last"));
    generate(
        "TGroupClipAY", offsetOf<TGroup>("clip", "a", "y"));
    generate("TGroupClipBY", offsetOf<TGroup>(
                                 "clip", "b", "y"));
    generate("TGroupLast", offsetOf<TGroup>("last"));  // error: TGroupLast is named again: its first row is at line 10
    generate(  // error: TGroupClipAx: its path spells TGroupClipAX
        "TGroupClipAx",
        offsetOf<TGroup>("clip", "a", "x")
    );
    generate("MsEventWhereX", offsetOf<MouseEventType>("where", "x"));
    generate("TGroupLast", offsetOf<TGroup>("last"));  // error: TGroupLast is named again: its first row is at line 10
    generate("TPointY", 2);  // error: not a row of the form generate("Name", offsetOf<Record>("member", ...)) or generate("flag", flag): generate("TPointY", 2)
    generate("sfShadow",
             sfShadow);
    generate("sfExposed", sfShadow);  // error: sfExposed: a flag row takes its constant's name, sfShadow
}
