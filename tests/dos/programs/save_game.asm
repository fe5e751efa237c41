; A DOS test program that saves as the Doom games do, in the current folder: it loads
; DOOMSAV0.DSG (up to 64 bytes) if there is one and writes DOOMSAV1.DSG holding "LOADED "
; and those bytes, or "NOTHING TO LOAD" when slot 0 was empty. The error level is 1 when the
; new save could not be written.

%include "dos_image.inc"

start:
        push cs
        pop ds
        push cs
        pop es
        mov word [loaded], 0
        mov ax, 3D00h               ; open slot 0 for reading
        mov dx, slot0
        int 21h
        jc .make
        mov bx, ax
        mov ah, 3Fh                 ; read up to 64 bytes
        mov cx, 64
        mov dx, buffer
        int 21h
        jc .close
        mov [loaded], ax
.close:
        mov ah, 3Eh
        int 21h
.make:
        mov ah, 3Ch                 ; create slot 1
        xor cx, cx
        mov dx, slot1
        int 21h
        jc .failed
        mov bx, ax
        cmp word [loaded], 0
        je .empty
        mov ah, 40h
        mov cx, loaded_word_end - loaded_word
        mov dx, loaded_word
        int 21h
        mov ah, 40h
        mov cx, [loaded]
        mov dx, buffer
        int 21h
        jmp .done
.empty:
        mov ah, 40h
        mov cx, nothing_end - nothing
        mov dx, nothing
        int 21h
.done:
        mov ah, 3Eh
        int 21h
        mov ax, 4C00h
        int 21h
.failed:
        mov ax, 4C01h
        int 21h

slot0           db 'DOOMSAV0.DSG', 0
slot1           db 'DOOMSAV1.DSG', 0
loaded_word     db 'LOADED '
loaded_word_end:
nothing         db 'NOTHING TO LOAD'
nothing_end:
loaded          dw 0
buffer          times 64 db 0
image_end:
