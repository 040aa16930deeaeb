#!/usr/bin/python3
"""Makes the quiz game's example files under resources/example/.

Four synthesised sounds, encoded as MP3 with an ID3v2 tag at the start (lame), and three
pictures drawn as simple illustrations at the pixel sizes the game's layout depends on.
The output is committed; run this again only to change the assets:

    tools/make_example_assets.py [output folder]

Needs Debian's python3-numpy, python3-pil and lame.
"""
import math
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw

RATE = 44100


def envelope(n, attack, release):
    """A linear attack and an exponential release over n samples."""
    t = np.arange(n) / RATE
    env = np.minimum(1.0, t / max(attack, 1e-6))
    return env * np.exp(-t / release)


def bell(freq, seconds, attack=0.004, release=0.35, partials=((1, 1.0), (2.01, 0.35), (3.02, 0.12))):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    tone = sum(a * np.sin(2 * math.pi * freq * k * t) for k, a in partials)
    return tone * envelope(n, attack, release)


def place(track, sound, at):
    start = int(at * RATE)
    end = min(len(track), start + len(sound))
    track[start:end] += sound[: end - start]


def click():
    # A short wooden accent: a falling blip over a touch of filtered noise.
    n = int(0.28 * RATE)
    t = np.arange(n) / RATE
    freq = 1400 * np.exp(-t * 9) + 700
    phase = 2 * math.pi * np.cumsum(freq) / RATE
    tone = np.sin(phase) * np.exp(-t * 28)
    rng = np.random.default_rng(7)
    noise = np.convolve(rng.standard_normal(n), np.ones(6) / 6, mode="same") * np.exp(-t * 90) * 0.3
    return (tone + noise) * 0.8


def jingle():
    # A rising question phrase that ends on an open, unresolved chord.
    track = np.zeros(int(2.9 * RATE))
    notes = [(0.00, 523.25), (0.16, 659.25), (0.32, 783.99), (0.48, 1046.5),
             (0.80, 987.77), (0.96, 880.00), (1.12, 987.77), (1.36, 1174.7)]
    for at, f in notes:
        place(track, bell(f, 0.9, release=0.22) * 0.45, at)
    for f in (587.33, 739.99, 880.0, 1174.7):
        place(track, bell(f, 1.5, release=0.55) * 0.22, 1.36)
    return track


def correct():
    # The bright two-tone chime of a right answer, high then a third below.
    track = np.zeros(int(1.9 * RATE))
    place(track, bell(1318.5, 1.0, release=0.30) * 0.6, 0.0)
    place(track, bell(1046.5, 1.6, release=0.55) * 0.6, 0.28)
    place(track, bell(2093.0, 1.2, release=0.35) * 0.15, 0.28)
    return track


def buzzer():
    # A low, buzzing "wrong": two pulses of a band-limited square wave.
    track = np.zeros(int(1.2 * RATE))
    for at, seconds in ((0.0, 0.22), (0.32, 0.62)):
        n = int(seconds * RATE)
        t = np.arange(n) / RATE
        f = 155.0
        tone = sum(np.sin(2 * math.pi * f * k * t) / k for k in range(1, 26, 2))
        gate = np.minimum(1.0, t / 0.01) * np.minimum(1.0, (seconds - t) / 0.03)
        place(track, tone * gate * 0.42, at)
    return track


def write_mp3(samples, path, title):
    peak = np.max(np.abs(samples))
    if peak > 0.98:
        samples = samples * (0.98 / peak)
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "sound.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["lame", "--quiet", "-b", "96", "--id3v2-only", "--tt", title, "--ta", "Zelvo",
                        "--tl", "Zelvo quiz", wav_path, path], check=True)


# Pictures. Each is drawn at twice its size and reduced, for smooth edges.
SKIN = (250, 214, 180, 255)
OUTLINE = (60, 45, 40, 255)


def canvas(w, h):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def finish(img, w, h, path):
    img.resize((w, h), Image.LANCZOS).save(path, optimize=True)


