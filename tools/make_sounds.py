#!/usr/bin/env python3
"""Writes the game's sound clips into data/Audio/ and their index data/Audio/clips.json.

Every clip is synthesised here from simple tones and noise, so the sounds can be re-tuned by
editing this file. The game finds clips by name through clips.json:
    bgm_00 .. bgm_08   music tracks 0 to 8 (short loops; tracks 1, 3 and 6 are the themes of
                       villages 1, 2 and 3)
    sfx_00 .. sfx_40   sound effects by number (what each number is for is in EFFECTS below)
    sfx_btnDown, sfx_btnClick   the press and the click of the inventory cards (NAMED below)
Files are mono 8-bit PCM WAV: music at 11025 Hz, effects at 16000 Hz, to keep them small.
The output is the same on every run (fixed seeds, no time stamps).

    python3 tools/make_sounds.py           # rewrite the clips and the index
    python3 tools/make_sounds.py --check   # exit 1 when a file differs from what this writes
"""
import io
import json
import math
import pathlib
import random
import sys
import wave

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "Audio"
SFX_RATE = 16000
BGM_RATE = 11025


def note(name):
    """Frequency of a note name such as "A4" or "C#5"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((base + 12 * (int(rest) - 4)) / 12)


class Clip:
    """A mono buffer of floats in -1..1 that parts are mixed into."""

    def __init__(self, seconds, rate):
        self.rate = rate
        self.data = [0.0] * int(round(seconds * rate))

    def add(self, start, samples, gain=1.0):
        i0 = int(round(start * self.rate))
        for k, v in enumerate(samples):
            i = i0 + k
            if 0 <= i < len(self.data):
                self.data[i] += v * gain

    def wav_bytes(self):
        peak = max(1e-9, max(abs(v) for v in self.data))
        scale = 0.9 / peak if peak > 0.9 else 1.0
        frames = bytes(max(0, min(255, int(round(128 + 127 * v * scale)))) for v in self.data)
        out = io.BytesIO()
        with wave.open(out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(self.rate)
            w.writeframes(frames)
        return out.getvalue()

    @property
    def seconds(self):
        return len(self.data) / self.rate


def envelope(n, rate, attack=0.005, release=0.05):
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    for i in range(n):
        yield min(1.0, i / a, (n - i) / r)


def tone(freq, seconds, rate, wave_shape="sine", attack=0.005, release=0.05, decay=0.0, slide=0.0):
    """A note; `slide` moves the pitch by that factor over the note, `decay` fades it exponentially."""
    n = int(seconds * rate)
    phase = 0.0
    out = []
    for i, env in enumerate(envelope(n, rate, attack, release)):
        t = i / rate
        f = freq * (1 + slide * i / max(1, n))
        phase += 2 * math.pi * f / rate
        if wave_shape == "sine":
            v = math.sin(phase)
        elif wave_shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif wave_shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # a soft bell: the note and two quieter overtones
            v = math.sin(phase) + 0.4 * math.sin(2.76 * phase) + 0.2 * math.sin(5.4 * phase)
        if decay:
            env *= math.exp(-decay * t)
        out.append(v * env)
    return out


def noise(seconds, rate, seed, attack=0.002, release=0.05, decay=0.0, smooth=0.0):
    """White noise; `smooth` (0..1) low-passes it for rumbles and whooshes."""
    rnd = random.Random(seed)
    n = int(seconds * rate)
    out = []
    last = 0.0
    for i, env in enumerate(envelope(n, rate, attack, release)):
        v = rnd.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        if decay:
            env *= math.exp(-decay * i / rate)
        out.append(last * env)
    return out


def notes(clip, start, names, step, length, shape="bell", gain=0.5, decay=6.0):
    for k, name in enumerate(names):
        clip.add(start + k * step, tone(note(name), length, clip.rate, shape, decay=decay), gain)


def sfx(seconds):
    return Clip(seconds, SFX_RATE)


R = SFX_RATE


def fx_tap():
    c = sfx(0.12)
    c.add(0, tone(note("A5"), 0.1, R, "triangle", decay=30), 0.8)
    return c


def fx_open():
    c = sfx(0.3)
    c.add(0, tone(note("E5"), 0.28, R, "sine", slide=0.5, decay=8), 0.7)
    return c


def fx_coin():
    c = sfx(0.45)
    notes(c, 0, ["B5", "E6"], 0.08, 0.35, gain=0.5, decay=9)
    return c


def fx_build():
    c = sfx(0.6)
    c.add(0, noise(0.2, R, 3, smooth=0.9, decay=15), 0.9)
    notes(c, 0.1, ["C5", "E5", "G5"], 0.08, 0.4, gain=0.4)
    return c


def fx_clean():
    c = sfx(0.5)
    c.add(0, noise(0.45, R, 4, attack=0.15, release=0.2, smooth=0.6), 0.6)
    return c


def fx_demolish():
    c = sfx(0.7)
    c.add(0, noise(0.65, R, 5, smooth=0.85, decay=5), 1.0)
    c.add(0, tone(70, 0.5, R, "sine", decay=6), 0.6)
    return c


def fx_appear():
    c = sfx(0.5)
    c.add(0, tone(note("G4"), 0.45, R, "sine", slide=1.0, decay=5), 0.5)
    return c


def fx_knock(freq):
    def make():
        c = sfx(0.15)
        c.add(0, noise(0.05, R, int(freq), smooth=0.5, decay=60), 0.7)
        c.add(0, tone(freq, 0.12, R, "triangle", decay=35), 0.7)
        return c
    return make


def fx_shuffle():
    c = sfx(0.5)
    for k in range(5):
        c.add(k * 0.09, noise(0.06, R, 10 + k, smooth=0.3, decay=40), 0.6)
    return c


def fx_buy():
    c = sfx(0.55)
    c.add(0, noise(0.04, R, 11, decay=80), 0.5)
    notes(c, 0.04, ["E6", "G6", "C7"], 0.07, 0.35, gain=0.35)
    return c


def fx_tune():
    c = sfx(0.7)
    notes(c, 0, ["G5", "A5", "C6", "E6"], 0.12, 0.3, shape="triangle", gain=0.4)
    return c


def fx_sparkle():
    c = sfx(0.6)
    notes(c, 0, ["C7", "G6", "E7", "C7", "G7"], 0.07, 0.25, gain=0.3, decay=12)
    return c


def fx_confetti_loop():
    c = sfx(1.2)
    for k in range(8):
        c.add(k * 0.14, noise(0.05, R, 20 + k, decay=50), 0.4)
    notes(c, 0, ["C6", "E6", "G6", "C7"], 0.25, 0.3, gain=0.25)
    return c


def fx_refuse():
    c = sfx(0.4)
    c.add(0, tone(220, 0.15, R, "square", release=0.02), 0.45)
    c.add(0.17, tone(165, 0.2, R, "square", release=0.05), 0.45)
    return c


def fx_confetti_burst():
    c = sfx(1.0)
    c.add(0, noise(0.3, R, 30, decay=10), 0.7)
    for k in range(6):
        c.add(0.1 + k * 0.12, noise(0.04, R, 31 + k, decay=60), 0.35)
    return c


def fx_upgrade():
    c = sfx(0.8)
    notes(c, 0, ["C5", "E5", "G5", "C6", "E6"], 0.1, 0.35, shape="triangle", gain=0.4)
    return c


def fx_popup():
    c = sfx(0.6)
    notes(c, 0, ["E6", "B6"], 0.1, 0.45, gain=0.4)
    return c


def fx_rare():
    c = sfx(1.0)
    notes(c, 0, ["C6", "E6", "G6", "C7", "E7", "G7"], 0.08, 0.5, gain=0.3, decay=5)
    return c


def fx_card_turn():
    c = sfx(0.3)
    c.add(0, noise(0.25, R, 40, attack=0.05, release=0.1, smooth=0.4), 0.5)
    return c


def fx_info():
    c = sfx(0.25)
    c.add(0, tone(note("C6"), 0.2, R, "sine", slide=-0.2, decay=15), 0.6)
    return c


def fx_lava():
    c = sfx(0.8)
    c.add(0, noise(0.75, R, 41, attack=0.05, smooth=0.95, decay=3), 1.0)
    c.add(0.3, tone(note("G5"), 0.4, R, "bell", decay=8), 0.3)
    return c


def fx_farm_gold():
    c = sfx(0.7)
    for k in range(4):
        c.add(k * 0.1, tone(note("B5") * (1 + 0.05 * k), 0.3, R, "bell", decay=10), 0.35)
    return c


def fx_horn():
    c = sfx(1.0)
    c.add(0, tone(110, 0.9, R, "square", attack=0.08, release=0.2), 0.35)
    c.add(0, tone(165, 0.9, R, "sine", attack=0.08, release=0.2), 0.3)
    return c


def fx_ruin():
    c = sfx(0.9)
    notes(c, 0, ["D5", "A5", "F5", "D6"], 0.16, 0.5, shape="sine", gain=0.4, decay=4)
    return c


def fx_reward():
    c = sfx(0.9)
    notes(c, 0, ["G5", "C6", "E6"], 0.1, 0.3, shape="triangle", gain=0.35)
    c.add(0.3, tone(note("G6"), 0.55, R, "bell", decay=4), 0.4)
    return c


def fx_balloon():
    c = sfx(0.3)
    c.add(0, noise(0.03, R, 50, decay=100), 0.9)
    c.add(0.02, tone(note("A6"), 0.25, R, "sine", slide=0.3, decay=12), 0.4)
    return c


def fx_rune():
    c = sfx(0.8)
    notes(c, 0, ["E5", "B5", "E6", "G#6"], 0.12, 0.5, gain=0.35, decay=4)
    return c


def fx_flight():
    c = sfx(0.9)
    c.add(0, noise(0.85, R, 60, attack=0.3, release=0.3, smooth=0.7), 0.5)
    c.add(0, tone(300, 0.85, R, "sine", attack=0.3, release=0.3, slide=0.6), 0.2)
    return c


def fx_gift():
    c = sfx(0.7)
    notes(c, 0, ["A5", "E6", "A6"], 0.09, 0.5, gain=0.4, decay=5)
    return c


def fx_blip():
    c = sfx(0.15)
    c.add(0, tone(note("D6"), 0.12, R, "sine", decay=20), 0.5)
    return c


def fx_door_chime():
    c = sfx(0.8)
    notes(c, 0, ["E6", "C6"], 0.2, 0.55, gain=0.4, decay=4)
    return c


def fx_remove():
    c = sfx(0.5)
    notes(c, 0, ["G5", "D5"], 0.12, 0.3, shape="triangle", gain=0.4)
    return c


def fx_unlock():
    c = sfx(0.7)
    notes(c, 0, ["D6", "F#6", "A6"], 0.08, 0.5, gain=0.35)
    return c


def fx_fanfare(names, step, tail):
    def make():
        c = sfx(step * len(names) + tail + 0.1)
        notes(c, 0, names, step, step + 0.05, shape="square", gain=0.2, decay=2)
        notes(c, 0, names, step, step + 0.05, shape="triangle", gain=0.3, decay=2)
        c.add(step * len(names), tone(note(names[-1]), tail, R, "bell", decay=3), 0.4)
        return c
    return make


def fx_shutter():
    c = sfx(0.25)
    c.add(0, noise(0.03, R, 70, decay=120), 0.9)
    c.add(0.09, noise(0.04, R, 71, decay=90), 0.7)
    return c


def fx_like():
    c = sfx(0.35)
    c.add(0, tone(note("C6"), 0.3, R, "sine", slide=0.6, decay=8), 0.5)
    return c


# Effect number -> (what plays it, maker).
EFFECTS = [
    ("tap on a tile or building", fx_tap),
    ("a panel opening", fx_open),
    ("gold collected", fx_coin),
    ("a building built or levelled up", fx_build),
    ("garbage cleaned", fx_clean),
    ("a demolition", fx_demolish),
    ("a building appearing", fx_appear),
    ("work pattern, first knock", fx_knock(520.0)),
    ("work pattern, second knock", fx_knock(390.0)),
    ("the pick box redrawn", fx_shuffle),
    ("a slot bought", fx_buy),
    ("a visitor's tune", fx_tune),
    ("Mati spent", fx_sparkle),
    ("confetti loop", fx_confetti_loop),
    ("a refusal", fx_refuse),
    ("confetti burst", fx_confetti_burst),
    ("an upgrade", fx_upgrade),
    ("a reward or info popup", fx_popup),
    ("a rare card revealed", fx_rare),
    ("a card turning", fx_card_turn),
    ("an information popup", fx_info),
    ("lava collected", fx_lava),
    ("farm gold collected", fx_farm_gold),
    ("a cruise called", fx_horn),
    ("a ruin explored", fx_ruin),
    ("a reward received", fx_reward),
    ("a balloon collected", fx_balloon),
    ("a rune reward", fx_rune),
    ("a flight arriving", fx_flight),
    ("a gift sent", fx_gift),
    ("(spare)", fx_blip),
    ("(spare)", fx_blip),
    ("a homestay guest", fx_door_chime),
    ("a friend removed", fx_remove),
    ("unlock information", fx_unlock),
    ("a shop pack", fx_buy),
    ("new content", fx_fanfare(["C5", "E5", "G5"], 0.12, 0.5)),
    ("the island level rising", fx_fanfare(["G4", "C5", "E5", "G5"], 0.13, 0.7)),
    ("the village level rising", fx_fanfare(["C5", "G5", "C6"], 0.14, 0.6)),
    ("a photo taken", fx_shutter),
    ("a like given", fx_like),
]

# Music: (key root, chord progression as semitone offsets, beats per second, melody seed).
TRACKS = [
    ("C4", [0, 5, 7, 0], 2.0, 1),     # 0 island
    ("F4", [0, 9, 5, 7], 1.8, 2),     # 1 village 1 theme
    ("G4", [0, 7, 9, 5], 2.2, 3),     # 2
    ("D4", [0, 5, 9, 7], 1.6, 4),     # 3 village 2 theme
    ("A3", [0, 3, 7, 5], 2.0, 5),     # 4
    ("E4", [0, 9, 4, 7], 2.4, 6),     # 5
    ("Bb3", [0, 5, 10, 7], 1.7, 7),   # 6 village 3 theme
    ("C4", [0, 9, 5, 7], 1.9, 8),     # 7
    ("G3", [0, 4, 7, 5], 2.1, 9),     # 8
]
MUSIC_SECONDS = 8.0
MAJOR = [0, 2, 4, 5, 7, 9, 11, 12]


def music(root, progression, bps, seed):
    c = Clip(MUSIC_SECONDS, BGM_RATE)
    rnd = random.Random(seed)
    base = note(root)
    bar = 4 / bps
    for k in range(int(MUSIC_SECONDS / bar)):
        f = base * 2 ** (progression[k % len(progression)] / 12)
        for third in (0, 4, 7):  # a soft pad under the tune
            c.add(k * bar, tone(f * 2 ** (third / 12) / 2, bar, BGM_RATE, "sine", attack=0.2, release=0.3), 0.12)
        c.add(k * bar, tone(f / 2, bar, BGM_RATE, "triangle", attack=0.02, decay=2), 0.25)
    beat = 1 / bps
    for b in range(int(MUSIC_SECONDS * bps)):
        if rnd.random() < 0.8:
            step = MAJOR[rnd.randrange(len(MAJOR))]
            c.add(b * beat, tone(base * 2 * 2 ** (step / 12), beat * 0.9, BGM_RATE, "bell", decay=4), 0.22)
    return c


def fx_btn_down():
    c = sfx(0.08)
    c.add(0, tone(note("E4"), 0.07, R, "triangle", decay=40), 0.7)
    return c


def fx_btn_click():
    c = sfx(0.1)
    c.add(0, tone(note("B5"), 0.06, R, "square", decay=45), 0.35)
    c.add(0.02, tone(note("E6"), 0.06, R, "sine", decay=40), 0.4)
    return c


# Clips that components play by name rather than through the sound manager's numbers.
NAMED = [("sfx_btnDown", fx_btn_down), ("sfx_btnClick", fx_btn_click)]


def build():
    files = {}
    index = []
    for i, (root, prog, bps, seed) in enumerate(TRACKS):
        clip = music(root, prog, bps, seed)
        name = f"bgm_{i:02d}"
        files[name + ".wav"] = clip.wav_bytes()
        index.append({"name": name, "file": name + ".wav", "length": round(clip.seconds, 3)})
    for i, (_, make) in enumerate(EFFECTS):
        clip = make()
        name = f"sfx_{i:02d}"
        files[name + ".wav"] = clip.wav_bytes()
        index.append({"name": name, "file": name + ".wav", "length": round(clip.seconds, 3)})
    for name, make in NAMED:
        clip = make()
        files[name + ".wav"] = clip.wav_bytes()
        index.append({"name": name, "file": name + ".wav", "length": round(clip.seconds, 3)})
    text = '{"clips": [\n' + ",\n".join("  " + json.dumps(e) for e in index) + "\n]}\n"
    files["clips.json"] = text.encode("utf-8")
    return files


def main():
    assert len(EFFECTS) == 41, "effects 0 to 40"
    files = build()
    if "--check" in sys.argv[1:]:
        stale = [n for n, b in files.items() if not (OUT / n).exists() or (OUT / n).read_bytes() != b]
        if stale:
            print("not what make_sounds.py writes: " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (OUT / name).write_bytes(data)
    print(f"wrote {len(files) - 1} clips and clips.json to {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
