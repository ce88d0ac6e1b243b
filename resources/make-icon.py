#!/usr/bin/env python3
"""Draws the Shufflo icon and writes resources/Shufflo.ico.

A desktop monitor whose screen shows a small landscape wallpaper, with an
orange pair of crossing "shuffle" arrows over it. Everything is convex
polygons, filled by a scanline rasteriser with exact horizontal coverage
and a few sub-rows per pixel, so edges are anti-aliased without any
imaging library. Needs Python 3 only; the output is the same bytes on every
run (the 256 image is deflated by zlib, so a different zlib build could
pack it differently, though it decodes to the same pixels).
"""
import math
import os
import struct
import zlib

INK = (0x1b, 0x24, 0x2f)      # outlines: near-black navy, softer than pure black
BEZEL = (0x4a, 0x57, 0x64)
STAND = (0x6b, 0x78, 0x85)
SKY_TOP, SKY_LOW = (0x1c, 0x6a, 0xcc), (0x5f, 0xb0, 0xf2)
SUN = (0xff, 0xe2, 0x6b)
HILL_BACK, HILL_FRONT = (0x4f, 0xb0, 0x3c), (0x23, 0x80, 0x38)
ARROW = (0xff, 0x7a, 0x12)    # orange: the complement of the sky, so it never blends in

# Layouts in pixels, placed by hand on whole pixels so that the small sizes
# stay crisp; 256 is the 32 one scaled up. mon: monitor box and corner
# radius; scr: screen; neck, base: stand; sun: centre and radius or None;
# arr: left end of the arrows, column where the heads start, top rows of the
# upper and lower lanes, stroke width, how far heads stand out beyond the
# stroke; ol, aol, sol: outline width of the monitor, of the arrows and of the
# stand; px: arrows drawn in whole pixels (stair-stepped) rather than with
# true slopes; ground: rows of plain green at the foot of the screen instead
# of the rolling hills. At 16 and 24 the arrows are what must read in a title
# bar: bold strokes with an outline, heads that run out over the right bezel,
# and behind them only sky and a strip of grass; at 16 the stand is a plain
# grey foot, two rows tall.
LAYOUTS = {
    16: dict(mon=(0, 0, 16, 14, 1.0), scr=(1, 1, 15, 13), neck=(6, 14, 10, 15),
             base=(3, 15, 13, 16, 0.5), sun=None,
             arr=(1, 13, 2, 9, 2, 2), ol=1, aol=1, sol=0, px=True, ground=1),
    24: dict(mon=(0, 0, 24, 20, 1.5), scr=(2, 2, 22, 18), neck=(9, 19, 15, 22),
             base=(5, 21, 19, 24, 1.0), sun=None,
             arr=(3, 19, 4, 12, 3, 2), ol=1, aol=1, px=True, ground=2),
    32: dict(mon=(1, 1, 31, 25, 2.5), scr=(3, 3, 29, 21), neck=(12, 24, 20, 28),
             base=(7, 27, 25, 31, 1.5), sun=(14.5, 6.0, 2.25),
             arr=(5, 24, 6, 15, 2, 3), ol=1, aol=1, px=True),
    48: dict(mon=(1, 1, 47, 38, 3.5), scr=(4, 4, 44, 32), neck=(18, 37, 30, 42),
             base=(11, 41, 37, 47, 2.0), sun=(21.75, 9.0, 3.4),
             arr=(7, 36, 9, 22, 3, 4), ol=2, aol=2, px=False),
}


def layout(n):
    if n in LAYOUTS:
        return LAYOUTS[n]
    k, base = n / 32.0, LAYOUTS[32]
    big = {key: tuple(v * k for v in base[key]) for key in ("mon", "scr", "neck", "base", "sun", "arr")}
    return dict(big, ol=base["ol"] * k, aol=base["aol"] * k, px=False)


def circle(cx, cy, r, segs=48):
    return [(cx + r * math.cos(2 * math.pi * i / segs), cy + r * math.sin(2 * math.pi * i / segs))
            for i in range(segs)]


def rrect(x0, y0, x1, y1, r=0):
    if r <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += [(cx + r * math.cos(math.radians(a0 + 15 * i)), cy + r * math.sin(math.radians(a0 + 15 * i)))
                for i in range(7)]
    return pts


def area(p):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(p, p[1:] + p[:1])) / 2


