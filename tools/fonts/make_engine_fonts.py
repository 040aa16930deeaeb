#!/usr/bin/python3
"""Makes the engine's embedded font files from the Debian font packages.

    make_engine_fonts.py --min OUT.woff --compressed DIR [--set full|test] [--jobs N]

--min writes the small in-place font "min/zelvo-min.woff": M+ 1 Regular cut down to ASCII, Latin-1, kana and the
characters the engine's own texts use. --compressed writes the zstd-compressed engine fonts below DIR
("mplus/mplus-1p-regular.ttf.zstdcmp" and so on); the "test" set holds only M+ 1 Regular.

Debian's M+ 1 lacks a few geometric shapes the engine's texts show ("○" above all). They are drawn into every M+
weight from Noto Sans CJK JP (Regular for the light weights, Bold for the heavy ones), scaled to M+'s units per em.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTCollection, TTFont

MPLUS_DIR = "/usr/share/fonts/opentype/mplus"
NOTO_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NOTO_JP_FACE = 0

# Engine weight name -> (Debian M+ 1 file, Noto weight the missing shapes come from).
MPLUS_WEIGHTS = {
    "thin": ("Mplus1-Thin.otf", NOTO_REGULAR),
    "light": ("Mplus1-Light.otf", NOTO_REGULAR),
    "regular": ("Mplus1-Regular.otf", NOTO_REGULAR),
    "medium": ("Mplus1-Medium.otf", NOTO_BOLD),
    "bold": ("Mplus1-Bold.otf", NOTO_BOLD),
    "heavy": ("Mplus1-ExtraBold.otf", NOTO_BOLD),
    "black": ("Mplus1-Black.otf", NOTO_BOLD),
}

# Shapes the engine's texts may show; those M+ lacks are taken from Noto.
MERGED_SHAPES = "○●◎◯◇◆□■△▲▽▼☆★"

# Other engine fonts copied as they are: (Debian file, engine name).
PLAIN_FONTS = [
    (NOTO_REGULAR, "noto-cjk/NotoSansCJK-Regular.ttc"),
    ("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "noto-emoji/NotoColorEmoji.ttf"),
    # Font Awesome 4.7 has no solid/brands split: one face serves both rows.
    ("/usr/share/fonts/opentype/font-awesome/FontAwesome.otf", "fontawesome/fontawesome-solid.otf"),
    ("/usr/share/fonts/opentype/font-awesome/FontAwesome.otf", "fontawesome/fontawesome-brands.otf"),
    ("/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
     "materialdesignicons/materialdesignicons-webfont.ttf"),
]

# Characters of the engine's own texts, kept in the small font beside ASCII, Latin-1 and kana.
ENGINE_TEXT = "Morvaneゲーム本末○倒の中に入る言葉は？店点天転スタート✅✖ℹ️"


def merge_shapes(mplus_path, noto_path, out_path):
    font = TTFont(mplus_path)
    noto = TTCollection(noto_path).fonts[NOTO_JP_FACE]
    cmap = font.getBestCmap()
    noto_cmap = noto.getBestCmap()
    missing = [ch for ch in MERGED_SHAPES if ord(ch) not in cmap and ord(ch) in noto_cmap]
    if missing:
        scale = font["head"].unitsPerEm / noto["head"].unitsPerEm
        cff = font["CFF "].cff
        top = cff.topDictIndex[0]
        private = top.Private
        charstrings = top.CharStrings
        noto_glyphs = noto.getGlyphSet()
        order = font.getGlyphOrder()
        for ch in missing:
            source = noto_cmap[ord(ch)]
            name = "uni%04X" % ord(ch)
            width = round(noto["hmtx"][source][0] * scale)
            pen = T2CharStringPen(width - private.nominalWidthX, None)
            noto_glyphs[source].draw(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
            charstring = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)
            charstrings.charStringsIndex.append(charstring)
            charstrings.charStrings[name] = len(charstrings.charStringsIndex) - 1
            top.charset.append(name)
            order.append(name)
            bounds = charstring.calcBounds(charstrings)
            lsb = round(bounds[0]) if bounds else 0
            font["hmtx"][name] = (width, lsb)
            if "vmtx" in font:
                advance, tsb = noto["vmtx"][source] if "vmtx" in noto else (font["head"].unitsPerEm, 0)
                font["vmtx"][name] = (round(advance * scale), round(tsb * scale))
            for table in font["cmap"].tables:
                if table.isUnicode():
                    table.cmap[ord(ch)] = name
        font.setGlyphOrder(order)
    font.save(out_path)


def make_min(regular_path, out_path):
    font = TTFont(regular_path)
    options = Options()
    options.flavor = "woff"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    unicodes = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x3000, 0x3100))
    unicodes |= set(range(0xFF01, 0xFF5F)) | {ord(ch) for ch in ENGINE_TEXT + MERGED_SHAPES}
    subsetter = Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    font.flavor = "woff"
    font.save(out_path)


def compress(source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["zstd", "-q", "-f", "-12", source, "-o", target + ".tmp"], check=True)
    os.replace(target + ".tmp", target)


def make_mplus(weight, work, out_dir):
    file_name, noto = MPLUS_WEIGHTS[weight]
    merged = os.path.join(work, "mplus-1p-%s.ttf" % weight)
    merge_shapes(os.path.join(MPLUS_DIR, file_name), noto, merged)
    if out_dir:
        compress(merged, os.path.join(out_dir, "mplus", "mplus-1p-%s.ttf.zstdcmp" % weight))
    return merged


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--min")
    parser.add_argument("--compressed")
    parser.add_argument("--set", choices=["full", "test"], default="full")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        weights = list(MPLUS_WEIGHTS) if (args.compressed and args.set == "full") else ["regular"]
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = {w: pool.submit(make_mplus, w, work, args.compressed) for w in weights}
            plain = []
            if args.compressed and args.set == "full":
                plain = [pool.submit(compress, src, os.path.join(args.compressed, name + ".zstdcmp"))
                         for src, name in PLAIN_FONTS]
            regular = jobs["regular"].result()
            if args.min:
                os.makedirs(os.path.dirname(args.min), exist_ok=True)
                make_min(regular, args.min + ".tmp")
                os.replace(args.min + ".tmp", args.min)
            for job in list(jobs.values()) + plain:
                job.result()
    return 0


if __name__ == "__main__":
    sys.exit(main())
