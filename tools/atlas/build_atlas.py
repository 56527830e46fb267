#!/usr/bin/env python3
"""Builds the interface sprite atlas: rasterises assets/sprites/*.svg with rsvg-convert, packs the images
into one PNG and writes assets/ui/atlas.png + assets/ui/atlas.json (pixel rects and 9-slice borders).

assets/sprites/sprites.json lists every sprite: {"sprites": {"Coin": {"size": [w, h], "border": [l, b, r, t]}}}.
Run from anywhere: python3 tools/atlas/build_atlas.py [--check]. --check rebuilds in memory and fails when the
committed atlas is out of date.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SPRITES = os.path.join(ROOT, 'assets', 'sprites')
OUT_DIR = os.path.join(ROOT, 'assets', 'ui')
PADDING = 2  # transparent gutter between sprites (1 texel of it holds the extruded edge)


def read_png(path):
    """Decodes an 8-bit RGBA or RGB, non-interlaced PNG into (width, height, bytearray of RGBA rows top-down)."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ': not a PNG')
    pos, idat, width, height, ctype = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError(path + ': only 8-bit RGB/RGBA non-interlaced PNGs are supported')
        elif kind == b'IDAT':
            idat += body
        elif kind == b'IEND':
            break
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    out = bytearray(width * height * 4)
    prev = bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(width):
            o = (y * width + x) * 4
            out[o:o + 3] = line[x * bpp:x * bpp + 3]
            out[o + 3] = line[x * bpp + 3] if bpp == 4 else 255
        prev = line
    return width, height, out


def write_png(path, width, height, rgba):
    rows = b''.join(b'\x00' + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)
    return png


def rasterise(name, size, tmp):
    svg = os.path.join(SPRITES, name + '.svg')
    png = os.path.join(tmp, name + '.png')
    subprocess.run(['rsvg-convert', '-w', str(size[0]), '-h', str(size[1]), '-f', 'png', '-o', png, svg], check=True)
    return read_png(png)


def pack(images, width):
    """Shelf packing, tallest first. Returns {name: (x, y)} and the atlas height (a power of two)."""
    order = sorted(images, key=lambda n: (-images[n][1], -images[n][0], n))
    places, x, y, shelf = {}, PADDING, PADDING, 0
    for name in order:
        w, h = images[name][0], images[name][1]
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf + PADDING:
        height *= 2
    return places, height


def build():
    with open(os.path.join(SPRITES, 'sprites.json')) as f:
        manifest = json.load(f)['sprites']
    missing = [n for n in manifest if not os.path.exists(os.path.join(SPRITES, n + '.svg'))]
    extra = [f[:-4] for f in os.listdir(SPRITES) if f.endswith('.svg') and f[:-4] not in manifest]
    if missing or extra:
        raise SystemExit('sprites.json and the SVG files disagree: missing %s, unlisted %s' % (missing, extra))
    images = {}
    with tempfile.TemporaryDirectory() as tmp:
        for name, entry in manifest.items():
            images[name] = rasterise(name, entry['size'], tmp)
    width = 1024
    places, height = pack(images, width)
    atlas = bytearray(width * height * 4)
    for name, (px, py) in places.items():
        w, h, pixels = images[name]
        # Extrude the outermost texels one step into the gutter so filtering at the edges stays clean.
        for y in range(-1, h + 1):
            sy = min(max(y, 0), h - 1)
            for x in range(-1, w + 1):
                sx = min(max(x, 0), w - 1)
                s = (sy * w + sx) * 4
                d = ((py + y) * width + px + x) * 4
                atlas[d:d + 4] = pixels[s:s + 4]
    sprites = {}
    for name in sorted(manifest):
        w, h = images[name][0], images[name][1]
        entry = {'rect': [places[name][0], places[name][1], w, h]}
        if 'border' in manifest[name]:
            entry['border'] = manifest[name]['border']
        sprites[name] = entry
    meta = {'texture': 'ui/atlas.png', 'width': width, 'height': height, 'sprites': sprites}
    return width, height, atlas, meta


def main():
    width, height, atlas, meta = build()
    os.makedirs(OUT_DIR, exist_ok=True)
    text = json.dumps(meta, indent=1, sort_keys=True) + '\n'
    if '--check' in sys.argv:
        with open(os.path.join(OUT_DIR, 'atlas.json')) as f:
            if f.read() != text:
                raise SystemExit('assets/ui/atlas.json is out of date: run tools/atlas/build_atlas.py')
        print('atlas up to date: %d sprites' % len(meta['sprites']))
        return
    write_png(os.path.join(OUT_DIR, 'atlas.png'), width, height, atlas)
    with open(os.path.join(OUT_DIR, 'atlas.json'), 'w') as f:
        f.write(text)
    print('wrote assets/ui/atlas.png (%dx%d) with %d sprites' % (width, height, len(meta['sprites'])))


if __name__ == '__main__':
    main()