def grow(p, d):
    """Pushes every edge of a convex polygon out by d: the shape of its outline.
    Corners are mitred, but sharp ones (the backs of the arrowheads) are cut
    square, d beyond the corner, so the outline does not grow long spikes."""
    if area(p) < 0:
        p = p[::-1]
    lines = []
    for (x0, y0), (x1, y1) in zip(p, p[1:] + p[:1]):
        ln = math.hypot(x1 - x0, y1 - y0)
        if ln > 1e-9:
            nx, ny = (y1 - y0) / ln, -(x1 - x0) / ln     # outward normal for this winding
            lines.append((x0 + nx * d, y0 + ny * d, x1 - x0, y1 - y0, x0, y0))
    out = []
    for (ax, ay, adx, ady, _, _), (bx, by, bdx, bdy, vx, vy) in zip(lines[-1:] + lines[:-1], lines):
        den = adx * bdy - ady * bdx
        t = ((bx - ax) * bdy - (by - ay) * bdx) / den if abs(den) > 1e-12 else 1.0
        mx, my = ax + adx * t, ay + ady * t
        if math.hypot(mx - vx, my - vy) > 2 * d:         # too sharp: cut the tip off
            la, lb = math.hypot(adx, ady), math.hypot(bdx, bdy)
            out += [(ax + adx * (1 + d / la), ay + ady * (1 + d / la)), (bx - bdx * d / lb, by - bdy * d / lb)]
        else:
            out.append((mx, my))
    return out


def coverage(polys, n, ss):
    """Fraction of each pixel covered by the union of the polygons (nonzero winding)."""
    edges = []
    for p in polys:
        if area(p) < 0:       # same winding for all, so overlaps add up instead of cancelling
            p = p[::-1]
        edges += [(x0, y0, x1, y1, 1 if y1 > y0 else -1)
                  for (x0, y0), (x1, y1) in zip(p, p[1:] + p[:1]) if y0 != y1]
    cov, w = [0.0] * (n * n), 1.0 / ss
    top = max(0, int(min(min(e[1], e[3]) for e in edges)))
    bottom = min(n, int(math.ceil(max(max(e[1], e[3]) for e in edges))))
    for py in range(top, bottom):
        share, diff = [0.0] * (n + 1), [0.0] * (n + 1)
        live = [e for e in edges if min(e[1], e[3]) < py + 1 and max(e[1], e[3]) > py]
        for k in range(ss):
            y = py + (k + 0.5) * w
            xs = sorted((x0 + (y - y0) * (x1 - x0) / (y1 - y0), d)
                        for x0, y0, x1, y1, d in live if min(y0, y1) <= y < max(y0, y1))
            wind = 0
            for x, d in xs:
                if wind == 0:
                    start = x
                wind += d
                a, b = max(start, 0.0), min(x, float(n))
                if wind == 0 and b > a:
                    # [a, b) is inside: the end pixels get their exact share, the
                    # ones between a whole sub-row, added as a running sum below
                    # (the sums also come out right when a and b share a pixel).
                    ia, ib = int(a), int(b)
                    share[ia] += (ia + 1 - a) * w
                    share[ib] += (b - ib) * w
                    diff[ia + 1] += w
                    diff[ib] -= w
        run = 0.0
        for x in range(n):
            run += diff[x]
            cov[py * n + x] = min(1.0, share[x] + run)
    return cov


def arrows(x0, xh, ra, rb, t, h, px):
    """Two arrows pointing right that swap lanes on a 45-degree cross. A lane is
    t rows starting at row ra (upper) or rb (lower); the heads start at column
    xh and stand out h beyond the stroke. Returns each arrow as convex pieces.
    With px the pieces are whole-pixel boxes (stair-stepped diagonals, stepped
    heads) for the small sizes; otherwise true slopes for the large ones."""
    dy = rb - ra
    xa = x0 + ((xh - x0) - (dy + t)) // 2 if px else x0 + ((xh - x0) - (dy + t)) / 2.0
    result = []
    for r0, r1, sgn in ((ra, rb, 1), (rb, ra, -1)):
        pieces = [rrect(x0, r0, xa + t / 2.0, r0 + t), rrect(xa + dy + t / 2.0, r1, xh + 0.5, r1 + t)]
        if px:
            pieces += [rrect(xa + i, r0 + sgn * i, xa + i + t, r0 + sgn * i + t) for i in range(dy + 1)]
            c = 0
            while 2 * (h - c) + t > 0:          # each column one row shorter at both ends
                pieces.append(rrect(xh + c, r1 - h + c, xh + c + 1, r1 + t + h - c))
                c += 1
        else:
            (px0, py0), (px1, py1) = (xa + t / 2.0, r0 + t / 2.0), (xa + dy + t / 2.0, r1 + t / 2.0)
            k = t / 2.0 / math.sqrt(2)
            pieces.append([(px0 + sgn * k, py0 - k), (px1 + sgn * k, py1 - k),
                           (px1 - sgn * k, py1 + k), (px0 - sgn * k, py0 + k)])
            pieces += [circle(px0, py0, t / 2.0, 16), circle(px1, py1, t / 2.0, 16)]
            hw = h + t / 2.0
            pieces.append([(xh, py1 - hw), (xh + hw, py1), (xh, py1 + hw)])
        result.append(pieces)
    return result


