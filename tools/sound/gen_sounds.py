"""Music and sound effects, synthesised with sox and encoded to MP3 with lame.

Every note is synthesised by sox; the notes of a track are mixed here into one loop (notes that
ring past the loop's end wrap round to its start), sox adds reverb and levels, and lame encodes
mono MP3. Music tracks are rendered three loops long after the reverb and the middle loop is
kept, so the reverb tail of the end flows into the start and the track loops without a seam.
"""
import array
import os
import subprocess
import sys
import tempfile

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "res", "sound"))
TMP = tempfile.mkdtemp(prefix="lt_sound_")

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def freq(note):
    """'A4' -> 440.0"""
    name, octave = note[:-1], int(note[-1])
    n = NOTE_INDEX[name] + 12 * (octave + 1)
    return 440.0 * 2 ** ((n - 69) / 12)


def sox(*args):
    # -R: repeatable noise, so regenerating gives the same files
    subprocess.run(["sox", "-R", *map(str, args)], check=True, stderr=subprocess.DEVNULL)


# voice -> sox synth arguments for a note of length d at frequency f
def voice_args(voice, d, f):
    if voice == "pluck":
        return ["synth", d, "pluck", f, "pluck", "mix", f * 2.001, "fade", "q", 0.004, d, d * 0.6,
                "gain", -2]
    if voice == "pad":
        return ["synth", d, "triangle", f, "sine", "mix", f * 1.004, "fade", "h", min(0.4, d / 3), d,
                min(0.6, d / 2), "tremolo", 4.5, 25, "lowpass", 1800, "gain", -10]
    if voice == "bass":
        return ["synth", d, "sine", f, "triangle", "mix", f, "fade", "q", 0.01, d, d * 0.5,
                "lowpass", 600, "gain", -3]
    if voice == "bell":
        return ["synth", d, "sine", f, "sine", "mix", f * 2.0, "sine", "mix", f * 3.01, "fade", "q",
                0.005, d, d * 0.95, "gain", -4]
    if voice == "shaker":
        return ["synth", d, "whitenoise", "highpass", 6500, "fade", "q", 0.002, d, d * 0.9, "gain", -16]
    if voice == "kick":
        return ["synth", d, "sine", "110/40", "fade", "q", 0.002, d, d * 0.8, "gain", -2]
    raise ValueError(voice)


_note_cache = {}


def note_samples(voice, d, f):
    key = (voice, round(d, 4), round(f, 3))
    if key not in _note_cache:
        path = os.path.join(TMP, "n%d.raw" % len(_note_cache))
        sox("-n", "-r", RATE, "-c", 1, "-b", 16, "-e", "signed-integer", path, *voice_args(voice, d, f))
        a = array.array("h")
        with open(path, "rb") as fh:
            a.frombytes(fh.read())
        if sys.byteorder == "big":
            a.byteswap()
        _note_cache[key] = a
    return _note_cache[key]


def mix_loop(events, length, volumes):
    """events: (start seconds, duration, note or frequency, voice). Returns float samples of one
    loop; a note that rings past the end wraps round to the start."""
    n = int(length * RATE)
    buf = array.array("f", bytes(4 * n))
    for start, d, note, voice in events:
        f = freq(note) if isinstance(note, str) else note
        smp = note_samples(voice, d, f)
        g = volumes.get(voice, 1.0) / 32768.0
        i0 = int(start * RATE)
        for j, v in enumerate(smp):
            buf[(i0 + j) % n] += v * g
    return buf


def write_raw_float(buf, path):
    peak = max(1e-6, max(abs(v) for v in buf))
    a = array.array("h", (int(max(-32767, min(32767, v / peak * 0.9 * 32767))) for v in buf))
    if sys.byteorder == "big":
        a.byteswap()
    with open(path, "wb") as fh:
        fh.write(a.tobytes())


def encode(wav, name, kbps):
    os.makedirs(OUT, exist_ok=True)
    out = os.path.join(OUT, name + ".mp3")
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(kbps), "--resample", "22.05", wav, out],
                   check=True)
    return out


def render_music(name, events, length, volumes, reverb, kbps=80):
    loop = mix_loop(events, length, volumes)
    raw = os.path.join(TMP, name + ".raw")
    write_raw_float(loop, raw)
    fmt = ["-r", RATE, "-c", 1, "-b", 16, "-e", "signed-integer"]
    wav1 = os.path.join(TMP, name + "_1.wav")
    sox(*fmt, raw, wav1)
    wav3 = os.path.join(TMP, name + "_3.wav")
    sox(wav1, wav1, wav1, wav3)
    wet = os.path.join(TMP, name + "_wet.wav")
    sox(wav3, wet, "reverb", *reverb, "trim", length, length, "compand", "0.02,0.3", "-60,-60,-30,-18,-10,-8,0,-5",
        "-3", "gain", "-n", -1.5)
    return encode(wet, name, kbps)


