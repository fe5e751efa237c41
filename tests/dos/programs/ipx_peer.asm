; ipx_peer: stands in for an IPX network set-up program. It asks the multiplex interrupt for
; IPX (INT 2Fh, AX=7A00h), opens a socket and, as a set-up program looks for its partners,
; broadcasts a hello once a second until it hears another node's hello; then it sends its own
; a few more times, so that the other node hears it too, and ends. A node that joins late, or
; whose tunnel was restarted, is heard as soon as its packets flow. It waits at most 60 s. The
; main loop keeps its times in memory: the IPX entry point and the calls around it may change
; any register. Its command tail is ignored. What happened goes to IPXPEER.TXT in the current
; folder:
;   IPX PRESENT
;   NODE 7F00000114A1
;   PEER 7F00000114A2: IPX HELLO FROM 7F00000114A2
;   DONE
; Assembled as a .COM image (-DFORMAT_COM=1) or as an MZ program (-DFORMAT_EXE=1) whose
; header makes CS equal the PSP segment, so the same code runs at offset 100h in both.
; Error level 0 when a peer's hello arrived, 1 when none came, 2 when there is no IPX.
        cpu 8086
%include "dos_image.inc"

TICKS_PER_SECOND equ 18
SOCKET equ 4545h                ; the same in either byte order
HEADER equ 30

start:
        cld
        mov dx, logname
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jnc .opened
        mov ax, 4C01h
        int 21h
.opened:
        mov [handle], ax

        mov ax, 7A00h
        int 2Fh
        cmp al, 0FFh
        je .present
        push ds
        pop es
        mov si, absent_text
        call log_line
        mov al, 2
        jmp finish
.present:
        mov [entry], di
        mov [entry + 2], es
        push ds
        pop es
        mov [send_ecb + 38], ds
        mov [listen_ecb + 38], ds
        mov si, present_text
        call log_line

        xor bx, bx              ; open the socket, short-lived
        xor al, al
        mov dx, SOCKET
        call far [entry]
        or al, al
        jz .open
        mov si, socket_text
        call log_line
        jmp fail
.open:
        mov bx, 9               ; this node's address
        mov si, own_address
        call far [entry]
        mov si, node_text
        call log_str
        mov si, own_address + 4
        mov di, hello_node
        call hex_node
        mov si, hello_node
        call log_line

        call listen
        call ticks
        mov [started], ax
        mov [last_hello], ax
        call send_hello
.wait:
        mov bx, 0Ah             ; let the driver work
        call far [entry]
        cmp byte [listen_ecb + 8], 0
        jne .no_packet
        call check_packet
        jnc .heard
        call listen
.no_packet:
        call ticks              ; another hello once a second
        mov dx, ax
        sub ax, [last_hello]
        cmp ax, TICKS_PER_SECOND
        jb .no_hello
        mov [last_hello], dx
        call send_hello
.no_hello:
        call ticks
        sub ax, [started]
        cmp ax, 60 * TICKS_PER_SECOND
        jb .wait
        mov si, timeout_text
        call log_line
        jmp fail

.heard:
        ; The answer, a few times over, as nothing confirms that it arrived.
        mov cx, 3
.more:
        push cx
        call send_hello
        mov bx, TICKS_PER_SECOND
        call pause
        pop cx
        loop .more
        mov si, done_text
        call log_line
        mov bx, 1               ; close the socket
        mov dx, SOCKET
        call far [entry]
        xor al, al
        jmp finish

fail:
        mov si, failed_text
        call log_line
        mov al, 1
finish:
        push ax
        mov bx, [handle]
        mov ah, 3Eh
        int 21h
        pop ax
        mov ah, 4Ch
        int 21h

; ---- IPX ------------------------------------------------------------------------------------

; Posts the receive block for the next packet.
listen:
        mov di, rx_packet
        mov cx, HEADER + 128
        xor al, al
        rep stosb
        mov bx, 4
        mov si, listen_ecb
        call far [entry]
        ret

