; Framework routines in 16-bit assembler that reach record members and view flags through the
; equates that gen-equates writes. Pointers in the records are far (offset, then segment).
; Assemble with the build's include file: nasm -f bin -I build/release/ examples/views.asm

        bits    16
%include "equates.inc"

; ZF clear when the view at DS:BX is visible.
isVisible:
        test    word [bx+TViewState], sfVisible
        ret

; DX:AX = the group that owns the view at DS:BX.
viewOwner:
        mov     ax, [bx+TViewOwner]
        mov     dx, [bx+TViewOwner+2]
        ret

; CF set when the cursor of the view at DS:BX lies outside the view.
cursorOutside:
        mov     ax, [bx+TViewCursorX]
        cmp     ax, [bx+TViewSizeX]
        jae     .outside
        mov     ax, [bx+TViewCursorY]
        cmp     ax, [bx+TViewSizeY]
        jae     .outside
        clc
        ret
.outside:
        stc
        ret

; AX = width of the clip rectangle of the group at ES:DI; ZF clear while the group is locked.
clipWidth:
        mov     ax, [es:di+TGroupClipBX]
        sub     ax, [es:di+TGroupClipAX]
        cmp     byte [es:di+TGroupLockFlag], 0
        ret

; Copies CX cells from DS:SI into the draw buffer at ES:DI.
fillBuffer:
        push    di
        lea     di, [di+TDrawBufferData]
        cld
        rep movsw
        pop     di
        ret

; DX:AX = the text at the cursor of the editor at ES:DI.
cursorText:
        mov     ax, [es:di+TEditorBuffer]
        add     ax, [es:di+TEditorCurPtr]
        mov     dx, [es:di+TEditorBuffer+2]
        ret
