#!/usr/bin/env python3
"""Usage: font_subset.py FONT OUT

Keeps of a stand-in font only what the game can draw: its texts are Windows-1251, so the glyphs of
that code page, with their hinting and kerning, which keep the pixels those of the whole font. The
page then loads a tenth of the bytes.
"""
import sys

from fontTools import subset


def main():
    font, out = sys.argv[1:3]
    letters = ''.join(bytes(range(0x20, 0x100)).decode('cp1251', errors='ignore'))
    subset.main([font, f'--output-file={out}', f'--text={letters}', '--legacy-kern', '--hinting',
                 '--notdef-outline', '--name-IDs=*', '--name-languages=*', '--layout-features=*',
                 '--glyph-names'])


if __name__ == '__main__':
    main()