def businessman(path):
    w, h = 298, 450
    img, d = canvas(w, h)
    s = 2
    # Legs and shoes.
    d.rounded_rectangle((95 * s, 300 * s, 142 * s, 430 * s), 10 * s, fill=(40, 48, 78, 255), outline=OUTLINE, width=3 * s)
    d.rounded_rectangle((156 * s, 300 * s, 203 * s, 430 * s), 10 * s, fill=(40, 48, 78, 255), outline=OUTLINE, width=3 * s)
    d.ellipse((80 * s, 415 * s, 145 * s, 445 * s), fill=(30, 25, 25, 255))
    d.ellipse((153 * s, 415 * s, 218 * s, 445 * s), fill=(30, 25, 25, 255))
    # Jacket with shirt, tie and arms raised to the eyes.
    d.rounded_rectangle((70 * s, 170 * s, 228 * s, 330 * s), 30 * s, fill=(52, 62, 100, 255), outline=OUTLINE, width=3 * s)
    d.polygon([(120 * s, 172 * s), (149 * s, 240 * s), (178 * s, 172 * s)], fill=(245, 245, 245, 255))
    d.polygon([(142 * s, 180 * s), (156 * s, 180 * s), (162 * s, 250 * s), (149 * s, 266 * s), (136 * s, 250 * s)],
              fill=(200, 40, 50, 255), outline=OUTLINE)
    for side in (-1, 1):
        x0 = 149 + side * 70
        d.line([(x0 * s, 200 * s), ((149 + side * 88) * s, 150 * s), ((149 + side * 40) * s, 118 * s)],
               fill=(52, 62, 100, 255), width=28 * s, joint="curve")
        d.ellipse(((149 + side * 40 - 15) * s, 103 * s, (149 + side * 40 + 15) * s, 133 * s), fill=SKIN, outline=OUTLINE, width=2 * s)
    # Head with hair, closed crying eyes, an open wailing mouth and tears.
    d.ellipse((94 * s, 40 * s, 204 * s, 165 * s), fill=SKIN, outline=OUTLINE, width=3 * s)
    d.chord((94 * s, 34 * s, 204 * s, 120 * s), 180, 360, fill=(45, 35, 30, 255))
    # Eyes squeezed shut: "> <".
    for ex, side in ((126, 1), (172, -1)):
        d.line([((ex - side * 12) * s, 94 * s), ((ex + side * 10) * s, 102 * s), ((ex - side * 12) * s, 110 * s)],
               fill=OUTLINE, width=3 * s, joint="curve")
    d.ellipse((134 * s, 128 * s, 164 * s, 152 * s), fill=(150, 40, 40, 255), outline=OUTLINE, width=2 * s)
    for tx in (112, 186):
        for k, ty in enumerate((112, 150, 195)):
            r = 9 - k
            d.ellipse(((tx - r) * s, (ty - r) * s, (tx + r) * s, (ty + r + 6) * s), fill=(90, 170, 240, 230))
    finish(img, w, h, path)


def correct_picture(path):
    w, h = 440, 560
    img, d = canvas(w, h)
    s = 2
    # The big red ring of a right answer, with a cheering figure in front.
    d.ellipse((30 * s, 20 * s, 410 * s, 400 * s), outline=(225, 35, 45, 255), width=46 * s)
    for i, (cx, cy, col) in enumerate(((60, 430, (255, 200, 40, 255)), (390, 450, (80, 190, 255, 255)),
                                       (40, 300, (120, 220, 90, 255)), (405, 250, (255, 120, 180, 255)),
                                       (210, 470, (255, 160, 60, 255)))):
        d.regular_polygon((cx * s, cy * s, 16 * s), 5, rotation=i * 17, fill=col)
    d.rounded_rectangle((160 * s, 330 * s, 280 * s, 500 * s), 36 * s, fill=(255, 170, 60, 255), outline=OUTLINE, width=3 * s)
    for side in (-1, 1):
        d.line([((220 + side * 50) * s, 350 * s), ((220 + side * 110) * s, 270 * s)], fill=(255, 170, 60, 255), width=26 * s)
        d.ellipse(((220 + side * 110 - 16) * s, 254 * s, (220 + side * 110 + 16) * s, 286 * s), fill=SKIN, outline=OUTLINE, width=2 * s)
    d.rounded_rectangle((170 * s, 490 * s, 205 * s, 550 * s), 10 * s, fill=(70, 80, 120, 255))
    d.rounded_rectangle((235 * s, 490 * s, 270 * s, 550 * s), 10 * s, fill=(70, 80, 120, 255))
    d.ellipse((165 * s, 215 * s, 275 * s, 335 * s), fill=SKIN, outline=OUTLINE, width=3 * s)
    d.chord((165 * s, 208 * s, 275 * s, 290 * s), 180, 360, fill=(70, 45, 30, 255))
    for ex in (198, 242):
        d.arc(((ex - 12) * s, 262 * s, (ex + 12) * s, 282 * s), 200, 340, fill=OUTLINE, width=3 * s)
    d.chord((190 * s, 280 * s, 250 * s, 320 * s), 0, 180, fill=(180, 50, 50, 255), outline=OUTLINE, width=2 * s)
    finish(img, w, h, path)


