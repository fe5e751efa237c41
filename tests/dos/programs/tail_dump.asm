; A DOS test program: writes its raw command tail to TAILDUMP.TXT in the current folder, then,
; for every word of the tail that looks like a path (holds ':' or '\', or starts with '@'),
; a line saying whether the file opened and its first bytes. A word "@FILE" names a response
; file: its first bytes are written, then its own path-like words are checked the same way.
; A word following "-record" names a demo to record, as a game takes it: the file is that
; name with ".LMP" added, created and written ("DEMO"), and the line says "MADE".
; The error level is the number of path-like words whose file did not open or be made.
; While a file HOLD.TXT is in the current folder (for at most about 30 s) the program waits
; before it does anything, so that a test can keep a game running while others start.
;
; Assembled twice: -DFORMAT_COM=1 gives a .COM image, -DFORMAT_EXE=1 an MZ program whose
; header makes CS equal the PSP segment, so the same code runs at offset 100h in both.

%include "dos_image.inc"

start:
        push cs
        pop ds
        push cs
        pop es
        call hold
        mov ah, 3Ch                 ; create the output file
        xor cx, cx
        mov dx, outname
        int 21h
        jc quit
        mov [outh], ax

        mov dx, open_bracket
        mov cx, 1
        call write
        xor cx, cx
        mov cl, [80h]
        mov dx, 81h
        call write
        mov dx, close_line
        mov cx, 3
        call write

        xor bx, bx
        mov bl, [80h]
        mov si, 81h
        lea bp, [si + bx]           ; end of the tail
        mov byte [allow_rsp], 1
        call check_words

        cmp word [rsp_len], 0
        je finish
        mov si, rspbuf
        mov bp, si
        add bp, [rsp_len]
        mov byte [allow_rsp], 0
        call check_words

finish:
        mov bx, [outh]
        mov ah, 3Eh
        int 21h
quit:
        mov al, [errors]
        mov ah, 4Ch
        int 21h

; Checks the words from SI up to BP.
check_words:
.skip:
        cmp si, bp
        jae .done
        mov al, [si]
        cmp al, ' '
        je .blank
        cmp al, 9
        je .blank
        cmp al, 13
        je .blank
        cmp al, 10
        je .blank
        jmp .word
.blank:
        inc si
        jmp .skip
.word:
        mov di, namebuf
        mov byte [pathlike], 0
        mov byte [is_rsp], 0
        cmp byte [si], '@'
        jne .copy
        mov byte [pathlike], 1
        mov al, [allow_rsp]
        mov [is_rsp], al
.copy:
        cmp si, bp
        jae .ended
        mov al, [si]
        cmp al, ' '
        je .ended
        cmp al, 9
        je .ended
        cmp al, 13
        je .ended
        cmp al, 10
        je .ended
        cmp al, ':'
        jne .not_colon
        mov byte [pathlike], 1
.not_colon:
        cmp al, '\'
        jne .store
        mov byte [pathlike], 1
.store:
        cmp di, namebuf + 127
        jae .skip_char
        mov [di], al
        inc di
.skip_char:
        inc si
        jmp .copy
.ended:
        mov byte [di], 0
        cmp byte [record_next], 0
        je .not_record
        mov byte [record_next], 0
        push si
        call make_demo
        pop si
        jmp .skip
.not_record:
        call is_record_switch
        cmp byte [pathlike], 0
        je .skip
        push si
        call check_file
        pop si
        jmp .skip
.done:
        ret

; Sets record_next when the word in namebuf (ending at DI) is "-record".
is_record_switch:
        mov cx, di
        sub cx, namebuf
        cmp cx, record_len
        jne .no
        push si
        push di
        mov si, namebuf
        mov di, record_word
        repe cmpsb
        pop di
        pop si
        jne .no
        mov byte [record_next], 1
.no:
        ret

; Creates the demo named by namebuf (ending at DI) with ".LMP" added and writes "DEMO" to it.
make_demo:
        mov dx, made_word
        mov cx, 5
        call write
        mov si, lmp
        mov cx, 5                   ; ".LMP" and its 0
        rep movsb
        dec di
        mov dx, namebuf
        mov cx, di
        sub cx, namebuf
        call write
        mov dx, namebuf
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jc .failed
        mov bx, ax
        mov dx, demo_text
        mov cx, 4
        mov ah, 40h
        int 21h
        mov ah, 3Eh
        int 21h
        mov dx, crlf
        mov cx, 2
        call write
        ret
.failed:
        inc byte [errors]
        mov dx, err_line - 1
        mov cx, 6
        call write
        ret

; Writes "FILE <word> " and either "ERR" or "OK [<first bytes>]" for the word in namebuf.
check_file:
        mov dx, file_word
        mov cx, 5
        call write
        mov dx, namebuf
        mov cx, di
        sub cx, namebuf
        call write
        mov dx, blank
        mov cx, 1
        call write
        mov dx, namebuf
        cmp byte [namebuf], '@'
        jne .open
        inc dx
.open:
        mov ax, 3D00h
        int 21h
        jc .failed
        mov bx, ax
        mov dx, filebuf
        mov cx, 512
        mov ah, 3Fh
        int 21h
        jnc .read
        xor ax, ax
.read:
        mov [filelen], ax
        mov ah, 3Eh
        int 21h
        cmp byte [is_rsp], 0
        je .report
        mov cx, [filelen]           ; keep the response file for the second pass
        mov [rsp_len], cx
        mov si, filebuf
        mov di, rspbuf
        rep movsb
.report:
        mov dx, ok_open
        mov cx, 4
        call write
        mov dx, filebuf
        mov cx, [filelen]
        call write
        mov dx, close_line
        mov cx, 3
        call write
        ret
.failed:
        inc byte [errors]
        mov dx, err_line
        mov cx, 5
        call write
        ret

; Waits while HOLD.TXT can be opened, looking about ten times a second, at most 30 s.
hold:
        mov cx, 300
.look:
        push cx
        mov dx, holdname
        mov ax, 3D00h
        int 21h
        jc .gone
        mov bx, ax
        mov ah, 3Eh
        int 21h
        mov ah, 0                   ; BIOS ticks (18.2 a second) in CX:DX
        int 1Ah
        mov bx, dx
.tick:
        mov ah, 0
        int 1Ah
        mov ax, dx
        sub ax, bx
        cmp ax, 2
        jb .tick
        pop cx
        loop .look
        ret
.gone:
        pop cx
        ret

; Writes CX bytes at DS:DX to the output file.
write:
        mov bx, [outh]
        mov ah, 40h
        int 21h
        ret

outname      db 'TAILDUMP.TXT', 0
holdname     db 'HOLD.TXT', 0
open_bracket db '['
close_line   db ']', 13, 10
file_word    db 'FILE '
blank        db ' '
ok_open      db 'OK ['
             db ' '
err_line     db 'ERR', 13, 10
made_word    db 'MADE '
record_word  db '-record'
record_len   equ $ - record_word
lmp          db '.LMP', 0
demo_text    db 'DEMO'
crlf         db 13, 10
record_next  db 0
errors       db 0
allow_rsp    db 0
is_rsp       db 0
pathlike     db 0
outh         dw 0
filelen      dw 0
rsp_len      dw 0
image_end:

; Uninitialised buffers after the image.
namebuf      equ image_end
filebuf      equ namebuf + 128
rspbuf       equ filebuf + 512