# ---------------------------------------------------------------------------------------------
# the two music tracks

def chord_notes(name, octave=3):
    """'Am' -> ['A3', 'C4', 'E4'] (root position triad from the given octave)."""
    minor = name.endswith("m")
    root = name[:-1] if minor else name
    steps = [0, 3, 7] if minor else [0, 4, 7]
    base = NOTE_INDEX[root] + 12 * (octave + 1)
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return ["%s%d" % (names[(base + s) % 12], (base + s) // 12 - 1) for s in steps]


def login_music():
    """The main screen's music: bright C major, 104 bpm, 16 bars."""
    beat = 60 / 104
    bar = 4 * beat
    prog = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "F", "G", "C", "C"]
    melody = [
        # (bar, beat offset, beats, note)
        (0, 0, 1.5, "E5"), (0, 1.5, 0.5, "D5"), (0, 2, 2, "C5"),
        (1, 0, 1, "D5"), (1, 1, 1, "B4"), (1, 2, 2, "G4"),
        (2, 0, 1, "C5"), (2, 1, 1, "E5"), (2, 2, 1.5, "A5"), (2, 3.5, 0.5, "G5"),
        (3, 0, 3, "F5"), (3, 3, 1, "E5"),
        (4, 0, 1.5, "E5"), (4, 1.5, 0.5, "G5"), (4, 2, 2, "C6"),
        (5, 0, 1, "B5"), (5, 1, 1, "G5"), (5, 2, 2, "D5"),
        (6, 0, 1, "C5"), (6, 1, 1, "A4"), (6, 2, 2, "F5"),
        (7, 0, 2, "D5"), (7, 2, 2, "G4"),
        (8, 0, 1, "A4"), (8, 1, 1, "C5"), (8, 2, 2, "E5"),
        (9, 0, 1, "F5"), (9, 1, 1, "E5"), (9, 2, 2, "C5"),
        (10, 0, 1.5, "G5"), (10, 1.5, 0.5, "E5"), (10, 2, 2, "C5"),
        (11, 0, 2, "D5"), (11, 2, 1, "B4"), (11, 3, 1, "D5"),
        (12, 0, 1, "C5"), (12, 1, 1, "A4"), (12, 2, 2, "F5"),
        (13, 0, 1, "G5"), (13, 1, 1, "F5"), (13, 2, 2, "D5"),
        (14, 0, 4, "E5"),
        (15, 0, 2, "C5"), (15, 2, 2, "G4"),
    ]
    ev = []
    for i, ch in enumerate(prog):
        t0 = i * bar
        tones = chord_notes(ch, 3)
        up = chord_notes(ch, 4)
        pattern = [tones[0], tones[2], up[0], up[1], up[2], up[1], up[0], tones[2]]
        for k, nt in enumerate(pattern):
            ev.append((t0 + k * beat / 2, beat * 1.2, nt, "pluck"))
        for nt in tones:
            ev.append((t0, bar, nt, "pad"))
        root2 = chord_notes(ch, 2)[0]
        ev.append((t0, beat * 1.8, root2, "bass"))
        ev.append((t0 + 2 * beat, beat * 1.8, root2, "bass"))
        for b in range(4):
            if b in (0, 2):
                ev.append((t0 + b * beat, 0.25, 0.0, "kick"))
            ev.append((t0 + b * beat + beat / 2, 0.07, 0.0, "shaker"))
    for b, off, beats, nt in melody:
        ev.append((b * bar + off * beat, beats * beat * 1.1, nt, "bell"))
    vol = {"pluck": 0.55, "pad": 0.7, "bass": 0.75, "bell": 0.5, "shaker": 0.5, "kick": 0.5}
    return render_music("loginMusic", ev, 16 * bar, vol, [45, 50, 70, 100, 10], kbps=80)


def login_sad():
    """The title screen's and introduction's music: slow A minor, 70 bpm, 8 bars."""
    beat = 60 / 70
    bar = 4 * beat
    prog = ["Am", "F", "C", "G", "Am", "F", "Dm", "E"]
    melody = [
        (0, 0, 2, "E5"), (0, 2, 1, "D5"), (0, 3, 1, "C5"),
        (1, 0, 3, "A4"), (1, 3, 1, "C5"),
        (2, 0, 2, "G4"), (2, 2, 2, "E5"),
        (3, 0, 3, "D5"), (3, 3, 1, "B4"),
        (4, 0, 2, "C5"), (4, 2, 1, "B4"), (4, 3, 1, "A4"),
        (5, 0, 3, "F4"), (5, 3, 1, "A4"),
        (6, 0, 2, "D5"), (6, 2, 2, "F5"),
        (7, 0, 3, "E5"), (7, 3, 1, "G#4"),
    ]
    ev = []
    for i, ch in enumerate(prog):
        t0 = i * bar
        tones = chord_notes(ch, 3)
        up = chord_notes(ch, 4)
        if ch == "E":  # the dominant of A minor
            tones, up = ["E3", "G#3", "B3"], ["E4", "G#4", "B4"]
        pattern = [tones[0], tones[2], up[0], up[1], up[2], up[1], up[0], tones[2]]
        for k, nt in enumerate(pattern):
            ev.append((t0 + k * beat / 2, beat * 1.6, nt, "pluck"))
        for nt in tones:
            ev.append((t0, bar, nt, "pad"))
        ev.append((t0, bar * 0.95, chord_notes(ch, 2)[0] if ch != "E" else "E2", "bass"))
    for b, off, beats, nt in melody:
        ev.append((b * bar + off * beat, beats * beat * 1.05, nt, "bell"))
    vol = {"pluck": 0.5, "pad": 0.8, "bass": 0.6, "bell": 0.42}
    return render_music("login_sad", ev, 8 * bar, vol, [70, 50, 85, 100, 20], kbps=80)


# ---------------------------------------------------------------------------------------------
# effects

def effect(name, sox_chain, kbps=64):
    wav = os.path.join(TMP, name + ".wav")
    sox_chain(wav)
    out = os.path.join(TMP, name + "_n.wav")
    sox(wav, out, "gain", "-n", -1)
    return encode(out, name, kbps)


def click(wav):
    sox("-n", "-r", RATE, "-c", 1, wav, "synth", 0.045, "sine", "2100/900", "sine", "mix", 3200,
        "fade", "q", 0.001, 0.045, 0.04)


def click_soft(wav):
    sox("-n", "-r", RATE, "-c", 1, wav, "synth", 0.12, "sine", "760/520", "triangle", "mix", 1040,
        "fade", "q", 0.003, 0.12, 0.11, "lowpass", 2500, "reverb", 20)


def dalei(wav):
    crack = os.path.join(TMP, "crack.wav")
    rumble = os.path.join(TMP, "rumble.wav")
    sox("-n", "-r", RATE, "-c", 1, crack, "synth", 0.6, "whitenoise", "highpass", 900, "lowpass", 6000,
        "fade", "q", 0.002, 0.6, 0.58, "gain", -9)
    sox("-n", "-r", RATE, "-c", 1, rumble, "synth", 3.2, "brownnoise", "lowpass", 320, "tremolo", 3.5,
        60, "fade", "q", 0.05, 3.2, 2.7, "gain", 14)
    sox("-m", crack, rumble, wav, "highpass", 30, "reverb", 60, 50, 100, "gain", "-n", -1)


def shengli(wav):
    parts = []
    for i, (nt, d) in enumerate([("C5", 0.13), ("E5", 0.13), ("G5", 0.13), ("C6", 0.9)]):
        p = os.path.join(TMP, "sl%d.wav" % i)
        f = freq(nt)
        sox("-n", "-r", RATE, "-c", 1, p, "synth", d, "square", f, "sine", "mix", f, "sine", "mix", f * 1.5,
            "lowpass", 2600, "fade", "q", 0.01, d, d * (0.8 if i == 3 else 0.3))
        parts.append(p)
    seq = os.path.join(TMP, "sl_seq.wav")
    sox(*parts, seq)
    bell = os.path.join(TMP, "sl_bell.wav")
    sox("-n", "-r", RATE, "-c", 1, bell, "synth", 1.29, "pluck", freq("E6"), "pluck", "mix", freq("G6"),
        "fade", "q", 0.002, 1.29, 1.0, "pad", 0, 0, "gain", -8)
    sox("-m", seq, bell, wav, "reverb", 40)


def shibai(wav):
    parts = []
    notes = [(392.0, 0.32), (370.0, 0.32), (349.2, 0.32), (329.6, 1.1)]
    for i, (f, d) in enumerate(notes):
        p = os.path.join(TMP, "sb%d.wav" % i)
        sweep = "%s:%s" % (f, f * (0.94 if i == 3 else 0.99))
        chain = ["synth", d, "sawtooth", sweep, "sine", "mix", f / 2, "lowpass", 900, "fade", "q", 0.02, d,
                 d * (0.6 if i == 3 else 0.25)]
        if i == 3:
            chain += ["tremolo", 5, 35]
        sox("-n", "-r", RATE, "-c", 1, p, *chain)
        parts.append(p)
    sox(*parts, wav, "reverb", 35)


def main():
    outs = [login_music(), login_sad()]
    for name, fn in [("click", click), ("click_soft", click_soft), ("dalei", dalei),
                     ("shengli", shengli), ("shibai", shibai)]:
        outs.append(effect(name, fn, 64))
    for o in outs:
        print("wrote", os.path.relpath(o, os.path.join(HERE, "..", "..")))


if __name__ == "__main__":
    main()