def render(n):
    """Returns the icon at n x n as straight-alpha RGBA bytes."""
    # 8 sub-rows per pixel where every pixel shows; 4 are plenty at 256.
    L, ss = layout(n), (8 if n <= 48 else 4)
    ol = L["ol"]
    img = [[0.0, 0.0, 0.0, 0.0] for _ in range(n * n)]      # premultiplied while compositing

    def paint(polys, colour, clip=None):
        cov = coverage(polys, n, ss)
        for i, c in enumerate(cov):
            if clip:
                c *= clip[i]
            if c > 0:
                rgb = colour(i // n) if callable(colour) else colour
                px = img[i]
                for j in range(3):
                    px[j] = rgb[j] / 255.0 * c + px[j] * (1 - c)
                px[3] = c + px[3] * (1 - c)

    (mx0, my0, mx1, my1, mr), (sx0, sy0, sx1, sy1) = L["mon"], L["scr"]
    (nx0, ny0, nx1, ny1), (bx0, by0, bx1, by1, br) = L["neck"], L["base"]
    # Stand first, so the monitor's outline crosses over the top of the neck.
    so = L.get("sol", ol)
    if so:
        paint([rrect(nx0, ny0, nx1, ny1), rrect(bx0, by0, bx1, by1, br)], INK)
    paint([rrect(nx0 + so, ny0, nx1 - so, ny1), rrect(bx0 + so, by0 + so, bx1 - so, by1 - so, br - so)], STAND)
    paint([rrect(mx0, my0, mx1, my1, mr)], INK)
    paint([rrect(mx0 + ol, my0 + ol, mx1 - ol, my1 - ol, mr - ol)], BEZEL)
    # The wallpaper: a sky that lightens towards the horizon, a sun, two hills
    # (or, small, just a strip of grass: lit on top, darker below).
    scr = [rrect(sx0, sy0, sx1, sy1)]
    clip = coverage(scr, n, ss)

    def sky(y):
        f = min(1.0, max(0.0, (y + 0.5 - sy0) / (sy1 - sy0)))
        return tuple(a + (b - a) * f for a, b in zip(SKY_TOP, SKY_LOW))
    paint(scr, sky)
    sw, sh = sx1 - sx0, sy1 - sy0
    if L["sun"]:
        paint([circle(*L["sun"])], SUN, clip)
    g = L.get("ground")
    if g:
        paint([rrect(sx0, sy1 - g, sx1, sy1)], lambda y: HILL_BACK if y == sy1 - g else HILL_FRONT)
    else:
        paint([circle(sx0 + sw * 0.80, sy1 + sh * 0.95, sh * 1.35, 96)], HILL_BACK, clip)
        paint([circle(sx0 + sw * 0.10, sy1 + sh * 1.30, sh * 1.60, 96)], HILL_FRONT, clip)
    # The shuffle arrows. Each gets its own dark outline, painted just before
    # it, so it reads anywhere on the picture and, where the two cross,
    # the upper one is cut free of the lower one.
    for pieces in arrows(*L["arr"], px=L["px"]):
        if L["aol"]:
            paint([grow(p, L["aol"]) for p in pieces], INK)
        paint(pieces, ARROW)

    out = bytearray()
    for r, g, b, a in img:
        a8 = int(a * 255 + 0.5)
        out += bytes(min(255, int(v / a * 255 + 0.5)) for v in (r, g, b)) + bytes([a8]) if a8 else b"\0\0\0\0"
    return bytes(out)


def png(n, rgba):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    rows = b"".join(b"\0" + rgba[y * n * 4:(y + 1) * n * 4] for y in range(n))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def dib(n, rgba):
    """32-bit bottom-up BGRA bitmap plus the 1-bit AND mask that Windows before XP draws with."""
    mrow = (n + 31) // 32 * 4
    xor, mask = bytearray(), bytearray()
    for y in reversed(range(n)):
        row, bits = rgba[y * n * 4:(y + 1) * n * 4], bytearray(mrow)
        for x in range(n):
            r, g, b, a = row[x * 4:x * 4 + 4]
            xor += bytes((b, g, r, a))
            if a == 0:     # masked out only where nothing is drawn (colour is black there, so no XOR fringe)
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    head = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return head + bytes(xor) + bytes(mask)


SIZES = (16, 24, 32, 48, 256)


def main():
    images = [png(n, render(n)) if n == 256 else dib(n, render(n)) for n in SIZES]
    out = struct.pack("<HHH", 0, 1, len(SIZES))
    offset = 6 + 16 * len(SIZES)
    for n, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Shufflo.ico")
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main()
