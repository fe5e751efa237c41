; serial_peer: stands in for a serial network set-up program. It takes that program's switches
; from its command tail (-answer, -dial NUMBER, -already, -comN; everything else is ignored),
; talks AT commands to the modem on the COM port when there is one, sends one line to the
; peer and waits for the peer's line. Everything sent and heard goes to SERPEER.TXT in the
; current folder:
;   MODE DIAL COM1
;   > ATDT127000000001 5000        (sent)
;   < CONNECT 57600                (heard)
;   PEER: HELLO FROM ANSWER
;   DONE
; Assembled as a .COM image (-DFORMAT_COM=1) or as an MZ program (-DFORMAT_EXE=1) whose
; header makes CS equal the PSP segment, so the same code runs at offset 100h in both.
; Error level 0 when the peer's line arrived, 1 otherwise.
        cpu 8086
%include "dos_image.inc"

TICKS_PER_SECOND equ 18

start:
        cld
        call parse_tail
        mov dx, logname
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jnc .opened
        mov ax, 4C01h
        int 21h
.opened:
        mov [handle], ax
        call log_mode
        call uart_init

        cmp byte [mode], 'N'
        je exchange
        mov si, cmd_at
        call send_command
        mov di, resp_ok
        mov bx, 10 * TICKS_PER_SECOND
        call wait_for
        jc fail
        cmp byte [mode], 'D'
        je .dial
        ; Answer: wait for the call, then take it.
        mov di, resp_ring
        mov bx, 60 * TICKS_PER_SECOND
        call wait_for
        jc fail
        mov si, cmd_answer
        call send_command
        jmp .connect
.dial:
        mov si, cmd_dial
        call send_command
.connect:
        mov di, resp_connect
        mov bx, 30 * TICKS_PER_SECOND
        call wait_for
        jc fail

exchange:
        ; A null-modem line drops what is sent before the peer is there: say hello every second
        ; until the peer answers, then once more for a peer that came late.
        mov cx, 30
.again:
        push cx
        mov si, hello
        call send_command
        mov bx, TICKS_PER_SECOND
        call read_line
        pop cx
        jnc .heard
        loop .again
        mov si, timeout_text
        call log_str
        call log_nl
        jmp fail
.heard:
        mov si, hello
        call send_command
        mov si, peer_label
        call log_str
        mov si, linebuf
        call log_str
        call log_nl
        mov si, done_text
        call log_str
        call log_nl
        ; The peer's DOSBox may still be reading what was sent: stay on the line a moment.
        mov bx, 2 * TICKS_PER_SECOND
        call pause
        xor al, al
        jmp finish

fail:
        mov si, failed_text
        call log_str
        call log_nl
        mov al, 1
finish:
        push ax
        mov bx, [handle]
        mov ah, 3Eh
        int 21h
        pop ax
        mov ah, 4Ch
        int 21h

; ---- command tail ---------------------------------------------------------------------------

; Sets [mode] ('A', 'D' or 'N'), [base] from -comN, and cmd_dial's number from -dial.
parse_tail:
        mov si, 81h
        xor ch, ch
        mov cl, [80h]
        mov bx, si
        add bx, cx              ; bx: end of the tail
.next:
        cmp si, bx
        jae .done
        mov di, sw_answer
        call match
        jnc .answer
        mov di, sw_already
        call match
        jnc .already
        mov di, sw_dial
        call match
        jnc .dial
        mov di, sw_com
        call match
        jnc .com
        inc si
        jmp .next
.answer:
        mov byte [mode], 'A'
        jmp .next
.already:
        mov byte [mode], 'N'
        jmp .next
.com:
        cmp si, bx
        jae .done
        mov al, [si]
        sub al, '1'
        cmp al, 3
        ja .next
        xor ah, ah
        shl ax, 1
        mov di, ax
        mov ax, [ports + di]
        mov [base], ax
        mov al, [si]
        mov [port_digit], al
        inc si
        jmp .next
