"""An X server without a monitor."""

import re
import struct
import zlib

from .process import Process

WIDTH, HEIGHT = 1280, 900


class Display(Process):
    """Xvfb on a free display. It needs no window manager: a click gives a window the keyboard."""

    def __init__(self, folder, log, environment):
        super().__init__(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-dpi", "96",
                          "-fbdir", folder, "-nolisten", "tcp", "-noreset"], log, environment)
        self._frame_buffer = folder / "Xvfb_screen0"

    def name(self):
        return ":" + self.wait_for(lambda: re.search(r"^(\d+)\n", self.output(), re.MULTILINE), "the display")[1]

    def screenshot(self):
        """The screen as a PNG file."""
        # The frame buffer ends with the pixels, each as blue, green, red and an unused byte.
        pixels = self._frame_buffer.read_bytes()[-4 * WIDTH * HEIGHT:]
        rgb = bytearray(3 * WIDTH * HEIGHT)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        rows = b"".join(b"\0" + rgb[start:start + 3 * WIDTH] for start in range(0, len(rgb), 3 * WIDTH))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
