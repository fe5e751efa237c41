# The network test programs: stand-ins for the serial and IPX set-up programs.
tarvolin_dos_program(SERPEER.COM serial_peer.asm com)
tarvolin_dos_program(IPXPEER.COM ipx_peer.asm com)
