#!/usr/bin/env python3
"""Synthesises the sounds of the title's screens and the art album.

Uses the tone helpers of make_sounds.py; run from anywhere:
    python3 tools/make_screen_sounds.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sounds import ROOT, concat, mix, noise, note, silence, tone, write  # noqa: E402


def stage_select_music():
    """A walking loop in C major: plucked bass and a light melody over a warm pad."""
    beat = 0.42
    chords = [["C3", "E3", "G3"], ["A2", "C3", "E3"], ["F2", "A2", "C3"], ["G2", "B2", "D3"]]
    melody = ["E5", "G5", "C6", "G5", "A5", "E5", "C5", "E5", "F5", "A5", "C6", "A5", "G5", "D5", "B4", "D5"]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.28, attack=0.2, release=0.3, shape="soft") for c in chords])
    bass = concat(*[tone([note(c[0])], beat, 0.3, attack=0.005, release=0.3, shape="triangle")
                    for c in chords for _ in range(4)])
    tune = concat(*[tone([note(n)], beat, 0.16, attack=0.005, release=0.35, shape="triangle") for n in melody])
    return mix(pad, bass, tune)


def gallery_music():
    """A calm loop in F major: slow arpeggios like a music box in an empty room."""
    beat = 0.6
    chords = [["F3", "A3", "C4"], ["D3", "F3", "A3"], ["A#2", "D3", "F3"], ["C3", "E3", "G3"]]
    pad = concat(*[tone([note(n) for n in c], 4 * beat, 0.26, attack=0.4, release=0.5, shape="soft") for c in chords])
    arpeggio = []
    for c in chords:
        for n in c + [c[1]]:
            octave_up = n[:-1] + str(int(n[-1]) + 2)
            arpeggio.append(tone([note(octave_up)], beat, 0.14, attack=0.005, release=0.5, shape="triangle"))
    return mix(pad, concat(*arpeggio))


def screen_effects():
    """The chapter-clear fanfare and the album's preview sounds."""
    return {
        "clear": concat(tone([note("C5"), note("E5")], 0.14, 0.4, release=0.06),
                        tone([note("E5"), note("G5")], 0.14, 0.4, release=0.06),
                        tone([note("G5"), note("C6")], 0.14, 0.4, release=0.06),
                        tone([note("C6"), note("E6"), note("G6")], 0.8, 0.35, release=0.6, shape="soft")),
        # A stepladder set down and climbed.
        "kyatatu2": concat(mix(noise(0.12, 0.5, release=0.1, smooth=0.6), tone([note("A2")], 0.12, 0.4, release=0.1)),
                           silence(0.15), noise(0.06, 0.4, release=0.05, smooth=0.8), silence(0.2),
                           noise(0.06, 0.4, release=0.05, smooth=0.8)),
        # A twinkle.
        "star": concat(tone([note("E6")], 0.08, 0.3, release=0.06), tone([note("B6")], 0.08, 0.3, release=0.06),
                       tone([note("E7")], 0.4, 0.25, release=0.35, shape="soft")),
        # A chair scraping across boards.
        "isu": mix(noise(0.6, 0.35, attack=0.05, release=0.2, smooth=0.9),
                   tone([note("C3")], 0.6, 0.25, attack=0.05, release=0.2, shape="triangle", glide=0.25)),
        # A ghostly breath with a wavering high tone.
        "yurei": mix(noise(1.6, 0.2, attack=0.4, release=0.8, smooth=0.97),
                     tone([note("B4"), note("F5")], 1.6, 0.2, attack=0.5, release=0.9, shape="soft", glide=-0.1)),
    }


def main():
    for name, samples in screen_effects().items():
        write(ROOT / "SE" / f"{name}.wav", samples)
    write(ROOT / "BGM" / "bgm_stageselect.wav", stage_select_music())
    write(ROOT / "BGM" / "bgm_gallery.wav", gallery_music())


if __name__ == "__main__":
    main()