.dial:
        mov byte [mode], 'D'
.skip_blanks:
        cmp si, bx
        jae .done
        cmp byte [si], ' '
        jne .copy
        inc si
        jmp .skip_blanks
.copy:
        mov di, dial_number
.copy_next:
        cmp si, bx
        jae .copied
        mov al, [si]
        cmp al, ' '
        je .copied
        cmp al, 0Dh
        je .copied
        mov [di], al
        inc di
        inc si
        jmp .copy_next
.copied:
        mov word [di], 0Dh      ; CR, then the string's end
        jmp .next
.done:
        ret

; Compares the tail at si (up to bx) with the zero-ended switch at di, letters in any case.
; Match: carry clear and si after the switch. No match: carry set, si unchanged.
match:
        push si
.loop:
        mov al, [di]
        or al, al
        jz .yes
        cmp si, bx
        jae .no
        mov ah, [si]
        or ax, 2020h
        cmp al, ah
        jne .no
        inc si
        inc di
        jmp .loop
.yes:
        add sp, 2
        clc
        ret
.no:
        pop si
        stc
        ret

; ---- serial port ----------------------------------------------------------------------------

uart_init:
        mov dx, [base]
        inc dx
        xor al, al
        out dx, al              ; no interrupts: this program polls
        add dx, 2
        mov al, 80h
        out dx, al              ; divisor latch
        sub dx, 3
        mov al, 1
        out dx, al              ; 115200 baud
        inc dx
        xor al, al
        out dx, al
        add dx, 2
        mov al, 03h
        out dx, al              ; 8 data bits, no parity, 1 stop bit
        dec dx
        mov al, 07h
        out dx, al              ; FIFO on and emptied
        add dx, 2
        mov al, 03h
        out dx, al              ; DTR and RTS: the modem sees a terminal
        mov dx, [base]
        in al, dx
        ret

; Sends the byte in al.
send_byte:
        push dx
        push ax
        mov dx, [base]
        add dx, 5
.wait:
        in al, dx
        test al, 20h
        jz .wait
        pop ax
        mov dx, [base]
        out dx, al
        pop dx
        ret

; The byte heard in al with carry clear, or carry set when none is waiting.
receive_byte:
        push dx
        mov dx, [base]
        add dx, 5
        in al, dx
        test al, 01h
        jz .none
        mov dx, [base]
        in al, dx
        pop dx
        clc
        ret
.none:
        pop dx
        stc
        ret

; Sends the CR-ended, zero-ended text at si and logs it.
send_command:
        push si
        mov si, sent_label
        call log_str
        pop si
        push si
.next:
        lodsb
        or al, al
        jz .sent
        call send_byte
        jmp .next
.sent:
        pop si
        call log_line_of
        ret

; Reads one non-empty line into linebuf (zero-ended, without CR/LF) within bx ticks, logging
; it. Carry set on time-out.
read_line:
        call ticks
        mov [started], ax
.restart:
        mov di, linebuf
.poll:
        call receive_byte
        jc .idle
        cmp al, 0Dh
        je .end
        cmp al, 0Ah
        je .end
        cmp di, linebuf + 126
        jae .poll
        mov [di], al
        inc di
        jmp .poll
.end:
        cmp di, linebuf
        je .poll                ; an empty line: the modem frames each answer with them
        mov byte [di], 0
        mov si, heard_label
        call log_str
        mov si, linebuf
        call log_str
        call log_nl
        clc
        ret
.idle:
        call ticks
        sub ax, [started]
        cmp ax, bx
        jb .poll
        stc
        ret

