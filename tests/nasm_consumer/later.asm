; A second source of the target, added after gen_equates_include(): it must follow the equates too.
        bits    16
%include "equates.inc"
        mov     ax, [bx+TViewNext]