; Broadcasts the hello, unless the previous one is still on its way.
send_hello:
        cmp byte [send_ecb + 8], 0
        jne .busy
        mov bx, 3
        mov si, send_ecb
        call far [entry]
.busy:
        ret

; A packet arrived: carry clear (and logged) when another node sent it, carry set for our own
; broadcast coming back.
check_packet:
        mov si, rx_packet + 22
        mov di, own_address + 4
        mov cx, 6
        repe cmpsb
        jne .peer
        stc
        ret
.peer:
        mov si, peer_text
        call log_str
        mov si, rx_packet + 22
        mov di, peer_node
        call hex_node
        mov si, peer_node
        call log_str
        mov si, colon_text
        call log_str
        mov byte [rx_packet + HEADER + 127], 0
        mov si, rx_packet + HEADER
        call log_line
        clc
        ret

; ---- time -----------------------------------------------------------------------------------

; Waits bx ticks, keeping the driver going.
pause:
        call ticks
        mov [paused], ax
.loop:
        push bx
        mov bx, 0Ah
        call far [entry]
        pop bx
        call ticks
        sub ax, [paused]
        cmp ax, bx
        jb .loop
        ret

ticks:
        push es
        mov ax, 40h
        mov es, ax
        mov ax, [es:6Ch]
        pop es
        ret

; ---- text -----------------------------------------------------------------------------------

; Writes the 6 bytes at si as 12 hex digits at di, then a zero.
hex_node:
        mov cx, 6
.byte:
        lodsb
        mov ah, al
        shr al, 1
        shr al, 1
        shr al, 1
        shr al, 1
        call .digit
        mov al, ah
        and al, 0Fh
        call .digit
        loop .byte
        mov byte [di], 0
        ret
.digit:
        add al, '0'
        cmp al, '9'
        jbe .store
        add al, 'A' - '9' - 1
.store:
        stosb
        ret

log_line:
        call log_str
        mov si, crlf
        ; fall through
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
        mov dx, si
        mov bx, [handle]
        mov ah, 40h
        int 21h
        ret

; ---- data -----------------------------------------------------------------------------------

logname         db 'IPXPEER.TXT', 0
absent_text     db 'IPX ABSENT', 0
present_text    db 'IPX PRESENT', 0
socket_text     db 'SOCKET NOT OPENED', 0
node_text       db 'NODE ', 0
peer_text       db 'PEER ', 0
colon_text      db ': ', 0
done_text       db 'DONE', 0
failed_text     db 'FAILED', 0
timeout_text    db 'TIMEOUT', 0
crlf            db 0Dh, 0Ah, 0
handle          dw 0
entry           dd 0
started         dw 0
last_hello      dw 0
paused          dw 0
own_address     times 10 db 0
peer_node       times 13 db 0

send_ecb:
        dd 0                    ; link
        dd 0                    ; no completion routine
        db 0                    ; in use
        db 0                    ; completion code
        dw SOCKET
        times 4 db 0            ; IPX's own
        times 12 db 0           ; the driver's own
        times 6 db 0FFh         ; immediate address: everyone
        dw 1                    ; one fragment
        dw tx_packet, 0         ; its address, segment filled in at start
        dw tx_end - tx_packet

listen_ecb:
        dd 0
        dd 0
        db 0
        db 0
        dw SOCKET
        times 4 db 0
        times 12 db 0
        times 6 db 0
        dw 1
        dw rx_packet, 0
        dw HEADER + 128

tx_packet:
        dw 0FFFFh               ; no checksum
        db (tx_end - tx_packet) >> 8, (tx_end - tx_packet) & 0FFh  ; length, big-endian
        db 0                    ; transport control
        db 4                    ; packet exchange packet
        times 4 db 0            ; destination network: this one
        times 6 db 0FFh         ; destination node: everyone
        dw SOCKET
        times 12 db 0           ; source, filled in by the driver
        db 'IPX HELLO FROM '
hello_node      times 13 db 0
tx_end:

rx_packet       times HEADER + 128 db 0
image_end:
