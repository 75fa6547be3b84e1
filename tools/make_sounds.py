#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into assets/SE and
assets/BGM as 16-bit mono WAV files, so that every sound the code or a table
names exists as a real, audible file. Run from the repository root:

    python3 tools/make_sounds.py

The output is deterministic (a fixed random seed), so re-running it changes
nothing unless the recipes below change.
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
ROOT = Path(__file__).resolve().parent.parent / "assets"


def note(name):
    """Frequency of a note name such as 'A4' or 'C#5'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freqs, seconds, volume=0.5, attack=0.01, release=0.2, shape="sine", glide=0.0):
    """A tone (or a chord) with a simple envelope; glide bends the pitch."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for f in freqs:
        phase = 0.0
        for i in range(n):
            freq = f * (1 + glide * i / n)
            phase += 2 * math.pi * freq / RATE
            if shape == "sine":
                v = math.sin(phase)
            elif shape == "soft":  # sine with a little second harmonic
                v = 0.8 * math.sin(phase) + 0.2 * math.sin(2 * phase)
            else:  # triangle
                v = 2 / math.pi * math.asin(math.sin(phase))
            out[i] += v * envelope(i, n, attack, release) * volume / len(freqs)
    return out


def noise(seconds, volume=0.4, attack=0.005, release=0.1, smooth=0.0, rng=None):
    rng = rng or random.Random(7)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = last * smooth + v * (1 - smooth)
        out.append(last * envelope(i, n, attack, release) * volume)
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32000)) for v in samples)
        w.writeframes(frames)


def effects():
    """The common interface sounds."""
    return {
        "get": concat(tone([note("E5")], 0.08, 0.5, release=0.04), tone([note("B5")], 0.18, 0.5)),
        "item": concat(tone([note("C5"), note("E5")], 0.1, 0.5, release=0.05),
                       tone([note("G5"), note("C6")], 0.3, 0.5)),
        "ok": tone([note("A5")], 0.12, 0.45, release=0.08),
        "cancel": tone([note("E4")], 0.16, 0.45, release=0.1, glide=-0.2),
        "button": tone([note("D5")], 0.07, 0.4, release=0.05, shape="soft"),
        "start": concat(tone([note("C5")], 0.1, 0.45, release=0.05), tone([note("G5")], 0.1, 0.45, release=0.05),
                        tone([note("C6")], 0.35, 0.45)),
        "zoom": mix(noise(0.25, 0.25, release=0.15, smooth=0.85), tone([note("C5")], 0.25, 0.3, glide=0.5)),
        "list_in": tone([note("G4")], 0.12, 0.4, release=0.08, glide=0.3),
        "list_out": tone([note("D5")], 0.12, 0.4, release=0.08, glide=-0.3),
        "unlock": concat(noise(0.05, 0.5, release=0.03, smooth=0.3), silence(0.04),
                         noise(0.06, 0.5, release=0.04, smooth=0.5), tone([note("E6")], 0.2, 0.3)),
        "menu": tone([note("F5"), note("A5")], 0.15, 0.4, release=0.1, shape="soft"),
        # Screen-effect sounds.
        "tukitukeru": mix(noise(0.3, 0.55, release=0.25, smooth=0.9),
                          tone([note("A2")], 0.3, 0.5, release=0.2, glide=-0.4)),
        "suiri_clear": concat(tone([note("C5"), note("E5")], 0.1, 0.45, release=0.05),
                              tone([note("G5"), note("C6")], 0.1, 0.45, release=0.05),
                              tone([note("E6"), note("G6")], 0.45, 0.4, shape="soft")),
        "suiri_miss": concat(tone([note("E3"), note("A#3")], 0.18, 0.45, release=0.05),
                             tone([note("D#3"), note("A3")], 0.4, 0.45, release=0.3, glide=-0.15)),
        "zinmon": mix(tone([note("D3"), note("G#3")], 0.6, 0.4, attack=0.02, release=0.4, shape="soft"),
                      noise(0.2, 0.3, release=0.15, smooth=0.95)),
        # The power gauge losing power, and the game-over pop-up.
        "gensyou": tone([note("A4"), note("D#5")], 0.45, 0.35, release=0.3, glide=-0.35, shape="triangle"),
        "busya": mix(noise(0.5, 0.6, attack=0.002, release=0.45, smooth=0.6),
                     tone([note("C2")], 0.3, 0.4, release=0.25, glide=-0.3)),
        "knife": concat(noise(0.04, 0.5, release=0.03, smooth=0.1),
                        tone([note("E6"), note("A#6")], 0.9, 0.25, attack=0.002, release=0.85)),
        # Fixed sound effects of every main-story stage: exploration begins,
        # and a character's trust rising and full.
        "tansaku_start": concat(tone([note("D5")], 0.12, 0.35, release=0.08, shape="soft"),
                                tone([note("A5")], 0.3, 0.35, release=0.25, shape="soft")),
        "koukando_up": tone([note("C6"), note("E6")], 0.35, 0.3, release=0.3, glide=0.2),
        "koukando_max": concat(tone([note("C6"), note("E6")], 0.15, 0.3, release=0.08),
                               tone([note("G6"), note("C7")], 0.5, 0.3, release=0.45)),
        # An item icon picked in the header.
        "itemselect": tone([note("G5"), note("D6")], 0.12, 0.35, release=0.08, shape="soft"),
        # The chapter title card.
        "subtitle": mix(tone([note("A3"), note("E4")], 1.6, 0.3, attack=0.05, release=1.2, shape="soft"),
                        tone([note("A5")], 1.2, 0.12, attack=0.01, release=1.0)),
    }


def house_sounds():
    """Footsteps between views and the noises of the house every stage registers."""
    def step(volume=0.45):
        return mix(noise(0.07, volume, release=0.06, smooth=0.93), tone([note("C2")], 0.07, 0.35, release=0.06))

    def creak(start, glide, seconds=0.5):
        return mix(tone([note(start)], seconds, 0.25, attack=0.05, release=0.2, shape="triangle", glide=glide),
                   noise(seconds, 0.08, release=0.2, smooth=0.97))

    def latch(volume=0.5):
        return concat(noise(0.03, volume, release=0.02, smooth=0.2), silence(0.05),
                      noise(0.04, volume * 0.7, release=0.03, smooth=0.4))

    def tick(pitch):
        return tone([note(pitch)], 0.05, 0.35, release=0.04, shape="triangle")

    return {
        "walk": concat(step(), silence(0.22), step(0.35), silence(0.22), step(0.4)),
        "akanai": concat(latch(0.55), silence(0.08), latch(0.5), silence(0.08), latch(0.45)),
        "hikidasi1": mix(noise(0.45, 0.3, attack=0.05, release=0.15, smooth=0.96), creak("D3", 0.1, 0.45)),
        "hikidasi2": mix(noise(0.35, 0.3, attack=0.03, release=0.1, smooth=0.96), creak("E3", -0.1, 0.35)),
        "clock1": concat(tick("E6"), silence(0.45), tick("B5"), silence(0.45), tick("E6")),
        "clock2": tone([note("A4"), note("E5")], 1.4, 0.35, attack=0.005, release=1.3, shape="soft"),
        "katya": latch(0.5),
        "katya2": concat(latch(0.45), silence(0.12), latch(0.55)),
        "kaidan1": concat(step(0.5), silence(0.18), step(0.45)),
        "kaidan2": concat(step(0.45), silence(0.18), step(0.5), silence(0.18), step(0.4)),
        "kaidan3": concat(creak("G2", 0.05, 0.3), step(0.45), silence(0.2), step(0.45)),
        "gata": mix(noise(0.25, 0.6, release=0.2, smooth=0.85), tone([note("F2")], 0.25, 0.4, release=0.2)),
        "locker1": concat(latch(0.6), creak("C3", 0.2, 0.6)),
        "locker2": concat(creak("D3", -0.2, 0.5), latch(0.6)),
    }


def story_sounds():
    """The sounds the talk engine plays on a move, and those the stages and
    talk scripts of the first chapters name."""
    def thump(pitch="C2", volume=0.6, seconds=0.35):
        return mix(noise(seconds, volume, attack=0.002, release=seconds * 0.9, smooth=0.95),
                   tone([note(pitch)], seconds, volume, attack=0.002, release=seconds * 0.9, glide=-0.3))

    def creak(start, glide, seconds=0.6, volume=0.3):
        return mix(tone([note(start)], seconds, volume, attack=0.05, release=0.25, shape="triangle", glide=glide),
                   noise(seconds, 0.08, release=0.25, smooth=0.97))

    def patter(volume=0.3):
        return mix(noise(0.04, volume, release=0.035, smooth=0.9), tone([note("G2")], 0.04, volume * 0.6, release=0.03))

    def beat(volume):
        return mix(tone([note("A1")], 0.12, volume, attack=0.005, release=0.1), noise(0.1, volume * 0.3, smooth=0.98))

    def cuckoo_call():
        return concat(tone([note("E5")], 0.18, 0.4, attack=0.01, release=0.1, shape="soft"), silence(0.05),
                      tone([note("C5")], 0.32, 0.4, attack=0.01, release=0.25, shape="soft"))

    def buzz():
        return mix(tone([95], 0.35, 0.35, attack=0.01, release=0.05, shape="triangle"),
                   noise(0.35, 0.1, attack=0.01, release=0.05, smooth=0.5))

    return {
        # A step on the house's boards and the breath of a door: a move through the map.
        "move": concat(patter(0.45), silence(0.16), patter(0.4), silence(0.16),
                       mix(patter(0.35), noise(0.5, 0.08, attack=0.1, release=0.35, smooth=0.98))),
        "tobira": concat(creak("A2", 0.25, 0.9, 0.35), thump("D2", 0.3, 0.25)),
        "gigigi": concat(creak("C3", 0.3, 0.35, 0.35), creak("D#3", -0.2, 0.3, 0.35), creak("C3", 0.4, 0.5, 0.3)),
        "gimikku": concat(noise(0.03, 0.5, release=0.02, smooth=0.2), silence(0.06),
                          noise(0.03, 0.45, release=0.02, smooth=0.3), silence(0.1),
                          tone([note("E5"), note("B5")], 0.25, 0.3, release=0.2, shape="soft")),
        "doki1": concat(beat(0.7), silence(0.12), beat(0.55), silence(0.5), beat(0.7), silence(0.12), beat(0.55)),
        "phone": concat(buzz(), silence(0.25), buzz(), silence(0.6), buzz(), silence(0.25), buzz()),
        "cuckoo": concat(cuckoo_call(), silence(0.25), cuckoo_call()),
        "door_thud": concat(thump("A1", 0.8, 0.6), noise(0.8, 0.06, release=0.7, smooth=0.99)),
        "pata": concat(*[x for _ in range(5) for x in (patter(0.35), silence(0.11))]),
        "suzu": mix(tone([note("A6"), note("E7")], 1.6, 0.3, attack=0.002, release=1.5),
                    tone([note("C#7")], 1.2, 0.12, attack=0.002, release=1.1)),
        "match": concat(noise(0.12, 0.55, attack=0.005, release=0.08, smooth=0.4),
                        noise(0.6, 0.18, attack=0.02, release=0.5, smooth=0.9)),
        "tick": concat(*[x for i in range(6) for x in
                         (tone([note("E6" if i % 2 == 0 else "B5")], 0.04, 0.35, release=0.03, shape="triangle"),
                          silence(0.46))]),
    }


def cuckoo_clock_sounds():
    """Stage 2-1's cuckoo clock: its key winding the spring, the gong
    striking eight and the bird calling out of turn."""
    def ratchet(volume):
        return mix(noise(0.025, volume, release=0.02, smooth=0.3),
                   tone([note("A5")], 0.025, volume * 0.4, release=0.02, shape="triangle"))

    def gong(volume):
        return mix(tone([note("D3"), note("A3")], 1.2, volume, attack=0.004, release=1.15, shape="soft"),
                   tone([note("D4") * 1.01], 0.8, volume * 0.35, attack=0.004, release=0.75))

    def call():
        return concat(tone([note("D5")], 0.2, 0.42, attack=0.01, release=0.12, shape="soft"), silence(0.06),
                      tone([note("A#4")], 0.34, 0.42, attack=0.01, release=0.26, shape="soft"))

    turns = [x for k in range(4) for x in ([ratchet(0.5), silence(0.07)] * 5 + [silence(0.22)])]
    return {
        "zenmai": concat(*turns),
        "bonbon": concat(*[x for _ in range(8) for x in (gong(0.42), silence(0.1))]),
        "kakko": concat(*[x for _ in range(4) for x in (call(), silence(0.15))]),
    }


def shrine_sounds():
    """Stage 2-3's shrine: its jolt on the stand, the scream that is not
    the friends', a sharp crack of light, and the chime of the true mirror
    set in its place."""
    def jolt():
        return concat(mix(noise(0.12, 0.6, attack=0.002, release=0.1, smooth=0.9),
                          tone([note("D2")], 0.12, 0.45, attack=0.002, release=0.1, glide=-0.2)),
                      silence(0.05), noise(0.1, 0.3, attack=0.002, release=0.09, smooth=0.6),
                      tone([note("G6"), note("D7")], 0.25, 0.08, attack=0.002, release=0.24))

    def scream():
        return mix(tone([note("E6")], 1.3, 0.32, attack=0.08, release=0.4, shape="triangle", glide=0.12),
                   tone([note("B5")], 1.3, 0.12, attack=0.1, release=0.4, shape="sine", glide=0.1),
                   noise(1.3, 0.08, attack=0.1, release=0.4, smooth=0.3))

    return {
        "mikosi1": jolt(),
        "himei3": concat(scream(), silence(0.1)),
        "pashi": concat(noise(0.05, 0.7, attack=0.001, release=0.04, smooth=0.1),
                        tone([note("C7")], 0.3, 0.15, attack=0.002, release=0.28)),
        "gosintai": mix(tone([note("D5"), note("A5"), note("F#6")], 2.4, 0.3, attack=0.01, release=2.3, shape="soft"),
                        tone([note("D6")], 2.0, 0.12, attack=0.3, release=1.6)),
    }


def shrine_music():
    """The shrine room after the copy is found: a low drone with a slow
    festival drum and a reed-like line, in D minor."""
    beat = 0.6
    def drum():
        return mix(noise(0.2, 0.3, release=0.18, smooth=0.97), tone([note("D2")], 0.2, 0.35, release=0.18))
    drums = concat(*[x for i in range(16) for x in ((drum(), silence(beat - 0.2)) if i % 4 in (0, 2)
                                                    else (silence(beat),))])
    line = ["D5", "", "F5", "E5", "D5", "", "A4", "", "C5", "", "D5", "", "A4", "G4", "A4", ""]
    reed = concat(*[tone([note(n)], beat, 0.16, attack=0.08, release=0.2, shape="triangle") if n else silence(beat)
                    for n in line])
    drone = tone([note("D3"), note("A3")], 16 * beat, 0.2, attack=1.0, release=1.0, shape="soft")
    return mix(drums, reed, drone)


def prologue_music():
    """A slow, sparse loop in E minor: a low pad and a lonely music-box figure."""
    beat = 0.6
    chords = [["E3", "B3", "G4"], ["C3", "G3", "E4"], ["A2", "E3", "C4"], ["B2", "F#3", "D#4"]]
    figure = ["B4", "", "G4", "", "E5", "", "D#5", "", "C5", "", "B4", "", "A4", "", "F#4", ""]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.28, attack=0.6, release=0.8, shape="soft") for c in chords])
    tune = concat(*[tone([note(n)], beat, 0.2, attack=0.005, release=0.5, shape="triangle") if n else silence(beat)
                    for n in figure])
    return mix(pad, tune)


def memory_music():
    """The festival remembered: a festival flute figure over a soft drum, in D."""
    beat = 0.4
    flute = ["D5", "E5", "F#5", "A5", "F#5", "E5", "D5", "", "B4", "D5", "E5", "D5", "B4", "A4", "B4", ""]
    def hit():
        return mix(noise(0.12, 0.3, release=0.1, smooth=0.95), tone([note("D2")], 0.12, 0.3, release=0.1))
    drum = concat(*[x for i in range(16) for x in ((hit(), silence(beat - 0.12)) if i % 4 in (0, 3)
                                                   else (silence(beat),))])
    tune = concat(*[tone([note(n)], beat, 0.22, attack=0.03, release=0.15, shape="sine") if n else silence(beat)
                    for n in flute])
    pad = concat(*[tone([note(n) for n in c], 8 * beat, 0.18, attack=0.5, release=0.8, shape="soft")
                   for c in (["D3", "A3", "F#4"], ["G3", "B3", "D4"])])
    return mix(drum, tune, pad)


def house_music():
    """Exploring the empty house: a hushed, slowly shifting pad with a far-off bell."""
    beat = 0.8
    chords = [["D3", "A3", "F4"], ["D3", "A#3", "G4"], ["C3", "G3", "E4"], ["D3", "A3", "E4"]]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.26, attack=1.0, release=1.0, shape="soft") for c in chords])
    bell = concat(*[tone([note(n)], 4 * beat, 0.1, attack=0.003, release=2.5, shape="triangle")
                    for n in ("A5", "F5", "G5", "E5")])
    return mix(pad, bell)


def title_music():
    """A slow, quiet loop in A minor: a soft pad and a music-box melody."""
    beat = 0.5
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["E3", "G#3", "B3"]]
    melody = ["E5", "C5", "A4", "B4", "C5", "A4", "F4", "A4", "G4", "E4", "C5", "G4", "B4", "G#4", "E4", "B4"]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.35, attack=0.3, release=0.4, shape="soft")
                   for c in chords])
    tune = concat(*[tone([note(n)], beat, 0.22, attack=0.005, release=0.45, shape="triangle") for n in melody])
    return mix(pad, tune)


def game_over_music():
    """A slow, low loop in D minor: a dark pad under a falling bell."""
    beat = 0.75
    chords = [["D3", "F3", "A3"], ["A#2", "D3", "F3"], ["G2", "A#2", "D3"], ["A2", "C#3", "E3"]]
    bells = ["A4", "F4", "D4", "E4", "F4", "D4", "A#3", "C#4"]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.32, attack=0.5, release=0.6, shape="soft")
                   for c in chords])
    bell = concat(*[tone([note(n)], 2 * beat, 0.18, attack=0.005, release=1.2, shape="triangle") for n in bells])
    return mix(pad, bell)


def box_sounds():
    """Stage 2-2's cedar box: its lid sliding along the grooves, a dry
    wooden hiss that ends in a knock as it comes free."""
    slide = mix(noise(0.7, 0.22, attack=0.08, release=0.15, smooth=0.985),
                tone([note("G2")], 0.7, 0.12, attack=0.08, release=0.2, shape="triangle", glide=0.08))
    knock = mix(noise(0.06, 0.45, attack=0.002, release=0.05, smooth=0.7),
                tone([note("D4")], 0.12, 0.3, attack=0.002, release=0.1, shape="soft"))
    return {"kibako": concat(slide, silence(0.04), knock)}


def rubble_sounds():
    """Stage 3-1's rubble: the jammed beam giving way and the heap
    collapsing down the back stair, a heavy thud under a long rattle of
    plaster and splinters."""
    thud = mix(tone([note("A1"), note("E2")], 0.6, 0.55, attack=0.004, release=0.45, shape="triangle", glide=-0.3),
               noise(0.35, 0.5, attack=0.002, release=0.3, smooth=0.85))
    rattle = concat(*[mix(noise(0.05 + 0.01 * (k % 3), 0.32 - 0.02 * k, attack=0.002, release=0.04, smooth=0.5),
                          tone([note("C3") * (1 + 0.07 * (k % 4))], 0.05, 0.12, attack=0.002, release=0.04,
                               shape="soft"))
                      for k in range(12)])
    return {"dokasu": concat(mix(thud, concat(silence(0.08), rattle)), silence(0.05))}


def organ_sounds():
    """Stage 3-2: a reed-organ key ("cos"), the lid's catch springing
    ("paka"), and the kitchen knives whistling through the air ("syu1",
    "syu2") and biting into the closet door ("dos1", "dos2")."""
    reed = mix(tone([note("C4"), note("C5")], 0.55, 0.22, attack=0.03, release=0.3, shape="triangle"),
               tone([note("G4")], 0.55, 0.08, attack=0.05, release=0.3, shape="soft"))
    catch = concat(noise(0.03, 0.5, release=0.02, smooth=0.2), silence(0.03),
                   mix(tone([note("E5")], 0.18, 0.25, attack=0.002, release=0.15, shape="soft"),
                       noise(0.12, 0.2, release=0.1, smooth=0.9)))

    def whoosh(volume, seconds):
        return mix(noise(seconds, volume, attack=seconds * 0.6, release=seconds * 0.35, smooth=0.9),
                   tone([note("A5")], seconds, volume * 0.15, attack=seconds * 0.6, release=seconds * 0.3,
                        shape="soft", glide=-0.4))

    def bite(volume):
        return mix(noise(0.08, volume, attack=0.001, release=0.07, smooth=0.6),
                   tone([note("D3")], 0.2, volume * 0.8, attack=0.001, release=0.18, shape="triangle", glide=-0.2),
                   tone([note("B5")], 0.3, volume * 0.15, attack=0.001, release=0.28, shape="sine"))

    return {"cos": reed, "paka": catch, "syu1": whoosh(0.4, 0.35), "syu2": whoosh(0.45, 0.5),
            "dos1": bite(0.6), "dos2": concat(bite(0.7), silence(0.05))}


def hanger_sounds():
    """Stage 3-3's south room: the bentwood hanger dragged over the boards
    (a long scraping hiss), the mop's head knocking against the wardrobe,
    and the bundle landing on the floor with a soft, heavy thud."""
    drag = mix(noise(0.9, 0.26, attack=0.1, release=0.25, smooth=0.97),
               tone([note("E2")], 0.9, 0.1, attack=0.1, release=0.25, shape="triangle", glide=-0.05))
    knock = concat(*[mix(noise(0.05, 0.35, attack=0.002, release=0.04, smooth=0.75),
                         tone([note("A3")], 0.09, 0.22, attack=0.002, release=0.07, shape="soft"))
                     for _ in range(2)])
    thud = mix(tone([note("G1"), note("D2")], 0.5, 0.5, attack=0.003, release=0.4, shape="triangle", glide=-0.2),
               noise(0.2, 0.4, attack=0.002, release=0.18, smooth=0.9))
    return {"zusa": concat(drag, silence(0.05)), "mop": concat(knock, silence(0.05)),
            "goton": concat(thud, silence(0.05))}


def cellar_sounds():
    """Stage 4-2 in the cellar: the blow in the dark (a dull crack with a
    ringing after it), a wheel of the workshop dial turning one notch
    (a small brass click with a detent), and the iron door's bolts
    sliding back one after another."""
    crack = mix(tone([note("C2"), note("F#2")], 0.45, 0.6, attack=0.002, release=0.4, shape="triangle", glide=-0.35),
                noise(0.18, 0.6, attack=0.001, release=0.16, smooth=0.7))
    ringing = tone([note("A6"), note("A#6")], 1.6, 0.1, attack=0.2, release=1.2, shape="sine")
    click = concat(mix(noise(0.02, 0.5, attack=0.001, release=0.015, smooth=0.3),
                       tone([note("E6")], 0.05, 0.22, attack=0.001, release=0.04, shape="triangle")),
                   silence(0.04),
                   mix(noise(0.015, 0.3, attack=0.001, release=0.012, smooth=0.5),
                       tone([note("B5")], 0.04, 0.14, attack=0.001, release=0.03, shape="soft")))

    def bolt(pitch):
        return mix(noise(0.22, 0.32, attack=0.01, release=0.06, smooth=0.9),
                   tone([note(pitch)], 0.22, 0.18, attack=0.01, release=0.08, shape="triangle", glide=-0.1),
                   concat(silence(0.18), noise(0.05, 0.5, attack=0.001, release=0.04, smooth=0.6)))

    return {"naguri": concat(crack, mix(silence(0.1), ringing)), "dial": concat(click, silence(0.03)),
            "tetu": concat(bolt("D3"), silence(0.08), bolt("C3"), silence(0.08), bolt("A2"), silence(0.1),
                           mix(tone([note("D2")], 0.5, 0.3, attack=0.004, release=0.45, shape="triangle"),
                               noise(0.4, 0.12, attack=0.004, release=0.35, smooth=0.97)))}


