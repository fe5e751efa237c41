# The network test programs, stand-ins for the serial and IPX set-up programs: MZ programs, as
# those are, and .COM images for running by hand.
tarvolin_dos_program(SERPEER.EXE serial_peer.asm exe)
tarvolin_dos_program(SERPEER.COM serial_peer.asm com)
tarvolin_dos_program(IPXPEER.EXE ipx_peer.asm exe)
tarvolin_dos_program(IPXPEER.COM ipx_peer.asm com)