def kitchen(path):
    w, h = 630, 630
    img, d = canvas(w, h)
    s = 2
    # A kitchen corner: tiled wall, counter, and a paper-towel roll on its stand with a sheet hanging.
    d.rounded_rectangle((10 * s, 10 * s, 620 * s, 620 * s), 40 * s, fill=(236, 242, 246, 255))
    for x in range(10, 620, 60):
        d.line([(x * s, 10 * s), (x * s, 420 * s)], fill=(205, 215, 225, 255), width=3 * s)
    for y in range(10, 420, 60):
        d.line([(10 * s, y * s), (620 * s, y * s)], fill=(205, 215, 225, 255), width=3 * s)
    d.rectangle((10 * s, 420 * s, 620 * s, 470 * s), fill=(170, 120, 80, 255))
    d.rounded_rectangle((10 * s, 470 * s, 620 * s, 620 * s), 40 * s, fill=(140, 95, 60, 255))
    d.rectangle((10 * s, 470 * s, 620 * s, 500 * s), fill=(140, 95, 60, 255))
    d.rectangle((290 * s, 180 * s, 305 * s, 420 * s), fill=(150, 150, 160, 255))
    d.ellipse((230 * s, 405 * s, 365 * s, 430 * s), fill=(150, 150, 160, 255))
    d.rounded_rectangle((200 * s, 150 * s, 395 * s, 330 * s), 30 * s, fill=(252, 252, 250, 255), outline=OUTLINE, width=3 * s)
    d.ellipse((370 * s, 150 * s, 420 * s, 330 * s), fill=(245, 245, 240, 255), outline=OUTLINE, width=3 * s)
    d.ellipse((385 * s, 220 * s, 405 * s, 260 * s), fill=(200, 190, 170, 255))
    d.polygon([(200 * s, 300 * s), (395 * s, 300 * s), (400 * s, 400 * s), (205 * s, 395 * s)],
              fill=(252, 252, 250, 255), outline=OUTLINE)
    for y in (330, 365):
        d.line([(203 * s, y * s), (398 * s, (y + 2) * s)], fill=(190, 190, 190, 255), width=2 * s)
    for x in range(230, 380, 30):
        d.ellipse((x * s, 175 * s, (x + 8) * s, 183 * s), fill=(150, 200, 230, 255))
    d.rounded_rectangle((460 * s, 330 * s, 560 * s, 420 * s), 12 * s, fill=(230, 80, 70, 255), outline=OUTLINE, width=3 * s)
    d.rectangle((475 * s, 315 * s, 545 * s, 332 * s), fill=(200, 60, 55, 255))
    finish(img, w, h, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "example")
    os.makedirs(out, exist_ok=True)
    write_mp3(click(), os.path.join(out, "Accent32-1.mp3"), "Accent")
    write_mp3(jingle(), os.path.join(out, "Quiz-Question03-1.mp3"), "Question")
    write_mp3(correct(), os.path.join(out, "Quiz-Correct_Answer02-2.mp3"), "Correct answer")
    write_mp3(buzzer(), os.path.join(out, "Quiz-Wrong_Buzzer02-1.mp3"), "Wrong buzzer")
    businessman(os.path.join(out, "businessman_cry_man.png"))
    correct_picture(os.path.join(out, "12979.png"))
    kitchen(os.path.join(out, "cooking_kitchen_paper.png"))


if __name__ == "__main__":
    main()