def cellar_music():
    """Below the house, after the blow: a low, uneasy pulse under a drone
    that will not settle, and a cold high line, in C minor."""
    beat = 0.75
    drone = mix(tone([note("C2"), note("G2")], 16 * beat, 0.22, attack=1.5, release=1.5, shape="soft"),
                tone([note("C#3")], 16 * beat, 0.06, attack=4.0, release=2.0, shape="sine", glide=0.01))
    def pulse():
        return mix(tone([note("C2")], 0.3, 0.32, attack=0.01, release=0.25, shape="triangle"),
                   noise(0.2, 0.1, release=0.18, smooth=0.97))
    pulses = concat(*[x for i in range(16) for x in ((pulse(), silence(beat - 0.3)) if i % 4 in (0, 1)
                                                     else (silence(beat),))])
    line = ["", "", "G5", "", "", "", "D#5", "D5", "", "", "G5", "", "F#5", "", "", ""]
    high = concat(*[tone([note(n)], 2 * beat, 0.08, attack=0.4, release=1.0, shape="sine") if n else silence(beat)
                    for n in line])
    return mix(drone, pulses, high[:len(drone)])
def kitchen_sounds():
    """Stage 4-1's kitchen: china set down on a table somewhere out of sight
    ("sara", two bright rings), the Imari platter cracking across ("pari",
    a sharp snap and a falling tinkle), the broom's strokes over the ash
    ("houki", three dry swishes), the rush mat dragged off the floor ("mat",
    a soft rustling slide) and the trap's heavy lid heaved up on its hinges
    ("yukafuta", a wooden groan and a thump against its stay)."""
    def ring(pitch, volume):
        return mix(tone([note(pitch), note(pitch) * 2.76], 0.7, volume, attack=0.002, release=0.65, shape="sine"),
                   noise(0.02, volume * 0.6, release=0.015, smooth=0.3))

    clink = concat(ring("E6", 0.3), silence(0.12), ring("C#6", 0.25), silence(0.1))
    snap = mix(noise(0.06, 0.7, attack=0.001, release=0.05, smooth=0.2),
               tone([note("A6")], 0.25, 0.25, attack=0.001, release=0.22, shape="triangle"))
    tinkle = concat(*[tone([note(p)], 0.14, 0.12, attack=0.002, release=0.12, shape="sine")
                      for p in ("F#6", "C#7", "A6", "E7")])
    swish = mix(noise(0.28, 0.32, attack=0.1, release=0.14, smooth=0.6),
                noise(0.28, 0.1, attack=0.12, release=0.1, smooth=0.95))
    rustle = mix(noise(0.8, 0.22, attack=0.15, release=0.3, smooth=0.8),
                 noise(0.8, 0.12, attack=0.2, release=0.3, smooth=0.97))
    groan = mix(tone([note("A#1"), note("F2")], 0.9, 0.3, attack=0.1, release=0.2, shape="triangle", glide=0.12),
                noise(0.9, 0.12, attack=0.1, release=0.2, smooth=0.97))
    thump = mix(tone([note("D2")], 0.35, 0.5, attack=0.002, release=0.3, shape="triangle", glide=-0.25),
                noise(0.15, 0.4, attack=0.002, release=0.12, smooth=0.88))
    return {"sara": clink, "pari": concat(snap, silence(0.05), tinkle, silence(0.05)),
            "houki": concat(swish, silence(0.1), swish, silence(0.12), swish, silence(0.05)),
            "mat": concat(rustle, silence(0.05)), "yukafuta": concat(groan, thump, silence(0.05))}


def junk_sounds():
    """Stage 4-3: the workshop's junk taken down by hand ("gara"): a plank
    knocked against another, a sheet of rusted iron grinding over the
    concrete, and a crate set down with a dull wooden thud."""
    knock = mix(noise(0.06, 0.4, attack=0.002, release=0.05, smooth=0.7),
                tone([note("D3")], 0.12, 0.3, attack=0.002, release=0.1, shape="soft"))
    grind = mix(noise(0.7, 0.2, attack=0.08, release=0.2, smooth=0.6),
                tone([note("A4")], 0.7, 0.05, attack=0.1, release=0.2, shape="triangle", glide=-0.06),
                tone([note("D#5")], 0.7, 0.03, attack=0.15, release=0.2, shape="triangle", glide=0.04))
    crate = mix(tone([note("G2"), note("C3")], 0.3, 0.4, attack=0.003, release=0.25, shape="triangle", glide=-0.15),
                noise(0.15, 0.3, attack=0.002, release=0.12, smooth=0.9))
    return {"gara": concat(knock, silence(0.12), knock, silence(0.2), grind, silence(0.1), crate, silence(0.05))}


def doll_sounds():
    """Stage 6-2: Sayo's doll sitting up on the sofa ("doll"): the dry,
    slow creak of an old jointed doll bending at the waist, silk brushing
    the dust sheet, and a small porcelain tick as its head comes upright."""
    creak = mix(tone([note("F#3")], 1.1, 0.16, attack=0.25, release=0.3, shape="triangle", glide=0.18),
                tone([note("C4")], 1.1, 0.08, attack=0.3, release=0.3, shape="triangle", glide=0.12),
                noise(1.1, 0.06, attack=0.3, release=0.3, smooth=0.85, rng=random.Random(45)))
    rustle = noise(0.5, 0.08, attack=0.1, release=0.3, smooth=0.5, rng=random.Random(46))
    tick = mix(tone([note("E6"), note("B6")], 0.16, 0.2, attack=0.001, release=0.14, shape="sine"),
               noise(0.02, 0.25, attack=0.001, release=0.015, smooth=0.2, rng=random.Random(47)))
    return {"doll": concat(mix(creak, concat(silence(0.3), rustle)), silence(0.15), tick, silence(0.3))}


def escape_sounds():
    """Stage 6-3: the way out ("escape1"): the front door's coloured glass
    bursting under a blow, shards ringing down on the boards, and running
    feet down the stone steps, fading as they go."""
    rng = random.Random(63)
    smash = mix(noise(0.35, 0.7, attack=0.001, release=0.3, smooth=0.05, rng=rng),
                tone([note("C2")], 0.3, 0.45, attack=0.002, release=0.25, shape="triangle", glide=-0.3))
    shards = silence(0.0)
    for k in range(9):
        pitch = rng.choice(["E6", "G6", "A6", "C7", "D7"])
        ping = mix(tone([note(pitch)], 0.12, 0.12, attack=0.001, release=0.1, shape="sine"),
                   noise(0.02, 0.12, attack=0.001, release=0.015, smooth=0.1, rng=rng))
        shards = mix(shards, concat(silence(0.05 + k * 0.07), ping))
    steps = []
    for k in range(10):
        volume = 0.4 * (1 - k / 12)
        step = mix(noise(0.06, volume, attack=0.002, release=0.05, smooth=0.8, rng=rng),
                   tone([note("A2")], 0.07, volume * 0.6, attack=0.002, release=0.06, shape="soft"))
        steps += concat(step, silence(0.2))
    return {"escape1": concat(mix(smash, concat(silence(0.1), shards)), silence(0.2), steps)}


def sayo_music():
    """The find in the workshop: a slow, sparse music-box lullaby in E minor
    over a low held pad, each note left to ring out; twice round the tune,
    the second time a little higher and thinner, then it loops."""
    beat = 0.9
    tune = ["B4", "", "G4", "A4", "B4", "", "E4", "", "D5", "B4", "A4", "", "G4", "", "", "",
            "E4", "", "G4", "A4", "B4", "", "A4", "G4", "E4", "", "D4", "", "E4", "", "", ""]
    upper = {"B4": "E5", "G4": "B4", "A4": "D5", "E4": "G4", "D5": "G5", "D4": "B4"}

    def box(n, volume):
        return mix(tone([note(n)], beat * 2, volume, attack=0.003, release=beat * 1.9, shape="triangle"),
                   tone([note(n) * 2], beat * 1.2, volume * 0.25, attack=0.002, release=beat * 1.1))

    def line(notes, volume):
        out = [0.0] * int(len(notes) * beat * RATE + 2 * beat * RATE)
        for i, n in enumerate(notes):
            if not n:
                continue
            start = int(i * beat * RATE)
            for k, v in enumerate(box(n, volume)):
                out[start + k] += v
        return out

    first = line(tune, 0.2)
    second = line([upper.get(n, n) if n and i % 4 == 0 else n for i, n in enumerate(tune)], 0.16)
    length = int(2 * len(tune) * beat * RATE)
    melody = mix(first, concat(silence(len(tune) * beat), second))[:length]
    chords = [["E3", "B3"], ["C3", "G3"], ["A2", "E3"], ["B2", "F#3"]]
    pad = concat(*[tone([note(n) for n in c], 8 * beat, 0.12, attack=2.0, release=2.0, shape="soft")
                   for _ in range(2) for c in chords])
    return mix(melody, pad)[:length]
def attic_sounds():
    """Stage 5-3 in the attic: the tall mirror's glass ringing as the girl
    shows in it and then giving way ("mirror", a thin high shimmer, a sharp
    crack and a spill of small pieces), and the pages of Seiji's diary
    turning ("mekuru", two soft papery flicks)."""
    shimmer = tone([note("E7"), note("F7"), note("B6")], 1.1, 0.08, attack=0.3, release=0.5, shape="sine", glide=0.01)
    crack = mix(noise(0.07, 0.75, attack=0.001, release=0.06, smooth=0.15),
                tone([note("C#7")], 0.3, 0.22, attack=0.001, release=0.28, shape="triangle", glide=-0.2))
    pieces = concat(*[concat(tone([note(p)], 0.09, 0.1, attack=0.001, release=0.08, shape="sine"), silence(gap))
                      for p, gap in (("G#6", 0.05), ("D7", 0.08), ("A6", 0.04), ("F#7", 0.1), ("C#7", 0.06))])
    flick = mix(noise(0.16, 0.3, attack=0.03, release=0.1, smooth=0.45),
                noise(0.16, 0.12, attack=0.05, release=0.08, smooth=0.9))
    return {"mirror": concat(shimmer, crack, silence(0.03), pieces, silence(0.1)),
            "mekuru": concat(flick, silence(0.12), flick, silence(0.05))}


def ladder_sounds():
    """Stage 5-2's attic ladder ("hasigo"): the hatch's catch letting go
    with an iron clank, the chain rattling out of the winding gear, the
    folded ladder's wooden sections knocking open one below the other, and
    its feet landing on the boards."""
    clank = mix(noise(0.05, 0.55, attack=0.001, release=0.04, smooth=0.4),
                tone([note("F4"), note("B4")], 0.3, 0.2, attack=0.001, release=0.28, shape="triangle"))
    rattle = concat(*[mix(noise(0.03, 0.3, attack=0.001, release=0.025, smooth=0.35),
                          tone([note("C6") * (1 + 0.03 * (k % 3))], 0.03, 0.1, attack=0.001, release=0.025,
                               shape="triangle"))
                      for k in range(14)])

    def knock(pitch, volume):
        return mix(tone([note(pitch)], 0.12, volume, attack=0.002, release=0.1, shape="soft", glide=-0.1),
                   noise(0.06, volume * 0.7, attack=0.001, release=0.05, smooth=0.8))

    knocks = concat(*[x for pitch in ("D3", "B2", "G2") for x in (knock(pitch, 0.45), silence(0.14))])
    land = mix(tone([note("E2")], 0.4, 0.5, attack=0.002, release=0.35, shape="triangle", glide=-0.2),
               noise(0.25, 0.35, attack=0.002, release=0.22, smooth=0.9))
    return {"hasigo": concat(clank, silence(0.05), rattle, knocks, land, silence(0.05))}


def fire_sounds():
    """Chapter 6's burning house ("fire", played as a loop while the fire is
    shown): a low roar of smoothed noise that swells and sinks, and over it
    the crackle and snap of burning timber at uneven times. The roar's
    swell runs whole periods over the clip, so the loop has no seam."""
    rng = random.Random(61)
    seconds = 4.0
    n = int(seconds * RATE)
    roar = noise(seconds, 1.4, attack=0.0, release=0.0, smooth=0.97, rng=rng)
    hiss = noise(seconds, 0.05, attack=0.0, release=0.0, smooth=0.3, rng=rng)
    out = [0.0] * n
    for i in range(n):
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * 2 * i / n) * math.sin(2 * math.pi * 3 * i / n + 1.0)
        out[i] = roar[i] * swell + hiss[i]
    t = 0.05
    while t < seconds - 0.1:
        snap = noise(rng.uniform(0.005, 0.03), rng.uniform(0.25, 0.6), attack=0.0005, release=0.01,
                     smooth=rng.uniform(0.0, 0.4), rng=rng)
        start = int(t * RATE)
        for k, v in enumerate(snap):
            out[start + k] += v
        t += rng.uniform(0.04, 0.35)
    return {"fire": out}


def main():
    for name, samples in {**effects(), **house_sounds(), **story_sounds(), **cuckoo_clock_sounds(),
                          **box_sounds(), **shrine_sounds(), **rubble_sounds(), **organ_sounds(),
                          **hanger_sounds(), **cellar_sounds(), **kitchen_sounds(), **junk_sounds(), **doll_sounds(),
                          **ladder_sounds(), **fire_sounds(), **escape_sounds(), **attic_sounds()}.items():
        write(ROOT / "SE" / f"{name}.wav", samples)
    write(ROOT / "BGM" / "bgm_title.wav", title_music())
    write(ROOT / "BGM" / "bgm_gameover.wav", game_over_music())
    write(ROOT / "BGM" / "bgm_prologue.wav", prologue_music())
    write(ROOT / "BGM" / "bgm_memory.wav", memory_music())
    write(ROOT / "BGM" / "bgm_house.wav", house_music())
    write(ROOT / "BGM" / "bgm_mikoshi.wav", shrine_music())
    write(ROOT / "BGM" / "bgm_main.wav", cellar_music())
    write(ROOT / "BGM" / "bgm_sayo.wav", sayo_music())


if __name__ == "__main__":
    main()
