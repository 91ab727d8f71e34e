#!/usr/bin/python3
"""Builds QuillfernE13B.ttf from the glyph grids in e13b-glyphs.json.

Needs Debian's python3-fonttools (run with /usr/bin/python3). The font is committed, so
the program's build never runs this; run it again after changing the grids:

    resources/fonts/build_e13b_font.py

The output is the same on every run (fixed timestamps, no hinting).
"""

import json
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampSinceEpoch
from fontTools.pens.ttGlyphPen import TTGlyphPen

HERE = Path(__file__).resolve().parent
SOURCE = HERE / "e13b-glyphs.json"
OUTPUT = HERE / "QuillfernE13B.ttf"

# 2027-01-01: a fixed date keeps the file identical between runs.
FONT_DATE = timestampSinceEpoch(1798761600)

# Turns the tracer prefers where two contours meet at one corner: right first keeps cells
# that touch only at a corner in separate contours.
RIGHT, STRAIGHT, LEFT = 0, 1, 2


def ink_cells(rows):
    """The set of (column, row) half-module cells that hold ink, row 0 at the baseline."""
    height = len(rows)
    return {(x, height - 1 - y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "#"}


def boundary_edges(cells):
    """Directed unit edges around the ink, clockwise with y up (ink on the right).

    An edge shared by two ink cells appears once in each direction and cancels out.
    """
    edges = set()
    for x, y in cells:
        for edge in (((x, y + 1), (x + 1, y + 1)), ((x + 1, y + 1), (x + 1, y)), ((x + 1, y), (x, y)),
                     ((x, y), (x, y + 1))):
            reverse = (edge[1], edge[0])
            if reverse in edges:
                edges.remove(reverse)
            else:
                edges.add(edge)
    return edges


def turn_kind(incoming, outgoing):
    (dx1, dy1), (dx2, dy2) = incoming, outgoing
    cross = dx1 * dy2 - dy1 * dx2
    if cross < 0:
        return RIGHT
    return STRAIGHT if cross == 0 else LEFT


def trace_contours(cells):
    """Closed clockwise contours (lists of corner points) around the ink cells."""
    outgoing = {}
    for start, end in boundary_edges(cells):
        outgoing.setdefault(start, []).append(end)
    contours = []
    while outgoing:
        start = min(outgoing)
        points = [start]
        here, direction = start, None
        while True:
            ends = outgoing[here]
            if direction is None or len(ends) == 1:
                end = ends[0]
            else:
                end = min(ends, key=lambda e: turn_kind(direction, (e[0] - here[0], e[1] - here[1])))
            ends.remove(end)
            if not ends:
                del outgoing[here]
            direction = (end[0] - here[0], end[1] - here[1])
            here = end
            if here == start:
                break
            points.append(here)
        contours.append(drop_collinear(points))
    return contours


def drop_collinear(points):
    kept = []
    n = len(points)
    for i, p in enumerate(points):
        a, b = points[i - 1], points[(i + 1) % n]
        if (p[0] - a[0]) * (b[1] - p[1]) != (p[1] - a[1]) * (b[0] - p[0]):
            kept.append(p)
    return kept


def draw_glyph(glyph, layout):
    cell_w = layout["cellModules"]["width"]
    cell_h = layout["cellModules"]["height"]
    rows = glyph["rows"]
    width = glyph["width"]
    if len(rows) != 2 * cell_h or any(len(r) != 2 * width for r in rows):
        sys.exit(f"{glyph['name']}: the grid must be {2 * width} x {2 * cell_h} half-modules")
    module = units_per_module(layout)
    half = module // 2
    # Right-aligned in the character box, the box centred in the pitch.
    box_left = (pitch_units(layout) - cell_w * module) // 2
    left = box_left + (cell_w - width) * module
    pen = TTGlyphPen(None)
    for contour in trace_contours(ink_cells(rows)):
        first, *rest = contour
        pen.moveTo((left + first[0] * half, first[1] * half))
        for x, y in rest:
            pen.lineTo((left + x * half, y * half))
        pen.closePath()
    return pen.glyph()


def units_per_module(layout):
    em_inches = layout["designSizePoints"] / 72
    units = layout["unitsPerEm"] * layout["moduleInches"] / em_inches
    if abs(units - round(units)) > 1e-9 or round(units) % 2:
        sys.exit("a module must be an even number of font units at the design size")
    return round(units)


def pitch_units(layout):
    em_inches = layout["designSizePoints"] / 72
    return round(layout["unitsPerEm"] * layout["pitchInches"] / em_inches)


def notdef_glyph(layout):
    """A hollow character box, as fonts carry for characters they lack."""
    module = units_per_module(layout)
    left = (pitch_units(layout) - layout["cellModules"]["width"] * module) // 2
    right = left + layout["cellModules"]["width"] * module
    top = layout["cellModules"]["height"] * module
    pen = TTGlyphPen(None)
    for (x0, y0, x1, y1), clockwise in (((left, 0, right, top), True),
                                        ((left + module, module, right - module, top - module), False)):
        corners = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if not clockwise:
            corners.reverse()
        pen.moveTo(corners[0])
        for c in corners[1:]:
            pen.lineTo(c)
        pen.closePath()
    return pen.glyph()


def monospaced_panose():
    """Text family, monospaced: every character is one pitch wide."""
    fields = ("bFamilyType", "bSerifStyle", "bWeight", "bProportion", "bContrast", "bStrokeVariation",
              "bArmStyle", "bLetterForm", "bMidline", "bXHeight")
    panose = dict.fromkeys(fields, 0)
    panose.update(bFamilyType=2, bProportion=9)
    return panose


def build(layout):
    family = layout["family"]
    pitch = pitch_units(layout)
    glyphs = {".notdef": notdef_glyph(layout), "space": TTGlyphPen(None).glyph()}
    cmap = {ord(" "): "space"}
    for glyph in layout["glyphs"]:
        glyphs[glyph["name"]] = draw_glyph(glyph, layout)
        for ch in glyph["chars"]:
            cmap[ord(ch)] = glyph["name"]
    order = list(glyphs)

    fb = FontBuilder(layout["unitsPerEm"], isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    metrics = {}
    for name in order:
        glyf = fb.font["glyf"][name]
        glyf.recalcBounds(fb.font["glyf"])
        metrics[name] = (pitch, getattr(glyf, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    ascender, descender = layout["ascender"], layout["descender"]
    fb.setupHorizontalHeader(ascent=ascender, descent=descender)
    fb.setupHead(unitsPerEm=layout["unitsPerEm"], created=FONT_DATE, modified=FONT_DATE,
                 fontRevision=float(layout["version"]))
    fb.setupNameTable({
        "copyright": "Copyright the Quillfern project. Drawn for this program from the published E-13B geometry.",
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{family} Regular {layout['version']}",
        "fullName": family,
        "version": f"Version {layout['version']}",
        "psName": family.replace(" ", "") + "-Regular",
        "licenseDescription": "Part of the Quillfern program and under the program's own license.",
    })
    fb.setupOS2(
        achVendID="QLFN",
        usWeightClass=400,
        fsType=0,
        sTypoAscender=ascender,
        sTypoDescender=descender,
        sTypoLineGap=0,
        usWinAscent=ascender,
        usWinDescent=-descender,
        # Latin-1 code page: a text font, not a symbol font, so the text engine
        # draws every character the font lacks from an ordinary family.
        ulCodePageRange1=1,
        ulCodePageRange2=0,
        xAvgCharWidth=pitch,
        sxHeight=0,
        sCapHeight=layout["cellModules"]["height"] * units_per_module(layout),
        panose=monospaced_panose(),
    )
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)
    fb.setupPost(isFixedPitch=1)
    return fb.font


def main():
    layout = json.loads(SOURCE.read_text(encoding="utf-8"))
    font = build(layout)
    font.save(OUTPUT, reorderTables=True)
    print(f"wrote {OUTPUT}")


if __name__ == "__main__":
    main()