; Reads lines until one starts with the zero-ended text at di (carry clear), or the modem
; gives up (NO CARRIER, ERROR) or bx ticks pass (carry set).
wait_for:
        push di
        push bx
        call read_line
        pop bx
        pop di
        jc .timeout
        push di
        mov si, linebuf
        call starts_with
        pop di
        jnc .found
        push di
        mov di, resp_no_carrier
        mov si, linebuf
        call starts_with
        pop di
        jnc .fail
        push di
        mov di, resp_error
        mov si, linebuf
        call starts_with
        pop di
        jnc .fail
        jmp wait_for
.found:
        clc
        ret
.timeout:
        mov si, timeout_text
        call log_str
        call log_nl
.fail:
        stc
        ret

; Whether the zero-ended text at si starts with the zero-ended text at di: carry clear if so.
starts_with:
        mov al, [di]
        or al, al
        jz .yes
        cmp al, [si]
        jne .no
        inc si
        inc di
        jmp starts_with
.yes:
        clc
        ret
.no:
        stc
        ret

; Waits bx ticks, dropping whatever arrives.
pause:
        call ticks
        mov [started], ax
.loop:
        call receive_byte
        call ticks
        sub ax, [started]
        cmp ax, bx
        jb .loop
        ret

; The BIOS tick count's low word in ax.
ticks:
        push es
        mov ax, 40h
        mov es, ax
        mov ax, [es:6Ch]
        pop es
        ret

; ---- log ------------------------------------------------------------------------------------

log_mode:
        mov si, mode_label
        call log_str
        mov si, name_dial
        cmp byte [mode], 'D'
        je .named
        mov si, name_answer
        cmp byte [mode], 'A'
        je .named
        mov si, name_already
.named:
        push si
        mov di, hello_name
.copy:
        lodsb
        stosb
        or al, al
        jnz .copy
        mov word [di - 1], 0Dh  ; the line's CR, then the string's end
        pop si
        call log_str
        mov si, com_label
        call log_str
        mov si, port_digit
        call log_str
        jmp log_nl

; Logs the CR-ended text at si as one line.
log_line_of:
        mov di, si
.find:
        mov al, [di]
        or al, al
        jz .write
        cmp al, 0Dh
        je .write
        inc di
        jmp .find
.write:
        mov cx, di
        sub cx, si
        call log_buf
        jmp log_nl

log_str:
        mov di, si
.len:
        cmp byte [di], 0
        je .write
        inc di
        jmp .len
.write:
        mov cx, di
        sub cx, si
        ; fall through
log_buf:
        push bx
        mov dx, si
        mov bx, [handle]
        mov ah, 40h
        int 21h
        pop bx
        ret

log_nl:
        mov si, crlf
        jmp log_str

; ---- data -----------------------------------------------------------------------------------

logname         db 'SERPEER.TXT', 0
sw_answer       db '-answer', 0
sw_already      db '-already', 0
sw_dial         db '-dial', 0
sw_com          db '-com', 0
ports           dw 3F8h, 2F8h, 3E8h, 2E8h
base            dw 3F8h
port_digit      db '1', 0
mode            db 'N'
cmd_at          db 'AT', 0Dh, 0
cmd_answer      db 'ATA', 0Dh, 0
resp_ok         db 'OK', 0
resp_ring       db 'RING', 0
resp_connect    db 'CONNECT', 0
resp_no_carrier db 'NO CARRIER', 0
resp_error      db 'ERROR', 0
mode_label      db 'MODE ', 0
com_label       db ' COM', 0
name_dial       db 'DIAL', 0
name_answer     db 'ANSWER', 0
name_already    db 'ALREADY', 0
sent_label      db '> ', 0
heard_label     db '< ', 0
peer_label      db 'PEER: ', 0
done_text       db 'DONE', 0
failed_text     db 'FAILED', 0
timeout_text    db 'TIMEOUT', 0
crlf            db 0Dh, 0Ah, 0
hello           db 'HELLO FROM '
hello_name      times 12 db 0
handle          dw 0
started         dw 0
cmd_dial        db 'ATDT'
dial_number     db 0Dh, 0
                times 130 db 0
linebuf         times 128 db 0
image_end:
